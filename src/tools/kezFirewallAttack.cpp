/*
 * Runs the firewall attack as a grid that empties over a timed run. StartFirewallAttack sets the
 * duration from the target's firewall and the player's CPU power, fills all 400 cells and opens
 * the window. Each frame, RunFirewallAttack counts the time down, works out how many cells should
 * be gone by now, and clears at most one more, chosen at random among those left. It then draws
 * the remaining cells in one fill, with a count. Closing the window by its button or a pending
 * close request ends the mode, and the target's rewards are applied only if every cell was already
 * cleared.
 */
#include "tools/kezFirewallAttack.h"

#include "gui/kezTextWindow.h"
#include "persist/kezPlayerProfileManager.h"
#include "render/kezFrameTime.h"
#include "render/kezRenderMath.h"
#include "system/kezScreen.h"
#include "system/kezSystem.h"
#include "tools/kezHackCounters.h"
#include "tools/kezToolContext.h"
#include "world/kezGameLevel.h"
#include "world/kezWorldSound.h"
#include "world/kezWorldText.h"

#include <SDL.h>

namespace {

constexpr float kCellRed = 0.9f;
// With firewall 5 and CPU 4 the formula gives 5 seconds, which is raised to 10. Firewall 10 with
// CPU 2 gives 40.
constexpr float kMinimumDuration = 10.0f;
constexpr int32_t kCloseButton = 0;

// Bypasses one cell chosen evenly among those left.
void BypassOneCell(kezFirewallAttack& attack)
{
    // The scan is column by column. Because of the short-circuit, pick is decremented only on
    // cells still standing, so pick 0 clears the first remaining cell.
    const int32_t left = kFirewallCellCount - attack.m_FirewallCleared;
    if (left <= 0)
        return;
    int32_t pick = sysRandom(left);
    for (int32_t column = 0; column < kFirewallGridSize; ++column) {
        for (int32_t row = 0; row < kFirewallGridSize; ++row) {
            int32_t& cell = attack.m_FirewallCells[column][row];
            if (cell != 1 || pick-- > 0)
                continue;
            cell = 0;
            ++attack.m_FirewallCleared;
            return;
        }
    }
}

// The due count is 400 × elapsed / duration, truncated: at 5 of 20 seconds it is 100. Clearing is
// capped at one cell per frame, so at a low frame rate the grid can trail this count and finish
// after the timer.
int32_t DueCount(const kezFirewallAttack& attack)
{
    // The negated test also treats a NaN duration as finished.
    if (attack.m_FirewallTimeLeft <= 0.0f || !(attack.m_FirewallDuration > 0.0f))
        return kFirewallCellCount;
    const float elapsed = attack.m_FirewallDuration - attack.m_FirewallTimeLeft;
    const float due = static_cast<float>(kFirewallCellCount) / attack.m_FirewallDuration * elapsed;
    return due >= static_cast<float>(kFirewallCellCount) ? kFirewallCellCount : static_cast<int32_t>(due);
}

// The cells left, each an opaque box from (117 + 20 column, 77 + 10 row) to (134 + 20 column, 84 + 10 row)
// of the window, in one fill call: four hundred separate boxes cost more than the window's picture.
void DrawCells(const kezFirewallAttack& attack, const kezTextWindow& window)
{
    if (!g_Renderer)
        return;
    SDL_Rect cells[kFirewallCellCount];
    int count = 0;
    for (int32_t column = 0; column < kFirewallGridSize; ++column)
        for (int32_t row = 0; row < kFirewallGridSize; ++row)
            if (attack.m_FirewallCells[column][row] == 1)
                cells[count++] = {window.m_X + 117 + 20 * column, window.m_Y + 77 + 10 * row, 18, 8};
    if (count == 0)
        return;
    SDL_SetRenderDrawBlendMode(g_Renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(g_Renderer, kezColourByte(kCellRed), 0, 0, 255);
    SDL_RenderFillRects(g_Renderer, cells, count);
    // The draw state the renderer's primitives leave behind.
    SDL_SetRenderDrawColor(g_Renderer, 255, 255, 255, 255);
}

void Succeed(kezToolContext& context)
{
    kezGameLevel& level = context.m_Level;
    // An index at or below kLocalhost, or beyond the level's servers, gives no reward.
    if (context.m_Target <= kLocalhost || context.m_Target >= level.m_ServerCount)
        return;
    kezServer& target = context.Target();
    kezServer& localhost = context.Localhost();
    if (target.m_Integrity > 0)
        target.m_Integrity -= 1;
    target.m_AccessTimer = kAccessAfterHack;
    // The localhost learns the target's current access code, and HasAccess below is tested against
    // it.
    localhost.m_KnownAccessCode[context.m_Target] = target.m_AccessCode;
    localhost.m_FirewallAttacks = kezAddClamped(localhost.m_FirewallAttacks, 1);
    context.m_Status.PrintLine("Bounce through this server to increase your CPU power.");
    context.m_Status.PrintLine("Double-click on the server to bounce through it.");
    target.AdjustHostility(10.0f + 5.0f * g_Difficulty);
    // A voiceprint, retinal scan or encryption key still bars the way: not hacked yet.
    if (target.HasAccess(localhost.m_KnownAccessCode[context.m_Target]))
        toolCountAchievement(kAchievementServersHacked);
    toolCountAchievement(kAchievementFirewallAttacks);
    localhost.m_Score = kezAddClamped(localhost.m_Score, 100);
}

} // namespace

// Firewall 10 with CPU 2 gives 40 seconds.
float FirewallAttackDuration(int32_t firewall, int32_t cpuPower)
{
    const float seconds = 5.0f * static_cast<float>(firewall) - 5.0f * static_cast<float>(cpuPower);
    return seconds < kMinimumDuration ? kMinimumDuration : seconds;
}

void StartFirewallAttack(kezFirewallAttack& attack, kezToolContext& context)
{
    attack.m_FirewallDuration = FirewallAttackDuration(context.Target().m_Firewall, context.m_CpuPower);
    attack.m_FirewallTimeLeft = attack.m_FirewallDuration;
    for (auto& column : attack.m_FirewallCells)
        for (int32_t& cell : column)
            cell = 1;
    attack.m_FirewallCleared = 0;
    // An Escape pressed during an earlier attack does not close this one at once.
    attack.m_CloseRequested = 0;
    worldPlaySound("kez-audio/soundfx-voice-engaging.wav");
    context.m_Window.Toggle();
}

void RunFirewallAttack(kezFirewallAttack& attack, kezToolContext& context)
{
    kezTextWindow& window = context.m_Window;
    window.Render();
    if (!window.IsOpen())
        return;

    attack.m_FirewallTimeLeft -= g_FrameTime;
    // The clamp keeps elapsed time within the duration, so DueCount reaches exactly 400 when time
    // runs out.
    if (attack.m_FirewallTimeLeft < 0.0f)
        attack.m_FirewallTimeLeft = 0.0f;
    if (attack.m_FirewallCleared < DueCount(attack))
        BypassOneCell(attack);

    DrawCells(attack, window);

    if (attack.m_FirewallCleared >= kFirewallCellCount)
        window.DrawText(115, 50, kCellRed, 0.0f, 0.0f, 0, "Firewall attack completed!");
    else
        window.DrawText(115, 50, kCellRed, 0.0f, 0.0f, 0, "Cells left to bypass: %d",
                        kFirewallCellCount - attack.m_FirewallCleared);

    const bool close = window.WasClicked(kCloseButton) != 0 || attack.m_CloseRequested != 0;
    if (!close)
        return;
    // The request is used up, so it cannot close the next attack.
    attack.m_CloseRequested = 0;
    window.Toggle();
    context.m_Mode = 0;
    // Closing before the grid is empty abandons the attack with no reward.
    if (attack.m_FirewallCleared >= kFirewallCellCount)
        Succeed(context);
}
