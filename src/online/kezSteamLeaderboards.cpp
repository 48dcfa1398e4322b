/*
 * Finds one Steam leaderboard by name and uploads scores to it. Both are asynchronous calls whose
 * answers arrive through OnFindLeaderboard and OnUploadScore. m_CurrentLeaderBoard holds the found
 * handle and stays 0 until a find succeeds, and UploadScore refuses while it is 0.
 */
#include "online/kezSteamLeaderboards.h"

#include "system/kezSystem.h"

void CSteamLeaderboards::FindLeaderboard(const char* name)
{
    // Clearing the handle first makes uploads refuse until this search answers.
    m_CurrentLeaderBoard = 0;
    kezSteamUserStats* stats = SteamUserStats();
    if (!stats)
        return;
    m_CallResultFindLeaderboard.Set(stats->FindLeaderboard(name), this, &CSteamLeaderboards::OnFindLeaderboard);
}

bool CSteamLeaderboards::UploadScore(int32_t score)
{
    kezSteamUserStats* stats = SteamUserStats();
    if (m_CurrentLeaderBoard == 0 || !stats) {
        sysLogDebug("CSteamLeaderboards::UploadScore() m_CurrentLeaderBoard = 0");
        return false;
    }
    const SteamAPICall_t call =
        stats->UploadLeaderboardScore(m_CurrentLeaderBoard, k_ELeaderboardUploadScoreMethodKeepBest, score, nullptr, 0);
    m_CallResultUploadScore.Set(call, this, &CSteamLeaderboards::OnUploadScore);
    // True only means the upload was requested; OnUploadScore logs whether it went through.
    return true;
}

void CSteamLeaderboards::OnFindLeaderboard(LeaderboardFindResult_t* result, bool ioFailure)
{
    // On failure the handle stays 0 from FindLeaderboard, so uploads stay refused.
    if (ioFailure || !result->m_bLeaderboardFound) {
        sysLog("[Steam leaderboards] Leaderboard could not be found");
        return;
    }
    sysLog("[Steam leaderboards] Leaderboard found.");
    m_CurrentLeaderBoard = result->m_hSteamLeaderboard;
}

void CSteamLeaderboards::OnUploadScore(LeaderboardScoreUploaded_t* result, bool ioFailure)
{
    if (ioFailure || !result->m_bSuccess)
        sysLog("[Steam leaderboards] Score could not be uploaded to Steam\n");
    else
        sysLog("[Steam leaderboards] Score uploaded.\n");
}
