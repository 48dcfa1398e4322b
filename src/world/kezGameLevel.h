// The world of one level: the mod's level list, the servers, objectives, scripted messages, AI settings
// and the target map's geometry. One instance (the game object) exists for the whole run; each LoadLevel
// replaces its contents in place.
#pragma once

#include "render/kezImage.h"
#include "world/kezMessage.h"
#include "world/kezObjective.h"
#include "world/kezServer.h"
#include "world/kezWorldLimits.h"

class kezTextWindow;

class kezGameLevel {
public:
    kezGameLevel() = default;
    ~kezGameLevel();
    kezGameLevel(const kezGameLevel&) = delete;
    kezGameLevel& operator=(const kezGameLevel&) = delete;

    // Makes a mod current: its level list and its DNS table. An unreadable mod file changes nothing.
    void SetGameMod(const char* name, int32_t openWorld);
    // Replaces the world with level levelIndex of the current mod.
    void LoadLevel(int32_t levelIndex);
    // Empties the level's counters (servers, objectives, messages) and its clock.
    void ResetLevel();
    // One frame of objectives and message triggers; dt in seconds.
    void Update(kezTextWindow& objectivesWindow, kezTextWindow& statusWindow, float dt);

    // The last server of that exact name, or -1 with an error line.
    int32_t GetServerIndex(const char* name) const;
    // The last DNS entry of that exact name (an index into g_DnsTable), or -1 with an error line.
    int32_t GetServerDNSIndex(const char* name) const;
    bool AllObjectivesDone() const;
    bool AnyObjectiveFailed() const;
    // Seconds left of the first time limit, -1 when the level has none.
    float FirstTimeLimit() const;
    // "kez-gamemods/<mod>/<level>/<fileName>" in a shared buffer, overwritten by the next call.
    const char* LevelPath(const char* fileName) const;
    // How far the map may scroll each way when it is wider than the screen.
    float MapScrollRange() const;

    int32_t m_DataChecksum = 0;
    int32_t m_Flawless = 0;
    int32_t m_AllDiscovered = 0;
    float m_CompletionTime = 0.0f;
    float m_LevelTime = 0.0f;
    int32_t m_NewMessage = 0;
    kezImage m_TargetMapImage[2];
    char m_ModName[kTextSize] = {};
    char m_ModTitle[kTextSize] = {};
    char m_LevelName[kMaxLevels][kTextSize] = {};
    char m_LevelTitle[kMaxLevels][kTextSize] = {};
    int32_t m_LevelCount = 0;
    int32_t m_CurrentLevel = 0;
    int32_t m_OpenWorld = 0;
    kezServer m_Servers[kMaxServers];
    int32_t m_ServerCount = 0;
    int32_t m_LocalhostIndex = 0;
    kezObjective m_Objectives[kMaxObjectives];
    int32_t m_ObjectiveCount = 0;
    kezMessage m_Messages[kMaxMessages];
    int32_t m_MessageCount = 0;
    int32_t m_ReceivedMessages[kMaxMessages] = {};
    int32_t m_ReceivedCount = 0;
    int32_t m_LastReceived = -1;
    int32_t m_AISetting_AIAttackTarget = -1;
    int32_t m_AISetting_MoneyDest = -1;
    int32_t m_AISetting_MoneySpend = 0;
    int32_t m_AISetting_Deathmatch = 0;
    int32_t m_MapWidth = 0;
    int32_t m_MapHeight = 0;
    int32_t m_LevelCompleted = 0;
    int32_t m_AdvanceRequest = 0;

private:
    // Loader steps (kezLevelLoader.cpp).
    bool LoadServerList(const char* levelName, float mapScale, float checkX[], float checkY[]);
    bool LoadServer(const char* levelName, kezServer& server, int32_t index, float mapScale, float& checkX,
                    float& checkY);
    void LoadServerFiles(const char* levelName, kezServer& server);
    bool LoadObjectives(const char* levelName);
    void LoadMessages(const char* levelName);
    void CheckMapLayout(const char* levelName, const float checkX[], const float checkY[]);
    int32_t LoadAISettings(const char* levelName);
    void PlaceFlagFile();
    void ReleaseCameraView(kezServer& server);

    // Trigger steps (kezLevelScript.cpp).
    void UpdateObjective(kezObjective& objective, float dt);
    bool MessageConditionMet(const kezMessage& message, int32_t condition);
    void DeliverMessage(int32_t index);
    bool ServerHasAccess(int32_t index) const;
};

// The loader's copies of the level's AI settings, read by the AI and the hardware window.
extern int32_t g_AISetting_AIAttackTarget;
extern int32_t g_AISetting_MoneyDest;
extern int32_t g_AISetting_MoneySpend;
extern int32_t g_AISetting_Deathmatch;
// 1 once a level loaded whose server labels don't overlap; only reported in the log.
extern int32_t g_DetailedServerInfo;
// Copy of the level clock for the open-world scoreboard.
extern float g_LevelTime;
