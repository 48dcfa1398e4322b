// A simulated storefront platform for tests: switched on, SteamAPI_Init succeeds and the interfaces record
// what the game sends, answering through callbacks that SteamAPI_RunCallbacks delivers.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

struct kezSteamSimulationState {
    bool m_Available = false;
    bool m_LoggedOn = true;
    uint32_t m_AppId = 480010;
    int32_t m_StoreResult = 1; // result code answered to StoreStats
    bool m_LeaderboardExists = true;
    bool m_UploadSucceeds = true;
    std::set<std::string> m_Achieved;          // achievements set on the platform side
    std::set<std::string> m_KnownAchievements; // empty: every name is accepted
    std::map<std::string, int32_t> m_IntStats;
    std::map<std::string, float> m_FloatStats;
    std::vector<int32_t> m_UploadedScores;
    std::vector<std::string> m_OpenedWebPages;
    bool m_StatsRequested = false; // SetAchievement is refused until the stats were received
    int32_t m_StoreCount = 0;
};

// Resets the simulation to an absent platform with nothing recorded.
void kezSteamSimulationReset();
// Switches the simulated platform on or off for later SteamAPI_Init calls.
void kezSteamSimulationEnable(bool available);
kezSteamSimulationState& kezSteamSimulation();
