/*
 * Mirrors a caller-owned table of Steam stats. The constructor hooks the received and stored
 * callbacks and requests the user's stats. OnUserStatsReceived reads each stat's value into its
 * record and only then allows StoreStats, which sends every record's value by its type and asks
 * Steam to store them. When Steam refuses some values, the stored callback rereads them through
 * the received path, so the records hold Steam's values.
 */
#include "online/kezSteamStats.h"

#include "system/kezSystem.h"

#include <cstdio>

CSteamStats::CSteamStats(kezSteamStat* stats, int32_t count)
    : m_Stats(stats), m_NumStats(count), m_CallbackUserStatsReceived(this, &CSteamStats::OnUserStatsReceived),
      m_CallbackUserStatsStored(this, &CSteamStats::OnUserStatsStored)
{
    m_AppId = kezSteamGameId();
    RequestStats();
}

bool CSteamStats::RequestStats()
{
    return kezSteamRequestStats();
}

bool CSteamStats::StoreStats()
{
    kezSteamUserStats* stats = SteamUserStats();
    if (!m_StatsReady || !stats)
        return false;
    for (int32_t i = 0; i < m_NumStats; ++i) {
        kezSteamStat& stat = m_Stats[i];
        switch (stat.m_Type) {
        case kSteamStatInt: stats->SetStat(stat.m_Name, stat.m_IntValue); break;
        case kSteamStatFloat: stats->SetStat(stat.m_Name, stat.m_FloatValue); break;
        // The rate is sent as numerator and denominator. The average Steam now holds is then read
        // back into m_FloatValue.
        case kSteamStatAvgRate:
            stats->UpdateAvgRateStat(stat.m_Name, stat.m_AvgNumerator, static_cast<double>(stat.m_AvgDenominator));
            stats->GetStat(stat.m_Name, &stat.m_FloatValue);
            break;
        }
    }
    return stats->StoreStats();
}

void CSteamStats::OnUserStatsReceived(UserStatsReceived_t* callback)
{
    if (callback->m_nGameID != m_AppId)
        return;
    if (callback->m_eResult != k_EResultOK) {
        char text[128];
        snprintf(text, sizeof text, "RequestStats - failed, %d\n", callback->m_eResult);
        sysLogDebug("[STEAM stats] %s", text);
        return;
    }
    sysLogDebug("[STEAM stats] Received stats and achievements from Steam\n");
    kezSteamUserStats* stats = SteamUserStats();
    if (stats) {
        for (int32_t i = 0; i < m_NumStats; ++i) {
            kezSteamStat& stat = m_Stats[i];
            // Integer stats fill m_IntValue; float and average-rate stats both fill m_FloatValue.
            if (stat.m_Type == kSteamStatInt)
                stats->GetStat(stat.m_Name, &stat.m_IntValue);
            else
                stats->GetStat(stat.m_Name, &stat.m_FloatValue);
        }
    }
    // Set after the values are read, whether or not the interface was there.
    m_StatsReady = true;
}

void CSteamStats::OnUserStatsStored(UserStatsStored_t* callback)
{
    if (callback->m_nGameID != m_AppId)
        return;
    if (callback->m_eResult == k_EResultOK) {
        sysLogDebug("[STEAM stats] StoreStats - success\n");
    } else if (callback->m_eResult == k_EResultInvalidParam) {
        // Some values were refused: the storefront's values are read back as they stand.
        sysLogDebug("[STEAM stats] StoreStats - some failed to validate\n");
        // Built with m_AppId so the game-id check in OnUserStatsReceived passes.
        UserStatsReceived_t received{m_AppId, k_EResultOK};
        OnUserStatsReceived(&received);
    } else {
        char text[128];
        snprintf(text, sizeof text, "StoreStats - failed, %d\n", callback->m_eResult);
        sysLogDebug("[STEAM stats] %s", text);
    }
}
