// The storefront's leaderboard of campaign scores: found once by name, then scores are uploaded to it
// (the storefront keeps each player's best).
#pragma once

#include "platform/kezSteam.h"

#include <cstdint>

class CSteamLeaderboards {
public:
    CSteamLeaderboards() = default;
    CSteamLeaderboards(const CSteamLeaderboards&) = delete;
    CSteamLeaderboards& operator=(const CSteamLeaderboards&) = delete;

    void FindLeaderboard(const char* name);
    // False while no leaderboard has been found.
    bool UploadScore(int32_t score);

    void OnFindLeaderboard(LeaderboardFindResult_t* result, bool ioFailure);
    void OnUploadScore(LeaderboardScoreUploaded_t* result, bool ioFailure);

    SteamLeaderboard_t m_CurrentLeaderBoard = 0;

private:
    kezSteamCallResult<CSteamLeaderboards, LeaderboardFindResult_t> m_CallResultFindLeaderboard;
    kezSteamCallResult<CSteamLeaderboards, LeaderboardScoreUploaded_t> m_CallResultUploadScore;
};
