// The game object: the level's world plus the in-game state (selection, bounced link, trace countdown,
// the open tool) and the game's windows. One instance, g_Game, lives for the whole run.
#pragma once

#include "gui/kezTextWindow.h"
#include "render/kezImage.h"
#include "world/kezGameLevel.h"
#include "world/kezWorldLimits.h"

#include <cstdint>

class kezGame : public kezGameLevel {
public:
    kezGame() = default;

    // Level intro screen: 0 draw (building it on the first call), -1 show the briefing whole, 1 close.
    int32_t LevelIntro(int32_t mode);
    // Mission-end screen: 0 draw (building it on the first call), 1 close.
    int32_t MissionEnd(int32_t mode);

    int32_t m_SelectedTarget = -1;
    int32_t m_Mode = 0;
    float m_PlayTime = 0.0f;
    float m_TraceDelay = 0.0f;
    int32_t m_BounceLink[kMaxBounceLink] = {};
    int32_t m_BounceCount = 0;
    int32_t m_LevelOutcome = 0;

    // Hints, warnings and errors; the objectives list with its status marks; the AI chat ticker.
    kezTextWindow m_WindowStatus;
    kezTextWindow m_WindowObjectives;
    kezTextWindow m_WindowTicker;

    // Level intro and mission end.
    kezTextWindow m_WindowLevelIntro;
    kezImage m_LevelScreenshotImage;
    int32_t m_InfoScreenBuilt = 0;
};

extern kezGame g_Game;
