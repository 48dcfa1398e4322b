/*
 * Keeps the list of player profiles named in the "profiles" file of the data folder. Each profile
 * has a "<nickname>.profile" file of five lines: mod name, level, highest level, score and
 * difficulty. InitProfiles reads the list, loads usable names through LoadProfile and keeps the
 * rest as skipped lines, so WriteList can write them back after the loaded names. AddProfile and
 * DeleteProfile change the table and rewrite the list, and a deletion then reloads everything from
 * disk. Nicknames are compared without regard to case.
 */
#include "persist/kezPlayerProfileManager.h"

#include "platform/kezAtomicFile.h"
#include "system/kezLineReader.h"
#include "system/kezSystem.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <strings.h>

float g_Difficulty = 0.0f;
kezPlayerProfileManager g_Profiles;

namespace {

// The mod a profile gets when its file has no first line.
constexpr const char* kDefaultMod = "Kestrune";

// Limits value to low..high inclusive. It is used on levels and difficulty, not on the score.
int32_t Clamp(int32_t value, int32_t low, int32_t high)
{
    return value < low ? low : (value > high ? high : value);
}

// "%s.profile" of a nickname, in the data folder. The result is sysDataPath's shared buffer.
const char* ProfilePath(const char* nickname)
{
    char fileName[64];
    // The file name is cut if the nickname and the suffix together exceed 63 characters.
    snprintf(fileName, sizeof fileName, "%s.profile", nickname);
    return sysDataPath(fileName);
}

} // namespace

bool kezPlayerProfileManager::IsValidName(const char* nickname)
{
    // Accepts 1 to kMaxNameLength characters, each a letter, digit or '-'. Example: "kez-1"
    // passes, while "kez 1" and "" fail.
    const size_t length = strlen(nickname);
    if (length < 1 || length > static_cast<size_t>(kMaxNameLength))
        return false;
    for (size_t i = 0; i < length; ++i) {
        // Casting to unsigned char keeps isalnum defined for bytes above 127.
        const unsigned char c = static_cast<unsigned char>(nickname[i]);
        if (!isalnum(c) && c != '-')
            return false;
    }
    return true;
}

void kezPlayerProfileManager::Reset()
{
    memset(m_Profiles, 0, sizeof m_Profiles);
    m_ProfileCount = 0;
    m_CurrentProfile = 0;
    memset(m_SkippedLines, 0, sizeof m_SkippedLines);
    m_SkippedCount = 0;
}

void kezPlayerProfileManager::KeepSkippedLine(const char* line)
{
    // An empty line holds no profile; anything else is written back with the list.
    if (line[0] == '\0')
        return;
    // Past kMaxSkippedLines, a skipped line is logged and left out of the next rewrite.
    if (m_SkippedCount >= kMaxSkippedLines) {
        sysLog("kezPlayerProfileManager::InitProfiles() - more than %d skipped names, (%s) is dropped",
               kMaxSkippedLines, line);
        return;
    }
    snprintf(m_SkippedLines[m_SkippedCount], sizeof m_SkippedLines[m_SkippedCount], "%s", line);
    ++m_SkippedCount;
}

void kezPlayerProfileManager::InitProfiles()
{
    m_ProfileCount = 0;
    m_CurrentProfile = 0;
    m_SkippedCount = 0;
    kezLineReader reader(sysDataPath("profiles"));
    if (!reader.IsOpen())
        return;

    char line[1024];
    // The first line announces how many names follow. atoi gives 0 for a non-number, and a count
    // of 0 or less reads no names.
    reader.ReadLine(line, sizeof line);
    int32_t announced = atoi(line);
    sysLogDebug("kezPlayerProfileManager::InitProfiles() Loading %d profiles", announced);
    // Names the loader can't use stay in the list file; only the first six usable ones are loaded.
    const int32_t readable = kMaxProfiles + kMaxSkippedLines;
    // Reading stops at the most lines the table and the skipped list can hold together.
    if (announced > readable) {
        sysLog("kezPlayerProfileManager::InitProfiles() - the list names %d profiles, only the first %d are read",
               announced, readable);
        announced = readable;
    }

    for (int32_t i = 0; i < announced; ++i) {
        if (!reader.ReadLine(line, sizeof line)) {
            sysLog("kezPlayerProfileManager::InitProfiles() - the list ends after %d of %d profiles", i, announced);
            break;
        }
        if (!IsValidName(line)) {
            sysLog("kezPlayerProfileManager::InitProfiles() - skipping invalid profile name (%s)", line);
            KeepSkippedLine(line);
            continue;
        }
        // The search ignores case, so "Kez" after "kez" is skipped as a duplicate.
        if (FindProfile(line) >= 0) {
            sysLog("kezPlayerProfileManager::InitProfiles() - skipping duplicate profile name (%s)", line);
            KeepSkippedLine(line);
            continue;
        }
        if (m_ProfileCount >= kMaxProfiles) {
            sysLog("kezPlayerProfileManager::InitProfiles() - no room for profile (%s), only %d are loaded", line,
                   kMaxProfiles);
            KeepSkippedLine(line);
            continue;
        }
        kezPlayerProfile& profile = m_Profiles[m_ProfileCount];
        memset(&profile, 0, sizeof profile);
        snprintf(profile.m_Name, sizeof profile.m_Name, "%s", line);
        sysLogDebug("kezPlayerProfileManager::InitProfiles() -%s", profile.m_Name);
        // The count goes up before LoadProfile, which refuses any index at or above
        // m_ProfileCount.
        ++m_ProfileCount;
        LoadProfile(m_ProfileCount - 1);
    }
    // LoadProfile moved m_CurrentProfile to each profile it loaded; this makes the first one
    // current again.
    m_CurrentProfile = 0;
}

void kezPlayerProfileManager::LoadProfile(int32_t index)
{
    if (index < 0 || index >= m_ProfileCount)
        return;
    kezPlayerProfile& profile = m_Profiles[index];
    m_CurrentProfile = index;

    const char* path = ProfilePath(profile.m_Name);
    kezLineReader reader(path);
    // Zeroed lines make every missing value read as "", which atoi turns into 0.
    char lines[5][1024] = {};
    int32_t read = 0;
    if (reader.IsOpen()) {
        while (read < 5 && reader.ReadLine(lines[read], sizeof lines[read]))
            ++read;
    }
    if (read < 5)
        sysLog("kezPlayerProfileManager::LoadProfile(%d) - profile file of (%s) is missing or short (%d of 5 lines), "
               "using defaults for the rest",
               index, profile.m_Name, read);

    // The stored mod name is kept as it is, even one that can't be a folder name: starting such a profile
    // fails like any mod that can't be loaded, and the next save writes the name back unchanged.
    snprintf(profile.m_ModName, sizeof profile.m_ModName, "%s", read >= 1 ? lines[0] : kDefaultMod);
    if (read >= 1 && !utilIsSafeFileName(lines[0]))
        sysLog("kezPlayerProfileManager::LoadProfile(%d) - the mod name (%s) of (%s) can't be played", index, lines[0],
               profile.m_Name);
    // Example: a file holding only "Kestrune" and "7" gives level 7 and highest level 0, which is
    // raised to 7 below.
    const int32_t level = atoi(lines[1]);
    const int32_t maxLevel = atoi(lines[2]);
    const int32_t difficulty = atoi(lines[4]);
    profile.m_Level = Clamp(level, 0, kMaxLevel);
    profile.m_MaxLevel = Clamp(maxLevel, 0, kMaxLevel);
    // The score is taken as read, with no limit.
    profile.m_Score = atoi(lines[3]);
    profile.m_Difficulty = Clamp(difficulty, 0, 2);
    // The raw values are compared with the clamped ones, so only an actual change is logged.
    if (profile.m_Level != level || profile.m_MaxLevel != maxLevel || profile.m_Difficulty != difficulty)
        sysLog("kezPlayerProfileManager::LoadProfile(%d) - out-of-range values in the profile of (%s) were limited",
               index, profile.m_Name);
    // A file cut short after the level line still offers that level on the level list, and the next save
    // keeps it as the highest reached.
    if (profile.m_MaxLevel < profile.m_Level) {
        sysLog("kezPlayerProfileManager::LoadProfile(%d) - highest level %d of (%s) is below its level %d, raised",
               index, profile.m_MaxLevel, profile.m_Name, profile.m_Level);
        profile.m_MaxLevel = profile.m_Level;
    }
}

void kezPlayerProfileManager::SaveProfile(int32_t index)
{
    // The bound is kMaxProfiles rather than m_ProfileCount because AddProfile saves the new slot
    // before counting it. The name check keeps an invalid nickname from naming a file.
    if (index < 0 || index >= kMaxProfiles || !IsValidName(m_Profiles[index].m_Name))
        return;
    kezPlayerProfile& profile = m_Profiles[index];
    // The highest level written is never below the level.
    if (profile.m_MaxLevel < profile.m_Level)
        profile.m_MaxLevel = profile.m_Level;

    kezAtomicFile file(ProfilePath(profile.m_Name));
    if (file.File())
        fprintf(file.File(), "%s\n%d\n%d\n%d\n%d\n", profile.m_ModName, profile.m_Level, profile.m_MaxLevel,
                profile.m_Score, profile.m_Difficulty);
    // Commit is attempted even when no file was opened, and a false result is logged.
    if (!file.Commit())
        sysLog("kezPlayerProfileManager::SaveProfile(%d) - ERROR writing the profile of (%s)", index, profile.m_Name);
}

void kezPlayerProfileManager::WriteList()
{
    kezAtomicFile file(sysDataPath("profiles"));
    if (file.File()) {
        // The announced count covers loaded and skipped names, so InitProfiles reads all of them
        // back. Loaded names come first, so a list of "bad name" then "ann" is rewritten as "ann"
        // then "bad name".
        fprintf(file.File(), "%d\n", m_ProfileCount + m_SkippedCount);
        for (int32_t i = 0; i < m_ProfileCount; ++i)
            fprintf(file.File(), "%s\n", m_Profiles[i].m_Name);
        // Lines the loader skipped stay in the file: no stored profile is lost by a rewrite.
        for (int32_t i = 0; i < m_SkippedCount; ++i)
            fprintf(file.File(), "%s\n", m_SkippedLines[i]);
    }
    if (!file.Commit())
        sysLog("kezPlayerProfileManager::WriteList() - ERROR writing the profile list");
}

void kezPlayerProfileManager::AddProfile(const char* nickname, const char* modName, int32_t difficulty)
{
    if (m_ProfileCount >= kMaxProfiles) {
        sysLog("kezPlayerProfileManager::AddProfile(%s) - Maximum number of profiles exceeded.", nickname);
        return;
    }
    // The nickname names a file: refuse what the menu would never produce, and never overwrite another profile.
    if (!IsValidName(nickname) || FindProfile(nickname) >= 0) {
        sysLog("kezPlayerProfileManager::AddProfile(%s) - invalid or already used nickname, refused", nickname);
        return;
    }
    // The new profile takes the next free slot and starts zeroed, with level, highest level and
    // score at 0. The mod name is copied without a check.
    kezPlayerProfile& profile = m_Profiles[m_ProfileCount];
    memset(&profile, 0, sizeof profile);
    snprintf(profile.m_Name, sizeof profile.m_Name, "%s", nickname);
    snprintf(profile.m_ModName, sizeof profile.m_ModName, "%s", modName);
    profile.m_Difficulty = Clamp(difficulty, 0, 2);
    // The new profile becomes current and is saved, and only then joins the count and the list
    // file.
    m_CurrentProfile = m_ProfileCount;
    SaveProfile(m_CurrentProfile);
    ++m_ProfileCount;
    WriteList();
}

void kezPlayerProfileManager::DeleteProfile(int32_t index)
{
    if (index < 0 || index >= m_ProfileCount)
        return;
    sysLogDebug("kezPlayerProfileManager::DeleteProfile(%d) - Deleting (%s)", index, m_Profiles[index].m_Name);
    // The profile file is removed first, and the result of the removal isn't checked.
    remove(ProfilePath(m_Profiles[index].m_Name));
    // Later profiles move down one slot, and the freed last slot is cleared.
    for (int32_t i = index; i + 1 < m_ProfileCount; ++i)
        m_Profiles[i] = m_Profiles[i + 1];
    --m_ProfileCount;
    memset(&m_Profiles[m_ProfileCount], 0, sizeof m_Profiles[m_ProfileCount]);
    // The list is written before InitProfiles reloads from it, so the reload sees the shortened
    // list with the skipped lines kept. The reload also sets m_CurrentProfile back to 0.
    WriteList();
    InitProfiles();
}

// Returns the index of the first name equal to nickname ignoring case, or -1 when none matches.
int32_t kezPlayerProfileManager::FindProfile(const char* nickname) const
{
    for (int32_t i = 0; i < m_ProfileCount; ++i)
        if (strcasecmp(m_Profiles[i].m_Name, nickname) == 0)
            return i;
    return -1;
}
