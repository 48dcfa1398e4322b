// The storefront's side of the achievements: asks for the user's stats once, fills the achievement records
// when they arrive, and sets achievements from then on.
#pragma once

#include "online/kezSteamRecords.h"

class CSteamAchievements {
public:
    // Handles the first count records of the table (which must outlive this object).
    CSteamAchievements(kezSteamAchievement* achievements, int32_t count);
    CSteamAchievements(const CSteamAchievements&) = delete;
    CSteamAchievements& operator=(const CSteamAchievements&) = delete;

    bool RequestStats();
    // False until the stats have arrived; then the result of storing the stats.
    bool SetAchievement(const char* apiName);

    void OnUserStatsReceived(UserStatsReceived_t* callback);
    void OnUserStatsStored(UserStatsStored_t* callback);
    void OnAchievementStored(UserAchievementStored_t* callback);

    uint64_t m_AppId = 0;
    kezSteamAchievement* m_Achievements = nullptr;
    int32_t m_NumAchievements = 0;
    bool m_StatsReady = false;

private:
    kezSteamCallback<CSteamAchievements, UserStatsReceived_t> m_CallbackUserStatsReceived;
    kezSteamCallback<CSteamAchievements, UserStatsStored_t> m_CallbackUserStatsStored;
    kezSteamCallback<CSteamAchievements, UserAchievementStored_t> m_CallbackAchievementStored;
};
