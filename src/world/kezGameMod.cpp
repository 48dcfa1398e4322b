// SetGameMod: a mod's level list and its DNS table.
#include "world/kezDns.h"
#include "world/kezGameLevel.h"
#include "world/kezModFiles.h"
#include "world/kezWorldText.h"

#include "system/kezLineReader.h"
#include "system/kezSystem.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

// Filled only by LoadDnsTable; g_DnsCount counts the valid leading entries.
kezDnsEntry g_DnsTable[kMaxDnsEntries];
int32_t g_DnsCount = 0;

namespace {

void LoadDnsTable(const char* modName)
{
    char path[kTextSize + 64];
    snprintf(path, sizeof path, "kez-gamemods/%s/dns", modName);
    kezLineReader reader;
    const bool opened = kezModFiles::OpenText(reader, path);
    sysLogDebug("kezGameLevel::SetGameMod(%s) - Loading DNS entries (%s)", modName, path);
    // Cleared before the open check, so a mod without a dns file ends with an empty table rather
    // than the previous mod's entries.
    g_DnsCount = 0;
    if (!opened) {
        sysLogDebug("kezGameLevel::SetGameMod(%s) - No DNS entries for this mod...", modName);
        return;
    }
    char line[kTextSize];
    while (reader.ReadLine(line, sizeof line)) {
        // Whole words: an overlong name is cut, and its rest never becomes the address.
        kezDnsEntry entry;
        const char* cursor = line;
        const bool named = kezNextWord(cursor, entry.m_Name, sizeof entry.m_Name);
        // The address is read only after a name was found, and a line with one word is dropped
        // rather than kept half-filled.
        if (!named || !kezNextWord(cursor, entry.m_Address, sizeof entry.m_Address)) {
            // Blank or whitespace-only lines are skipped without a log line.
            if (line[strspn(line, " \t\r\v\f")] != '\0')
                sysLogDebug("kezGameLevel::SetGameMod(%s) - DNS line %d holds fewer than two words, skipped", modName,
                            reader.LineNumber());
            continue;
        }
        // Checked only once a line parsed, so any number of blank or short lines may follow a full
        // table.
        if (g_DnsCount >= kMaxDnsEntries) {
            sysLog("kezGameLevel::SetGameMod(%s) - more than %d DNS entries, the rest is ignored", modName,
                   kMaxDnsEntries);
            break;
        }
        g_DnsTable[g_DnsCount] = entry;
        sysLogDebug("    - DNS entry (%3d/%s/%s)", g_DnsCount, entry.m_Name, entry.m_Address);
        ++g_DnsCount;
    }
}

} // namespace

void kezGameLevel::SetGameMod(const char* name, int32_t openWorld)
{
    // A refused name returns before anything is written, so the previous mod stays current.
    if (!kezModFiles::CheckName("kezGameLevel::SetGameMod() - mod name", name))
        return;
    snprintf(m_ModName, sizeof m_ModName, "%s", name);
    m_OpenWorld = openWorld;

    char path[kTextSize + 64];
    snprintf(path, sizeof path, "kez-gamemods/%s.mod", m_ModName);
    sysLogDebug("kezGameLevel::SetGameMod(%s) - opening mod file (%s)", m_ModName, path);
    kezLineReader reader;
    if (!kezModFiles::OpenText(reader, path))
        return;

    char line[kTextSize];
    reader.ReadLine(m_ModTitle, sizeof m_ModTitle);
    reader.ReadLine(line, sizeof line);
    int32_t count = kezParseInt(line);
    sysLogDebug("kezGameLevel::SetGameMod(%s) - (%s, %d levels)", m_ModName, m_ModTitle, count);
    // A negative or unparsed count gives no levels; a count above kMaxLevels keeps the first
    // kMaxLevels pairs and leaves the rest of the file unread.
    if (count < 0)
        count = 0;
    if (count > kMaxLevels) {
        sysLog("kezGameLevel::SetGameMod(%s) - %d levels announced, only the first %d are kept", m_ModName, count,
               kMaxLevels);
        count = kMaxLevels;
    }
    m_LevelCount = count;
    sysLogDebug("kezGameLevel::SetGameMod(%s) - loading level names...", m_ModName);
    for (int32_t i = 0; i < m_LevelCount; ++i) {
        // Names and titles alternate, one line each, so a missing title shifts every later pair by
        // one line.
        reader.ReadLine(m_LevelName[i], sizeof m_LevelName[i]);
        // An empty name keeps every path built from it inside the mod's folder; LoadLevel refuses it.
        if (!kezModFiles::CheckName("kezGameLevel::SetGameMod() - level folder", m_LevelName[i]))
            m_LevelName[i][0] = '\0';
        sysLogDebug("kezGameLevel::SetGameMod(%s) - (%d,%s)", m_ModName, i, m_LevelName[i]);
        reader.ReadLine(m_LevelTitle[i], sizeof m_LevelTitle[i]);
    }
    reader.Close();

    // The DNS table follows the mod's name alone, so it loads even when the level list is short.
    LoadDnsTable(m_ModName);
    // Resets to the first level, so the next LoadLevel call must be given the index explicitly.
    m_CurrentLevel = 0;
}
