// What the game hands a tool each frame: the level, the target, the tool's window, the status line, the
// frame's input and the game mode. Tools read and change the world through it and never see the game.
#pragma once

#include "system/kezFrameInput.h"

#include <cstdint>

class kezGameLevel;
class kezServer;
class kezTextWindow;

struct kezToolContext {
    kezGameLevel& m_Level;
    // The selected server; a valid remote server while an attack tool runs (the game checks it first).
    int32_t m_Target;
    kezTextWindow& m_Window;
    kezTextWindow& m_Status;
    kezFrameInput m_Input;
    // The game mode: a tool that closes itself sets it back to 0.
    int32_t& m_Mode;
    // The localhost's CPU plus that of every bounced server.
    int32_t m_CpuPower;

    kezServer& Localhost() const;
    kezServer& Target() const;
};

// The one way tools refuse: the error voice and "/c2[ERROR] ..." in the status window.
void toolReportError(kezTextWindow& status, const char* format, ...) __attribute__((format(printf, 2, 3)));
