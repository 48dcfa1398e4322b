// The seven local achievements: counters of hacking successes that unlock at 100, kept in
// "achievements.dat" and shown in the in-game achievements window. When the storefront is present,
// unlocks, the campaign's two progress achievements, the games-played stat and the campaign score reach it.
#pragma once

#include "online/kezSteamRecords.h"

#include <cstddef>
#include <cstdint>

class kezTextWindow;
class CSteamAchievements;
class CSteamLeaderboards;
class CSteamStats;

constexpr int32_t kAchievementCount = 7;
// The local seven, then the storefront-only campaign achievements.
constexpr int32_t kSteamAchievementCount = 9;
constexpr int32_t kSteamStatCount = 1;
// A counter unlocks its achievement when it reaches this.
constexpr int32_t kAchievementGoal = 100;

// Counter indexes; a bypass by one of the four login tools counts both kServersHacked and its own.
enum kezAchievement : int32_t {
    kAchievementServersHacked = 0,
    kAchievementFirewallAttacks = 1,
    kAchievementDosAttacks = 2,
    kAchievementEmpAttacks = 3,
    kAchievementVoicePrints = 4,
    kAchievementRetinaScans = 5,
    kAchievementEncryptionKeys = 6,
    // Storefront only, reported by the mission end.
    kAchievementTutorialCompleted = 7,
    kAchievementGameCompleted = 8,
};

class kezGameAchievements {
public:
    kezGameAchievements();
    // The storefront objects are left to the process end: the storefront layer's own tables may already be
    // gone by the time this global is destroyed.
    ~kezGameAchievements() = default;
    kezGameAchievements(const kezGameAchievements&) = delete;
    kezGameAchievements& operator=(const kezGameAchievements&) = delete;

    // Before every level: the counters from the file, and new storefront objects when the storefront is
    // present (a fresh installation gets them from its second level on).
    void LoadAchievements();
    void SaveAchievements();
    // Every game frame: the storefront's answers, unlocks, and the list drawn into the achievements window.
    void Render(kezTextWindow& window, kezTextWindow& status);
    // The campaign score to the leaderboard, and the games-played stat.
    void STEAM_UploadLeaderboardScore(int32_t score);
    // Sets storefront achievement index (0..8) when the storefront is present and its stats have arrived.
    void UnlockSteamAchievement(int32_t index);

    // The text shown for local achievement index ("100 servers hacked.").
    static const char* Text(int32_t index);
    // Its line in the window: the text once unlocked, else the text and how many are still to go.
    void RowText(int32_t index, char* text, size_t size) const;

    // Back to the constructed state (tests start clean); releases the storefront objects.
    void Reset();

    int32_t m_Counters[kAchievementCount] = {};
    int32_t m_Unlocked[kAchievementCount] = {};
    // Owned; none while the storefront is absent.
    CSteamAchievements* m_SteamAchievements = nullptr;
    CSteamLeaderboards* m_SteamLeaderboards = nullptr;
    CSteamStats* m_SteamStats = nullptr;
    kezSteamAchievement m_SteamAchievementTable[kSteamAchievementCount] = {};
    kezSteamStat m_SteamStatTable[kSteamStatCount] = {};

private:
    void ReleaseSteam();
    void ResetSteamTables();
};

extern kezGameAchievements g_Achievements;
