// Retinal scan bypass: lock the control points 24 down to 0 on a shuffled 5 x 5 grid.
#include "tools/kezRetinalScan.h"

#include "gui/kezTextWindow.h"
#include "persist/kezPlayerProfileManager.h"
#include "system/kezSystem.h"
#include "tools/kezHackCounters.h"
#include "tools/kezToolContext.h"
#include "world/kezGameLevel.h"
#include "world/kezWorldSound.h"

#include <utility>

namespace {

constexpr int32_t kItemLogin = 0;
constexpr int32_t kItemCancel = 2;
constexpr const char* kFailedText = "Retinal scan bypass failed.";
// The hit area sits two cells right of and below the origin of its own arithmetic.
constexpr int32_t kFirstCell = 2;

void DrawPoints(const kezRetinalScan& scan, kezTextWindow& window)
{
    const bool done = scan.m_RetinaNext == -1;
    bool rowCrossed[kRetinaSize] = {};
    bool columnCrossed[kRetinaSize] = {};
    for (int32_t i = 0; i < kRetinaSize; ++i) {
        for (int32_t j = 0; j < kRetinaSize; ++j) {
            const bool locked = scan.m_RetinaLocked[i][j] || done;
            const float grey = locked ? 0.2f : 0.0f;
            window.DrawText(183 + 60 * i, 105 + 30 * j, grey, grey, grey, 1, "%2d", scan.m_RetinaGrid[i][j]);
            rowCrossed[j] = rowCrossed[j] || locked;
            columnCrossed[i] = columnCrossed[i] || locked;
        }
    }
    // Every locked point crosses the window both ways; points sharing a row or a column share its line,
    // which is drawn once.
    for (int32_t j = 0; j < kRetinaSize; ++j)
        if (rowCrossed[j])
            window.DrawLine(75, 110 + 30 * j, 555, 110 + 30 * j, 0.0f, 0.0f, 0.0f, 2.0f);
    for (int32_t i = 0; i < kRetinaSize; ++i)
        if (columnCrossed[i])
            window.DrawLine(195 + 60 * i, 50, 195 + 60 * i, 290, 0.0f, 0.0f, 0.0f, 2.0f);
    // The points still to lock stay readable on top of the mesh.
    for (int32_t i = 0; i < kRetinaSize; ++i) {
        for (int32_t j = 0; j < kRetinaSize; ++j) {
            if (!scan.m_RetinaLocked[i][j] && !done)
                window.DrawText(183 + 60 * i, 105 + 30 * j, 0.98f, 0.64f, 0.07f, 1, "%2d", scan.m_RetinaGrid[i][j]);
        }
    }
    if (scan.m_RetinaFailed == 1)
        window.DrawText(75, 310, 0.9f, 0.0f, 0.0f, 0, "%s", kFailedText);
    else if (done)
        window.DrawText(75, 310, 0.9f, 0.9f, 0.9f, 0, "Retinal scan bypassed. Press LOGIN to proceed.");
    else
        window.DrawText(75, 310, 0.9f, 0.9f, 0.9f, 0, "Next control point to lock: %2d [click on %d]",
                        scan.m_RetinaNext, scan.m_RetinaNext);
}

void ClickPoint(kezRetinalScan& scan, kezToolContext& context, int32_t column, int32_t row)
{
    if (scan.m_RetinaGrid[column][row] == scan.m_RetinaNext) {
        scan.m_RetinaLocked[column][row] = 1;
        scan.m_RetinaNext -= 1;
        return;
    }
    toolReportError(context.m_Status, "%s", kFailedText);
    if (g_Difficulty > 1.0f)
        scan.m_RetinaFailed = 1;
    else
        worldPlaySound("kez-audio/soundfx-voice-error.wav");
}

} // namespace

bool RetinaPointAt(int32_t localX, int32_t localY, int32_t& column, int32_t& row)
{
    // Truncating division: everything left of or above the grid lands in cells 0 or 1, off the grid.
    column = (localX - 45) / 60 - kFirstCell;
    row = (localY - 35) / 30 - kFirstCell;
    return column >= 0 && column < kRetinaSize && row >= 0 && row < kRetinaSize;
}

void StartRetinalScan(kezRetinalScan& scan, kezToolContext& context)
{
    worldPlaySound("kez-audio/soundfx-voice-engaging.wav");
    for (int32_t i = 0; i < kRetinaSize; ++i) {
        for (int32_t j = 0; j < kRetinaSize; ++j) {
            scan.m_RetinaGrid[i][j] = i * kRetinaSize + j;
            scan.m_RetinaLocked[i][j] = 0;
        }
    }
    for (int32_t i = 0; i < kRetinaSize; ++i) {
        for (int32_t j = 0; j < kRetinaSize; ++j) {
            const int32_t otherColumn = sysRandom(kRetinaSize);
            const int32_t otherRow = sysRandom(kRetinaSize);
            std::swap(scan.m_RetinaGrid[i][j], scan.m_RetinaGrid[otherColumn][otherRow]);
        }
    }
    scan.m_RetinaFailed = 0;
    scan.m_RetinaNext = kRetinaSize * kRetinaSize - 1;
    // A press left over from an earlier attempt must not act on this one.
    context.m_Window.WasClicked(kItemLogin);
    context.m_Window.WasClicked(kItemCancel);
    context.m_Window.Toggle();
}

void RunRetinalScan(kezRetinalScan& scan, kezToolContext& context)
{
    kezTextWindow& window = context.m_Window;
    window.Render();
    if (!window.IsOpen())
        return;

    DrawPoints(scan, window);

    int32_t column = 0;
    int32_t row = 0;
    const bool onGrid =
        RetinaPointAt(window.LocalX(context.m_Input.m_X), window.LocalY(context.m_Input.m_Y), column, row);
    if (onGrid) {
        const int32_t b = column + kFirstCell;
        const int32_t c = row + kFirstCell;
        window.DrawBox(60 * b + 55, 30 * c + 44, 60 * b + 96, 30 * c + 57, 1.0f, 1.0f, 1.0f, 0.2f);
    }

    if (context.m_Input.m_Clicked == 1 && onGrid && scan.m_RetinaFailed == 0 && !scan.m_RetinaLocked[column][row])
        ClickPoint(scan, context, column, row);

    // LOGIN is read every frame, so that a press before the bypass is complete is used up and does nothing.
    if (window.WasClicked(kItemLogin) && scan.m_RetinaNext == -1) {
        kezServer& target = context.Target();
        target.m_RetinaScan = 0;
        window.Toggle();
        context.m_Mode = 0;
        if (target.HasAccess(context.Localhost().m_KnownAccessCode[context.m_Target]))
            toolCountAchievement(kAchievementServersHacked);
        toolCountAchievement(kAchievementRetinaScans);
        return;
    }
    if (window.WasClicked(kItemCancel)) {
        window.Toggle();
        context.m_Mode = 0;
    }
}
