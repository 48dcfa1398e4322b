// Retinal scan bypass: the control points 0 to 24 shuffled over a 5 x 5 grid, locked in descending order;
// each locked point crosses the window with a line each way. LOGIN then removes the target's retinal scan.
#pragma once

#include <cstdint>

struct kezToolContext;

constexpr int32_t kRetinaSize = 5;

struct kezRetinalScan {
    // First index the column, second the row.
    int32_t m_RetinaGrid[kRetinaSize][kRetinaSize] = {};
    // A locked point keeps its number on show, so the mark lives beside it (0 can be locked too).
    int32_t m_RetinaLocked[kRetinaSize][kRetinaSize] = {};
    // 24 down to 0; -1 once every point is locked.
    int32_t m_RetinaNext = -1;
    int32_t m_RetinaFailed = 0;
};

// The game has checked the target (scan present, firewall broken). Draws a new grid and opens the window.
void StartRetinalScan(kezRetinalScan& scan, kezToolContext& context);
// Every frame while the tool's mode is on and its window open.
void RunRetinalScan(kezRetinalScan& scan, kezToolContext& context);
// The point under a window-relative position: false off the grid.
bool RetinaPointAt(int32_t localX, int32_t localY, int32_t& column, int32_t& row);
