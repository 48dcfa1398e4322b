/*
 * Keeps seven achievement counters and unlocked flags, read from and written to a data file as
 * flag-then-counter line pairs, and mirrors unlocks to the storefront when it is available.
 * LoadAchievements rebuilds the local values and, only after SteamAPI_Init succeeds, creates the
 * three owned storefront objects; every later use checks them for null. Render runs each frame: it
 * unlocks counters that reached the goal, saves at once and announces it, then draws one row per
 * achievement into item i of the window. Reset and ReleaseSteam free those objects.
 */
#include "online/kezGameAchievements.h"

#include "gui/kezGuiSkin.h"
#include "gui/kezTextWindow.h"
#include "online/kezSteamAchievements.h"
#include "online/kezSteamLeaderboards.h"
#include "online/kezSteamStats.h"
#include "platform/kezAtomicFile.h"
#include "system/kezLineReader.h"
#include "system/kezSystem.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>

kezGameAchievements g_Achievements;

namespace {

constexpr const char* kFileName = "achievements.dat";
constexpr const char* kLeaderboardName = "Kestrune highscores";
// Far beyond any real count; a larger number in the file is damage, and keeps later increments from
// overflowing.
constexpr int32_t kMaxCounter = 1000000000;

// Indexed by kezAchievement; Render pairs entry i with kApiNames[i], so both lists keep the same
// order.
constexpr const char* kTexts[kAchievementCount] = {
    "100 servers hacked.",
    "100 FIREWALL attacks.",
    "100 D.O.S attacks launched.",
    "100 EMP attacks launched.",
    "100 VOICEPRINT passwords cracked.",
    "100 RETINA passwords cracked.",
    "100 Encryption keys cracked.",
};

constexpr const char* kApiNames[kSteamAchievementCount] = {
    "ACH_100_SERVERS_HACKED",  "ACH_100_FIREWALL_ATTACKS",   "ACH_100_DOS_ATTACKS",
    "ACH_100_EMP_ATTACKS",     "ACH_100_VOICEPRINT_ATTACKS", "ACH_100_RETINA_ATTACKS",
    "ACH_100_ENCRYPTION_KEYS", "ACH_TUTORIAL_COMPLETED",     "ACH_GAME_COMPLETED",
};

constexpr float kUnlockedColour[3] = {0.67f, 0.88f, 0.01f};
constexpr float kLockedGrey = 0.5f;

// A line holding one whole number from low to high, blanks around it allowed.
bool ParseValue(const char* line, int32_t low, int32_t high, int32_t& value)
{
    // errno is cleared so ERANGE reflects only this call; strtoll skips leading blanks and takes a
    // sign, trailing blanks are allowed, anything else fails. E.g. "42 " gives 42, while "42x", or
    // "-1" for a flag, fails and leaves value untouched.
    errno = 0;
    char* end = nullptr;
    const long long number = strtoll(line, &end, 10);
    if (end == line || errno == ERANGE)
        return false;
    while (*end == ' ' || *end == '\t')
        ++end;
    if (*end != '\0' || number < low || number > high)
        return false;
    value = static_cast<int32_t>(number);
    return true;
}

} // namespace

kezGameAchievements::kezGameAchievements()
{
    ResetSteamTables();
}

const char* kezGameAchievements::Text(int32_t index)
{
    return index >= 0 && index < kAchievementCount ? kTexts[index] : "";
}

// Example: counter 37, still locked, gives the text followed by "(63 to go). ".
void kezGameAchievements::RowText(int32_t index, char* text, size_t size) const
{
    if (index < 0 || index >= kAchievementCount)
        snprintf(text, size, "%s", "");
    else if (m_Unlocked[index])
        snprintf(text, size, "%s", kTexts[index]);
    else
        snprintf(text, size, "%s (%d to go). ", kTexts[index], kAchievementGoal - m_Counters[index]);
}

void kezGameAchievements::LoadAchievements()
{
    // The storefront objects of an earlier level are not used again.
    ReleaseSteam();
    for (int32_t i = 0; i < kAchievementCount; ++i)
        m_Counters[i] = m_Unlocked[i] = 0;
    kezLineReader reader;
    // A missing file is created with all zeros, and no storefront objects are made on this call.
    if (!reader.Open(sysDataPath(kFileName))) {
        SaveAchievements();
        return;
    }

    // Flag, then counter, per achievement. Whatever is damaged or missing stays 0.
    char line[1024];
    for (int32_t k = 0; k < 2 * kAchievementCount; ++k) {
        // Even k reads the flag and odd k the counter of achievement k/2; e.g. k 5 is the counter
        // of achievement 2.
        const bool isFlag = k % 2 == 0;
        int32_t& value = isFlag ? m_Unlocked[k / 2] : m_Counters[k / 2];
        if (!reader.ReadLine(line, sizeof line)) {
            sysLog("kezGameAchievements::LoadAchievements() - (%s) ends after %d lines, the rest set to 0", kFileName,
                   k);
            break;
        }
        // A rejected line leaves the 0 set above, and reading continues with the next line.
        if (!ParseValue(line, 0, isFlag ? 1 : kMaxCounter, value))
            sysLog("kezGameAchievements::LoadAchievements() - (%s) line %d (%.40s) is not a usable %s, 0 taken",
                   kFileName, k + 1, line, isFlag ? "flag" : "counter");
    }
    reader.Close();

    if (!SteamAPI_Init())
        return;
    m_SteamAchievements = new CSteamAchievements(m_SteamAchievementTable, kAchievementCount);
    m_SteamLeaderboards = new CSteamLeaderboards;
    m_SteamLeaderboards->FindLeaderboard(kLeaderboardName);
    m_SteamStats = new CSteamStats(m_SteamStatTable, kSteamStatCount);
}

void kezGameAchievements::SaveAchievements()
{
    kezAtomicFile file(sysDataPath(kFileName));
    // Lines are written only when the file opened, in the flag-then-counter order LoadAchievements
    // reads; Commit's result alone decides the error log.
    if (file.File())
        for (int32_t i = 0; i < kAchievementCount; ++i)
            fprintf(file.File(), "%d\n%d\n", m_Unlocked[i], m_Counters[i]);
    if (!file.Commit())
        sysLog("kezGameAchievements::SaveAchievements() - ERROR writing (%s)", kFileName);
}

void kezGameAchievements::Render(kezTextWindow& window, kezTextWindow& status)
{
    SteamAPI_RunCallbacks();
    for (int32_t i = 0; i < kAchievementCount; ++i) {
        // The flag makes each unlock happen once, and the file is rewritten at that moment.
        if (m_Counters[i] >= kAchievementGoal && m_Unlocked[i] == 0) {
            m_Unlocked[i] = 1;
            status.PrintLine("[ACHIEVEMENT UNLOCKED] - %s", kTexts[i]);
            SaveAchievements();
            if (m_SteamAchievements) {
                sysLog("kezGameAchievements::Render() - Unlocking achievement on STEAM. [%s]", kApiNames[i]);
                m_SteamAchievements->SetAchievement(kApiNames[i]);
                sysLog("kezGameAchievements::Render() - Done!");
            }
        }
        // Rows are 40 pixels apart: achievement 2 has its image at y 120 and its text at y 128.
        const int32_t y = 40 * i;
        window.SetItem(i, g_Skin.Image(m_Unlocked[i] ? kSkinAchievementsStatus1 : kSkinAchievementsStatus0), 20, 40 + y,
                       1);
        char row[256];
        RowText(i, row, sizeof row);
        if (m_Unlocked[i])
            window.DrawText(65, 48 + y, kUnlockedColour[0], kUnlockedColour[1], kUnlockedColour[2], 2, "%s", row);
        else
            window.DrawText(65, 48 + y, kLockedGrey, kLockedGrey, kLockedGrey, 2, "%s", row);
    }
}

void kezGameAchievements::STEAM_UploadLeaderboardScore(int32_t score)
{
    sysLog("kezGameAchievements::STEAM_UploadLeaderboardScore(%d)", score);
    // Needs both leaderboard and stats objects; the games-played entry is set to 1 before the
    // stats are stored.
    if (!m_SteamLeaderboards || !m_SteamStats)
        return;
    m_SteamLeaderboards->UploadScore(score);
    SteamAPI_RunCallbacks();
    m_SteamStatTable[0].m_IntValue = 1;
    m_SteamStats->StoreStats();
}

void kezGameAchievements::UnlockSteamAchievement(int32_t index)
{
    if (m_SteamAchievements && index >= 0 && index < kSteamAchievementCount)
        m_SteamAchievements->SetAchievement(kApiNames[index]);
}

void kezGameAchievements::Reset()
{
    for (int32_t i = 0; i < kAchievementCount; ++i)
        m_Counters[i] = m_Unlocked[i] = 0;
    ReleaseSteam();
    ResetSteamTables();
}

void kezGameAchievements::ReleaseSteam()
{
    // Pointers are nulled after deletion, so a second release or a later null check sees none.
    delete m_SteamAchievements;
    delete m_SteamLeaderboards;
    delete m_SteamStats;
    m_SteamAchievements = nullptr;
    m_SteamLeaderboards = nullptr;
    m_SteamStats = nullptr;
}

void kezGameAchievements::ResetSteamTables()
{
    for (int32_t i = 0; i < kSteamAchievementCount; ++i)
        m_SteamAchievementTable[i] = kezSteamAchievement{i, kApiNames[i], {}, {}, false, 0};
    m_SteamStatTable[0] = kezSteamStat{1, kSteamStatInt, "kezGamesPlayed", 0, 0.0f, 0.0f, 0.0f};
}
