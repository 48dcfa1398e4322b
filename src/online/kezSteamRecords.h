// The records the game keeps about its storefront achievements and stat, filled from the storefront when
// its answers arrive, and the stats request that the achievements and stats objects share.
#pragma once

#include "platform/kezSteam.h"

#include <cstdint>

struct kezSteamAchievement {
    int32_t m_Id;
    const char* m_ApiName;
    char m_Name[128];
    char m_Description[256];
    bool m_Achieved;
    int32_t m_IconImage;
};

enum kezSteamStatType : int32_t { kSteamStatInt = 0, kSteamStatFloat = 1, kSteamStatAvgRate = 2 };

struct kezSteamStat {
    int32_t m_Id;
    kezSteamStatType m_Type;
    const char* m_Name;
    int32_t m_IntValue;
    float m_FloatValue;
    float m_AvgNumerator;
    float m_AvgDenominator;
};

// The 64-bit game id the storefront's answers carry: the application id in the low half.
inline uint64_t kezSteamGameId()
{
    kezSteamUtils* utils = SteamUtils();
    return utils ? static_cast<uint64_t>(utils->GetAppID()) : 0;
}

// Asks for the user's stats and achievements; true when the request went out (only for a logged-on user).
inline bool kezSteamRequestStats()
{
    kezSteamUserStats* stats = SteamUserStats();
    kezSteamUser* user = SteamUser();
    if (!stats || !user || !user->BLoggedOn())
        return false;
    return stats->RequestCurrentStats();
}
