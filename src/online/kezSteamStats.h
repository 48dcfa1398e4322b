// The storefront's side of the game's stats ("kezGamesPlayed"): read when the user's stats arrive, stored
// when the mission end reports a finished campaign level.
#pragma once

#include "online/kezSteamRecords.h"

class CSteamStats {
public:
    // Handles the first count records of the table (which must outlive this object).
    CSteamStats(kezSteamStat* stats, int32_t count);
    CSteamStats(const CSteamStats&) = delete;
    CSteamStats& operator=(const CSteamStats&) = delete;

    bool RequestStats();
    // Sends every stat's value; false until the stats have arrived.
    bool StoreStats();

    void OnUserStatsReceived(UserStatsReceived_t* callback);
    void OnUserStatsStored(UserStatsStored_t* callback);

    uint64_t m_AppId = 0;
    kezSteamStat* m_Stats = nullptr;
    int32_t m_NumStats = 0;
    bool m_StatsReady = false;

private:
    kezSteamCallback<CSteamStats, UserStatsReceived_t> m_CallbackUserStatsReceived;
    kezSteamCallback<CSteamStats, UserStatsStored_t> m_CallbackUserStatsStored;
};
