// Encryption key crack: find and click the numbers 63 down to 0 on a shuffled 8 x 8 grid.
#include "tools/kezKeyCrack.h"

#include "gui/kezTextWindow.h"
#include "persist/kezPlayerProfileManager.h"
#include "render/kezFrameTime.h"
#include "system/kezSystem.h"
#include "tools/kezHackCounters.h"
#include "tools/kezToolContext.h"
#include "world/kezGameLevel.h"
#include "world/kezWorldSound.h"

#include <utility>

namespace {

// Item indices of the window's LOGIN and CANCEL buttons, the ones polled through WasClicked.
constexpr int32_t kItemLogin = 0;
constexpr int32_t kItemCancel = 2;
constexpr const char* kFailedText = "Encryption key crack failed.";

// Division rounding down, so that points just left of or above the grid stay off it.
int32_t FloorDiv(int32_t value, int32_t divisor)
{
    // C++ division truncates toward zero, so -1 / 60 is 0. The next line subtracts one when the
    // remainder is non-zero and the value is negative: FloorDiv(-1, 60) is -1. A pointer at local
    // x 74 therefore falls in column -1, off the grid, and not in column 0.
    const int32_t quotient = value / divisor;
    return (value % divisor != 0 && value < 0) ? quotient - 1 : quotient;
}

// Marks a cell: the hover box, and the brighter hint box.
void DrawCellBox(kezTextWindow& window, int32_t column, int32_t row, float alpha)
{
    // The box sits just inside the 60 x 30 hit cell that KeyCrackCellAt measures from (75, 60).
    // Column 2, row 1 gives the box (197, 92) to (254, 120).
    window.DrawBox(77 + 60 * column, 62 + 30 * row, 134 + 60 * column, 90 + 30 * row, 1.0f, 1.0f, 1.0f, alpha);
}

// The cell holding the wanted number, while it is still to be cleared.
bool FindWanted(const kezKeyCrack& crack, int32_t& column, int32_t& row)
{
    // Returns false once every cell is cleared (-1), so no hint box is drawn after the last click.
    if (crack.m_KeyCrackNext < 0)
        return false;
    for (int32_t c = 0; c < kKeyCrackSize; ++c) {
        for (int32_t r = 0; r < kKeyCrackSize; ++r) {
            // The grid is a permutation of 0 to 63, so at most one cell holds the wanted number.
            // The scan runs column by column.
            if (crack.m_KeyCrackGrid[c][r] == crack.m_KeyCrackNext && !crack.m_KeyCrackCleared[c][r]) {
                column = c;
                row = r;
                return true;
            }
        }
    }
    return false;
}

void DrawGrid(kezKeyCrack& crack, kezTextWindow& window)
{
    // Once the crack is complete, every number turns the same dim grey as a cleared cell.
    const bool done = crack.m_KeyCrackNext == -1;
    for (int32_t c = 0; c < kKeyCrackSize; ++c) {
        for (int32_t r = 0; r < kKeyCrackSize; ++r) {
            if (crack.m_KeyCrackCleared[c][r] || done)
                window.DrawText(93 + 60 * c, 70 + 30 * r, 0.2f, 0.2f, 0.2f, 1, "%2d", crack.m_KeyCrackGrid[c][r]);
            else
                window.DrawText(93 + 60 * c, 70 + 30 * r, 0.8f, 0.0f, 0.0f, 1, "%2d", crack.m_KeyCrackGrid[c][r]);
        }
    }
    // The failure text wins over the done text. The status line always sits at y 310.
    if (crack.m_KeyCrackFailed == 1)
        window.DrawText(75, 310, 0.9f, 0.0f, 0.0f, 0, "%s", kFailedText);
    else if (done)
        window.DrawText(75, 310, 0.9f, 0.9f, 0.9f, 0, "Key decrypted. Press LOGIN to proceed.");
    else
        window.DrawText(75, 310, 0.9f, 0.9f, 0.9f, 0, "Next cell to clear: %2d [0x%2X]", crack.m_KeyCrackNext,
                        static_cast<unsigned>(crack.m_KeyCrackNext));
}

void ClickCell(kezKeyCrack& crack, kezToolContext& context, int32_t column, int32_t row)
{
    // A right click clears the cell and lowers the target by one. Clearing 0 sets next to -1,
    // which completes the crack. The hint timer restarts, so the hint box vanishes until the delay
    // passes again.
    if (crack.m_KeyCrackGrid[column][row] == crack.m_KeyCrackNext) {
        crack.m_KeyCrackCleared[column][row] = 1;
        crack.m_KeyCrackNext -= 1;
        crack.m_KeyCrackHintTimer = 0.0f;
        return;
    }
    // A wrong click with difficulty above 1 marks the attempt failed, which blocks all further
    // clicks in RunKeyCrack. Otherwise only an error sound plays and the player may go on. In both
    // cases the failure is reported on the status window.
    if (g_Difficulty > 1.0f)
        crack.m_KeyCrackFailed = 1;
    else
        worldPlaySound("kez-audio/soundfx-voice-error.wav");
    toolReportError(context.m_Status, "%s", kFailedText);
}

} // namespace

bool KeyCrackCellAt(int32_t localX, int32_t localY, int32_t& column, int32_t& row)
{
    // The grid origin is window-local (75, 60), with cells 60 wide and 30 high. Local (200, 100)
    // gives column FloorDiv(125, 60) = 2 and row FloorDiv(40, 30) = 1.
    column = FloorDiv(localX - 75, 60);
    row = FloorDiv(localY - 60, 30);
    return column >= 0 && column < kKeyCrackSize && row >= 0 && row < kKeyCrackSize;
}

void StartKeyCrack(kezKeyCrack& crack, kezToolContext& context)
{
    worldPlaySound("kez-audio/soundfx-voice-engaging.wav");
    for (int32_t c = 0; c < kKeyCrackSize; ++c) {
        for (int32_t r = 0; r < kKeyCrackSize; ++r) {
            // Fills 0 to 63 column by column, so each number appears once before the shuffle.
            crack.m_KeyCrackGrid[c][r] = c * kKeyCrackSize + r;
            crack.m_KeyCrackCleared[c][r] = 0;
        }
    }
    for (int32_t c = 0; c < kKeyCrackSize; ++c) {
        for (int32_t r = 0; r < kKeyCrackSize; ++r) {
            // Each cell swaps with a cell picked by sysRandom. Swapping keeps the grid a
            // permutation whichever cells are picked.
            const int32_t otherColumn = sysRandom(kKeyCrackSize);
            const int32_t otherRow = sysRandom(kKeyCrackSize);
            std::swap(crack.m_KeyCrackGrid[c][r], crack.m_KeyCrackGrid[otherColumn][otherRow]);
        }
    }
    // The count starts at the highest number, 8 * 8 - 1 = 63.
    crack.m_KeyCrackNext = kKeyCrackSize * kKeyCrackSize - 1;
    crack.m_KeyCrackFailed = 0;
    crack.m_KeyCrackTime = 0.0f;
    crack.m_KeyCrackHintTimer = 0.0f;
    // A press left over from an earlier attempt must not act on this one.
    context.m_Window.WasClicked(kItemLogin);
    context.m_Window.WasClicked(kItemCancel);
    // Toggle comes last, after the grid and counters are ready.
    context.m_Window.Toggle();
}

void RunKeyCrack(kezKeyCrack& crack, kezToolContext& context)
{
    kezTextWindow& window = context.m_Window;
    window.Render();
    // While the window is closed, the timers do not advance and no clicks are taken.
    if (!window.IsOpen())
        return;

    crack.m_KeyCrackTime += g_FrameTime;
    // The hint timer keeps growing until a correct click resets it.
    crack.m_KeyCrackHintTimer += g_FrameTime;
    DrawGrid(crack, window);

    int32_t column = 0;
    int32_t row = 0;
    const bool onGrid =
        KeyCrackCellAt(window.LocalX(context.m_Input.m_X), window.LocalY(context.m_Input.m_Y), column, row);
    if (onGrid)
        DrawCellBox(window, column, row, 0.2f);
    int32_t hintColumn = 0;
    int32_t hintRow = 0;
    // The hint appears after 3 * g_Difficulty + 4 seconds without progress. Difficulty 1 gives 7
    // seconds and difficulty 2 gives 10.
    if (crack.m_KeyCrackHintTimer > 3.0f * g_Difficulty + 4.0f && FindWanted(crack, hintColumn, hintRow))
        DrawCellBox(window, hintColumn, hintRow, 0.5f);
    window.DrawText(20, 60, 0.9f, 0.0f, 0.0f, 2, "%s", utilFormatTime(crack.m_KeyCrackTime));

    // Clicks are ignored after a failure and on cleared cells, so a cleared cell can never count
    // as a wrong click.
    if (context.m_Input.m_Clicked == 1 && onGrid && crack.m_KeyCrackFailed == 0 &&
        !crack.m_KeyCrackCleared[column][row])
        ClickCell(crack, context, column, row);

    // LOGIN is read every frame, so that a press before the key is decrypted is used up and does nothing.
    if (window.WasClicked(kItemLogin) && crack.m_KeyCrackNext == -1) {
        // Removes the target's encryption key. The servers-hacked count rises only if the known
        // access code now grants access, meaning the key was the last barrier left.
        kezServer& target = context.Target();
        target.m_EncryptionKey = 0;
        window.Toggle();
        context.m_Mode = 0;
        if (target.HasAccess(context.Localhost().m_KnownAccessCode[context.m_Target]))
            toolCountAchievement(kAchievementServersHacked);
        toolCountAchievement(kAchievementEncryptionKeys);
        return;
    }
    // Cancel leaves the target untouched. The grid stays as it is until the next StartKeyCrack
    // draws a fresh one.
    if (window.WasClicked(kItemCancel)) {
        window.Toggle();
        context.m_Mode = 0;
    }
}
