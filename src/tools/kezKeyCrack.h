// Encryption key crack: the numbers 0 to 63 shuffled over an 8 x 8 grid, clicked in descending order; LOGIN
// then removes the target's encryption key. A wrong click is an error, and on Hard it ends the attempt.
#pragma once

#include <cstdint>

struct kezToolContext;

constexpr int32_t kKeyCrackSize = 8;

struct kezKeyCrack {
    // First index the column, second the row.
    int32_t m_KeyCrackGrid[kKeyCrackSize][kKeyCrackSize] = {};
    // A cleared cell keeps its number on show, so the mark lives beside it (0 can be cleared too).
    int32_t m_KeyCrackCleared[kKeyCrackSize][kKeyCrackSize] = {};
    // 63 down to 0; -1 once every cell is cleared.
    int32_t m_KeyCrackNext = -1;
    int32_t m_KeyCrackFailed = 0;
    float m_KeyCrackTime = 0.0f;
    // Seconds since the start or the last correct click.
    float m_KeyCrackHintTimer = 0.0f;
};

// The game has checked the target (key present, firewall broken). Draws a new grid and opens the window.
void StartKeyCrack(kezKeyCrack& crack, kezToolContext& context);
// Every frame while the tool's mode is on and its window open.
void RunKeyCrack(kezKeyCrack& crack, kezToolContext& context);
// The cell under a window-relative point: false off the grid.
bool KeyCrackCellAt(int32_t localX, int32_t localY, int32_t& column, int32_t& row);
