/*
 * Holds the game's settings as an in-memory table of name/value lines read from one file. The
 * whole table is written back through an atomic file after every Set call. Load records the path,
 * creates the file from the defaults when it can't be opened, and parses each usable line into the
 * next entry. Getters search by exact name and return the first match, while each setter changes
 * every entry with that name. A setter for a name that isn't loaded adds nothing but still
 * rewrites the file.
 */
#include "persist/kezGameSettings.h"

#include "platform/kezAtomicFile.h"
#include "system/kezLineReader.h"
#include "system/kezSystem.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

kezGameSettings g_Settings;

namespace {

// Each default is one "name value" line, in the form Load parses.
const char* const kDefaultLines[] = {
    "video_fullscreen 1",    "video_windowed_width 1024", "video_windowed_height 600",
    "sound_volume_music 60", "sound_volume_fx 50",        "input_softtouch 1",
    "game_autosubmit 0",     "game_ow_name kezPlayer",    "game_openworld_state nnnnnnnnn",
};

bool WriteDefaults(const char* path)
{
    kezAtomicFile file(path);
    if (!file.File())
        return false;
    for (const char* line : kDefaultLines)
        fprintf(file.File(), "%s\n", line);
    // The defaults count only once the atomic file commits.
    return file.Commit();
}

} // namespace

void kezGameSettings::Reset()
{
    m_Path[0] = '\0';
    m_Count = 0;
}

void kezGameSettings::Load(const char* path)
{
    sysLog("kezGameSettings::Load(%s) - Loading settings", path);
    snprintf(m_Path, sizeof m_Path, "%s", path);

    kezLineReader reader(path);
    if (!reader.IsOpen()) {
        sysLog("kezGameSettings::Load(%s) - ERROR opening setting file.", path);
        // When the defaults can't be written, the store stays empty with m_Path still set.
        if (!WriteDefaults(path))
            return;
        reader.Open(path);
    }

    char line[kTextSize];
    while (reader.ReadLine(line, sizeof line)) {
        if (reader.LastLineWasCut())
            sysLog("kezGameSettings::Load(%s) - line %d is longer than %d characters, cut", path, reader.LineNumber(),
                   kTextSize - 1);
        if (reader.LastLineHadNul())
            sysLog("kezGameSettings::Load(%s) - line %d holds a NUL byte, cut there", path, reader.LineNumber());
        // A line is skipped when it is empty, a bare newline, or has '/' as its first or second
        // character. line[1] is read only after line[0] is known not to be the terminator.
        if (line[0] == '\0' || line[0] == '\n' || line[0] == '/' || line[1] == '/')
            continue;
        // At most kMaxEntries lines are parsed, which keeps ParseLine's m_Entries[m_Count] inside
        // the array.
        if (m_Count >= kMaxEntries) {
            sysLog("kezGameSettings::Load(%s) - more than %d settings, the rest is ignored", path, kMaxEntries);
            break;
        }
        ParseLine(line);
    }
}

void kezGameSettings::ParseLine(const char* line)
{
    Entry& entry = m_Entries[m_Count];
    // The name is the first word, as a scanf word: leading blanks are skipped.
    const char* name = line + strspn(line, " \t\r\n\v\f");
    const size_t nameLength = strcspn(name, " \t\r\n\v\f");
    // The name ends at the first blank and is cut to fit m_Name.
    snprintf(entry.m_Name, sizeof entry.m_Name, "%.*s", static_cast<int>(nameLength), name);
    // The value is everything after the first space character in the whole line, with tabs not
    // counted; with no space it is empty. Example: "sound_volume_fx 50" gives "50" plus any line
    // end, which is then passed to utilStripNewLine.
    const char* space = strchr(line, ' ');
    snprintf(entry.m_Value, sizeof entry.m_Value, "%s", space ? space + 1 : "");
    if (entry.m_Value[0] != '\0')
        utilStripNewLine(entry.m_Value);
    // The cached number starts invalid, so GetInt converts the text on first use.
    entry.m_Number = 0.0f;
    entry.m_NumberValid = 0;
    sysLogDebug("kezGameSettings::Load(%s) - \"%s\"= \"%s\"", m_Path, entry.m_Name, entry.m_Value);
    ++m_Count;
}

void kezGameSettings::Save()
{
    kezAtomicFile file(m_Path);
    if (file.File()) {
        for (int i = 0; i < m_Count; ++i)
            fprintf(file.File(), "%s %s\n", m_Entries[i].m_Name, m_Entries[i].m_Value);
        if (file.Commit())
            return;
    }
    // The previous file stays as it was; the values live on in memory.
    printf("\nError opening file... (%s)", m_Path);
}

kezGameSettings::Entry* kezGameSettings::Find(const char* name)
{
    for (int i = 0; i < m_Count; ++i)
        if (strcmp(m_Entries[i].m_Name, name) == 0)
            return &m_Entries[i];
    return nullptr;
}

const kezGameSettings::Entry* kezGameSettings::Find(const char* name) const
{
    // Shares the search with the non-const version, which changes nothing.
    return const_cast<kezGameSettings*>(this)->Find(name);
}

int32_t kezGameSettings::GetInt(const char* name)
{
    Entry* entry = Find(name);
    // A missing setting reads as -1.
    if (!entry)
        return -1;
    if (!entry->m_NumberValid) {
        entry->m_Number = static_cast<float>(atof(entry->m_Value));
        entry->m_NumberValid = 1;
    }
    // Hand-edited values like 1e30 stay within an int32 instead of overflowing the conversion.
    const float number = entry->m_Number;
    // The negated test also catches NaN, which returns 0. Values at or below -2147483648 return
    // INT32_MIN. Example: "-3e9" gives INT32_MIN, and "abc" converts to 0.
    if (!(number > -2147483648.0f))
        return number != number ? 0 : INT32_MIN;
    if (number >= 2147483648.0f)
        return INT32_MAX;
    return static_cast<int32_t>(number);
}

const char* kezGameSettings::GetString(const char* name) const
{
    const Entry* entry = Find(name);
    return entry ? entry->m_Value : nullptr;
}

unsigned char kezGameSettings::GetChar(const char* name, int index) const
{
    const Entry* entry = Find(name);
    // Returns 0 for a missing name or an index outside the value's text. Example: with
    // "nnnnnnnnn", indexes 0 to 8 give 'n' and 9 gives 0.
    if (!entry || index < 0 || index >= static_cast<int>(strlen(entry->m_Value)))
        return 0;
    return static_cast<unsigned char>(entry->m_Value[index]);
}

void kezGameSettings::SetInt(const char* name, int32_t value)
{
    for (int i = 0; i < m_Count; ++i) {
        Entry& entry = m_Entries[i];
        if (strcmp(entry.m_Name, name) != 0)
            continue;
        snprintf(entry.m_Value, sizeof entry.m_Value, "%d", value);
        // The cache is updated along with the text, so GetInt returns value without reparsing.
        entry.m_Number = static_cast<float>(value);
        entry.m_NumberValid = 1;
    }
    // Save runs even when no entry matched.
    Save();
}

void kezGameSettings::SetString(const char* name, const char* text)
{
    for (int i = 0; i < m_Count; ++i)
        if (strcmp(m_Entries[i].m_Name, name) == 0)
            snprintf(m_Entries[i].m_Value, sizeof m_Entries[i].m_Value, "%s", text);
    Save();
}

void kezGameSettings::SetChar(const char* name, int index, char character)
{
    for (int i = 0; i < m_Count; ++i) {
        Entry& entry = m_Entries[i];
        // Out-of-range indexes are ignored rather than writing past the value.
        if (strcmp(entry.m_Name, name) == 0 && index >= 0 && index < static_cast<int>(strlen(entry.m_Value)))
            entry.m_Value[index] = character;
    }
    Save();
}
