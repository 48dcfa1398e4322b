/*
 * Keeps the level object's non-loading duties: freeing camera pictures, emptying the per-level
 * counters, name lookups in the servers and the DNS table, objective queries, building paths
 * inside the current level folder and the map's scroll range. It also defines the globals through
 * which the loader publishes AI settings, the label check and the clock.
 */
#include "world/kezGameLevel.h"

#include "system/kezScreen.h"
#include "system/kezSystem.h"
#include "world/kezDns.h"

#include <cstdio>
#include <cstring>

int32_t g_AISetting_AIAttackTarget = -1;
int32_t g_AISetting_MoneyDest = -1;
int32_t g_AISetting_MoneySpend = 0;
int32_t g_AISetting_Deathmatch = 0;
int32_t g_DetailedServerInfo = 0;
float g_LevelTime = 0.0f;

kezGameLevel::~kezGameLevel()
{
    // Runs over every server slot, not just the loaded ones, so each camera picture left from any
    // level is freed.
    for (kezServer& server : m_Servers)
        ReleaseCameraView(server);
}

void kezGameLevel::ReleaseCameraView(kezServer& server)
{
    // Nulling lets the loader call this before each new picture and the destructor call it again
    // without a double delete.
    delete server.m_CameraViewImage;
    server.m_CameraViewImage = nullptr;
}

void kezGameLevel::ResetLevel()
{
    m_ServerCount = 0;
    m_ObjectiveCount = 0;
    m_MessageCount = 0;
    m_ReceivedCount = 0;
    m_LastReceived = -1;
    m_LevelTime = 0.0f;
    m_NewMessage = 0;
    m_LevelCompleted = 0;
    m_AdvanceRequest = 0;
    m_LocalhostIndex = kLocalhost;
}

int32_t kezGameLevel::GetServerIndex(const char* name) const
{
    // Searches from the end, so with duplicate names the later server wins.
    for (int32_t i = m_ServerCount - 1; i >= 0; --i)
        if (strcmp(m_Servers[i].m_Name, name) == 0)
            return i;
    sysLog("kezGameLevel::GetServerIndex(%s) - ERROR. Server not found.", name);
    return -1;
}

int32_t kezGameLevel::GetServerDNSIndex(const char* name) const
{
    for (int32_t i = g_DnsCount - 1; i >= 0; --i)
        if (strcmp(g_DnsTable[i].m_Name, name) == 0)
            return i;
    sysLog("kezGameLevel::GetServerDNSIndex(%s) - ERROR. Server not found.", name);
    return -1;
}

bool kezGameLevel::AllObjectivesDone() const
{
    // Any status other than pending or failed counts as done; a level with no objectives is done
    // at once.
    for (int32_t i = 0; i < m_ObjectiveCount; ++i)
        if (m_Objectives[i].m_Status == kObjectivePending || m_Objectives[i].m_Status == kObjectiveFailed)
            return false;
    return true;
}

bool kezGameLevel::AnyObjectiveFailed() const
{
    for (int32_t i = 0; i < m_ObjectiveCount; ++i)
        if (m_Objectives[i].m_Status == kObjectiveFailed)
            return true;
    return false;
}

float kezGameLevel::FirstTimeLimit() const
{
    for (int32_t i = 0; i < m_ObjectiveCount; ++i)
        if (m_Objectives[i].m_Type == 1)
            return m_Objectives[i].m_Value;
    return -1.0f;
}

const char* kezGameLevel::LevelPath(const char* fileName) const
{
    static char s_Path[kTextSize * 3];
    // An out-of-range current level falls back to level 0, so the name index stays inside the
    // array.
    const int32_t level = (m_CurrentLevel >= 0 && m_CurrentLevel < kMaxLevels) ? m_CurrentLevel : 0;
    snprintf(s_Path, sizeof s_Path, "kez-gamemods/%s/%s/%s", m_ModName, m_LevelName[level], fileName);
    return s_Path;
}

float kezGameLevel::MapScrollRange() const
{
    // Divides in integers before converting: a 1500-wide map on a 1024-wide screen gives 476/2 =
    // 238. A map narrower than the screen gives a negative range.
    return static_cast<float>((m_MapWidth - g_ScreenWidth) / 2);
}
