/*
 * Loads interface translations from a text file and looks them up by their first-language text.
 * LoadLanguageFile resets everything, collects language names between [LANGUAGES] and
 * [/LANGUAGES], then stores each [STRING] block as one line per language in list order.
 * SetCurrentLanguage picks the column by name, and Translate scans the blocks for a matching first
 * entry and returns that block's entry in the current column.
 */
#include "lang/kezGameLanguage.h"

#include "system/kezLineReader.h"
#include "system/kezSystem.h"

#include <cstdio>
#include <cstring>

kezGameLanguage g_Language;

namespace {

constexpr const char* kUndefined = "UNDEFINED: ";

} // namespace

void kezGameLanguage::Reset()
{
    // Frees every block, so pointers returned earlier by Translate are no longer usable.
    for (auto& block : m_Strings)
        block.reset();
    memset(m_Languages, 0, sizeof m_Languages);
    m_LanguageCount = 0;
    m_StringCount = 0;
    m_CurrentLanguage = 0;
}

void kezGameLanguage::LoadLanguageFile(const char* path)
{
    Reset();
    sysLog("kezGameLanguage::LoadLanguageFile(%s) - Loading language localizations...", path);
    kezLineReader reader(path);
    char line[kTextSize];

    bool listStarted = false;
    // Lines before the [LANGUAGES] marker are skipped; without the marker the file is read to its
    // end and nothing loads.
    while (!listStarted && reader.ReadLine(line, sizeof line))
        listStarted = strcmp(line, "[LANGUAGES]") == 0;

    bool listEnded = false;
    while (listStarted && reader.ReadLine(line, sizeof line)) {
        if (strcmp(line, "[/LANGUAGES]") == 0) {
            listEnded = true;
            break;
        }
        // Names past the tenth are logged and dropped, but reading goes on to the closing marker.
        if (m_LanguageCount >= kMaxLanguages) {
            sysLog("kezGameLanguage::LoadLanguageFile(%s) - more than %d languages, (%s) ignored", path, kMaxLanguages,
                   line);
            continue;
        }
        snprintf(m_Languages[m_LanguageCount], kTextSize, "%s", line);
        sysLog("kezGameLanguage::LoadLanguageFile(%s) - Found new language: %s", path, m_Languages[m_LanguageCount]);
        ++m_LanguageCount;
    }
    if (listEnded)
        sysLog("kezGameLanguage::LoadLanguageFile(%s) - Language list loaded.", path);
    else
        sysLog("kezGameLanguage::LoadLanguageFile(%s) - ERROR. Failed to load language list", path);
    // One more line is read and dropped before block markers are looked for.
    reader.ReadLine(line, sizeof line);

    while (reader.ReadLine(line, sizeof line)) {
        if (strcmp(line, "[STRING]") != 0)
            continue;
        if (m_LanguageCount == 0) {
            sysLog("kezGameLanguage::LoadLanguageFile(%s) - ERROR: strings without any language, stopped", path);
            break;
        }
        if (m_StringCount >= kMaxStrings) {
            sysLog("kezGameLanguage::LoadLanguageFile(%s) - more than %d strings, the rest is ignored", path,
                   kMaxStrings);
            break;
        }
        // Entries are zero-filled, so languages a short block lacks read as empty text.
        auto block = std::make_unique<Entry[]>(static_cast<size_t>(m_LanguageCount));
        bool complete = true;
        for (int32_t i = 0; i < m_LanguageCount; ++i) {
            // A block that ends early, by [/STRING] or end of file, is still kept, then loading
            // stops; e.g. three languages and two lines give an empty third entry.
            if (!reader.ReadLine(line, sizeof line) || strcmp(line, "[/STRING]") == 0) {
                complete = false;
                break;
            }
            snprintf(block[i], kTextSize, "%s", line);
        }
        const int32_t index = m_StringCount;
        m_Strings[m_StringCount++] = std::move(block);
        const Entry* entries = m_Strings[index].get();
        if (!complete)
            sysLog("kezGameLanguage::LoadLanguageFile(%s) - ERROR: While loading string: [%s]", path, entries[0]);
        sysLogDebug("kezGameLanguage::LoadLanguageFile(%s) - [%d][%s][%s]", path, index, entries[0],
                    m_LanguageCount > 1 ? entries[1] : "");
        if (!complete)
            break;
    }
    sysLog("kezGameLanguage::LoadLanguageFile(%s) - Finished loading language file. %d strings loaded", path,
           m_StringCount);
}

void kezGameLanguage::SetCurrentLanguage(const char* name)
{
    bool found = false;
    // No break: when a name appears twice the later column is chosen; an unknown name keeps the
    // current one.
    for (int32_t i = 0; i < m_LanguageCount; ++i) {
        if (strcmp(m_Languages[i], name) == 0) {
            m_CurrentLanguage = i;
            found = true;
            sysLog("kezGameLanguage::SetCurrentLanguage(%s) - Language set to: %s", name, name);
        }
    }
    if (!found)
        sysLog("kezGameLanguage::SetCurrentLanguage(%s) - ERROR. Failed to set language set to: %s", name, name);
}

const char* kezGameLanguage::Translate(const char* text) const
{
    // Guards the column index; the first block whose first-language entry equals text exactly
    // wins.
    if (m_CurrentLanguage < 0 || m_CurrentLanguage >= m_LanguageCount)
        return kUndefined;
    for (int32_t i = 0; i < m_StringCount; ++i)
        if (strcmp(m_Strings[i][0], text) == 0)
            return m_Strings[i][m_CurrentLanguage];
    return kUndefined;
}
