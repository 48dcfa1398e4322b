/*
 * Keeps a caller-owned table of achievement records in step with Steam. The constructor hooks
 * three Steam callbacks to this object and sends the stats request at once. When
 * OnUserStatsReceived gets a successful answer for this game, it marks the stats ready and fills
 * each record's achieved flag, name and description. SetAchievement does nothing before that
 * point. The two stored callbacks only log the outcome.
 */
#include "online/kezSteamAchievements.h"

#include "system/kezSystem.h"

#include <cstdio>

CSteamAchievements::CSteamAchievements(kezSteamAchievement* achievements, int32_t count)
    : m_Achievements(achievements), m_NumAchievements(count),
      m_CallbackUserStatsReceived(this, &CSteamAchievements::OnUserStatsReceived),
      m_CallbackUserStatsStored(this, &CSteamAchievements::OnUserStatsStored),
      m_CallbackAchievementStored(this, &CSteamAchievements::OnAchievementStored)
{
    // Set after the callbacks are registered. It is 0 when the utilities interface is missing, and
    // each callback compares its game id against it.
    m_AppId = kezSteamGameId();
    RequestStats();
}

bool CSteamAchievements::RequestStats()
{
    return kezSteamRequestStats();
}

bool CSteamAchievements::SetAchievement(const char* apiName)
{
    kezSteamUserStats* stats = SteamUserStats();
    if (!m_StatsReady || !stats)
        return false;
    // A store request follows every set, so the result returned is that of StoreStats.
    stats->SetAchievement(apiName);
    return stats->StoreStats();
}

void CSteamAchievements::OnUserStatsReceived(UserStatsReceived_t* callback)
{
    // Answers carrying another game id are ignored.
    if (callback->m_nGameID != m_AppId)
        return;
    if (callback->m_eResult != k_EResultOK) {
        char text[128];
        snprintf(text, sizeof text, "RequestStats - failed, %d", callback->m_eResult);
        sysLog("[Steam achievements] %s", text);
        return;
    }
    sysLog("[Steam achievements] Received stats and achievements from Steam");
    // Marked ready before the interface check, so the flag stays set even when no records can be
    // filled below.
    m_StatsReady = true;
    kezSteamUserStats* stats = SteamUserStats();
    if (!stats)
        return;
    for (int32_t i = 0; i < m_NumAchievements; ++i) {
        kezSteamAchievement& achievement = m_Achievements[i];
        // The loop covers only the first m_NumAchievements records of the caller's table.
        stats->GetAchievement(achievement.m_ApiName, &achievement.m_Achieved);
        const char* name = stats->GetAchievementDisplayAttribute(achievement.m_ApiName, "name");
        const char* description = stats->GetAchievementDisplayAttribute(achievement.m_ApiName, "desc");
        // Display strings are copied into the fixed buffers and cut to fit; a missing one becomes
        // "".
        snprintf(achievement.m_Name, sizeof achievement.m_Name, "%s", name ? name : "");
        snprintf(achievement.m_Description, sizeof achievement.m_Description, "%s", description ? description : "");
    }
}

void CSteamAchievements::OnUserStatsStored(UserStatsStored_t* callback)
{
    if (callback->m_nGameID != m_AppId)
        return;
    if (callback->m_eResult == k_EResultOK) {
        sysLog("[Steam achievements] Stored stats for Steam");
        return;
    }
    char text[128];
    snprintf(text, sizeof text, "StatsStored - failed, %d", callback->m_eResult);
    sysLog("[Steam achievements] %s ", text);
}

void CSteamAchievements::OnAchievementStored(UserAchievementStored_t* callback)
{
    if (callback->m_nGameID == m_AppId)
        sysLog("[Steam achievements] Stored Achievement for Steam");
}
