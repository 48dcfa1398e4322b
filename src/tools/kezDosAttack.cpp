// Denial of service: match four bandwidths, then hold while the attack runs.
#include "tools/kezDosAttack.h"

#include "gui/kezTextWindow.h"
#include "persist/kezPlayerProfileManager.h"
#include "render/kezFrameTime.h"
#include "system/kezSystem.h"
#include "tools/kezHackCounters.h"
#include "tools/kezToolContext.h"
#include "world/kezGameLevel.h"
#include "world/kezWorldSound.h"

#include <cstdlib>

namespace {

// Window item 0 is the cancel button; StartDos polls it once to clear an old press, and RunDos
// polls it every frame.
constexpr int32_t kItemCancel = 0;
// Start positions are drawn from 0..299, and the same 300 is passed as each slider's range.
constexpr int32_t kKnobRange = 300;
// A knob within 19 of its need is pulled onto it each frame. With a need of 150, a knob at 133
// becomes 150, but one at 130 stays, because 20 is not below 20.
constexpr int32_t kSnapDistance = 20;
// Needs run from 100 to 298, which is 100 plus a sum of two draws of 0..99.
constexpr int32_t kNeedLow = 100;
constexpr int32_t kNeedHigh = 298;
// The gap of 30 is wider than the snap distance, so a freshly placed knob is never pulled onto its
// need before the player moves it.
constexpr int32_t kNeedGap = 30;
constexpr int32_t kGraphTop = 70;
constexpr int32_t kBandwidthLimit = 1024;
// At 30 units a second, the run to kDosProgressEnd (330) lasts 11 seconds.
constexpr float kProgressPerSecond = 30.0f;

// Ways two draws below 100 add up to sum (0..198).
int32_t SumWays(int32_t sum)
{
    // The weights form a triangle: sum 0 gives 1, 99 gives 100, 100 gives 99 and 198 gives 1. All
    // 199 weights add up to 10000.
    return sum <= 99 ? sum + 1 : 199 - sum;
}

// With a knob at 150, needs 121..179 are refused: 59 values.
bool NeedAllowed(int32_t need, int32_t knob)
{
    return abs(need - knob) >= kNeedGap;
}

// Firewall and integrity each drop by one but stop at 0. The charge is emptied, the window is
// toggled shut, and hostility rises with difficulty, so difficulty 2 adds 25.
void Succeed(kezDosAttack& dos, kezToolContext& context)
{
    kezServer& target = context.Target();
    kezServer& localhost = context.Localhost();
    target.m_Integrity = target.m_Integrity > 0 ? target.m_Integrity - 1 : 0;
    target.m_Firewall = target.m_Firewall > 0 ? target.m_Firewall - 1 : 0;
    localhost.m_DosCharge = 0.0f;
    localhost.m_DosAttacks += 1;
    context.m_Mode = 0;
    context.m_Window.Toggle();
    dos.m_DosRunning = 0;
    worldPlaySound("kez-audio/soundfx-voice-complete.wav");
    target.AdjustHostility(15.0f + 5.0f * g_Difficulty);
    toolCountAchievement(kAchievementDosAttacks);
    localhost.m_Score += 200;
}

// Column i is a grey line at x = 111 + i, from y = 134 minus its height down to 134. A height of
// 50 spans 84..134.
void DrawGraph(const kezDosAttack& dos, kezTextWindow& window)
{
    for (int32_t i = 0; i < kDosGraphWidth; ++i)
        window.DrawLine(111 + i, 134 - dos.m_DosGraph[i], 111 + i, 134, 0.2f, 0.2f, 0.2f, 1.0f);
    if (dos.m_DosRunning != 1)
        return;
    // The graph turns red from the left as the attack runs.
    for (int32_t i = 0; i < kDosGraphWidth && static_cast<float>(i) < dos.m_DosProgress; ++i)
        window.DrawLine(111 + i, 134 - dos.m_DosGraph[i], 111 + i, 134, 0.9f, 0.0f, 0.0f, 1.0f);
}

// The bandwidth rows; returns whether all four knobs sit on their needs, and their sum.
bool DrawRows(const kezDosAttack& dos, kezTextWindow& window, int32_t& sum)
{
    // The positions are read after RunDos has snapped them, so an exact match is reachable by
    // dragging close enough.
    bool allMatched = true;
    sum = 0;
    for (int32_t k = 0; k < kDosKnobCount; ++k) {
        const int32_t value = window.m_SliderPos[kDosFirstSlider + k];
        const int32_t y = 178 + 30 * k;
        if (value == dos.m_DosNeeded[k]) {
            window.DrawText(430, y, 0.9f, 0.0f, 0.0f, 2, "MATCHED! (%3d kbps)", value);
        } else {
            window.DrawText(430, y, 0.8f, 0.8f, 0.8f, 2, "%3d kbps", value);
            window.DrawText(490, y, 0.9f, 0.0f, 0.0f, 2, "|Needed: %d kbps", dos.m_DosNeeded[k]);
            allMatched = false;
        }
        sum += value;
    }
    return allMatched;
}

// The countdown truncates both values: progress 100.4 shows 330 - 100 = 230.
void DrawStatus(const kezDosAttack& dos, kezTextWindow& window, int32_t sum)
{
    if (dos.m_DosRunning == 1) {
        window.DrawText(430, 125, 0.9f, 0.0f, 0.0f, 2, "Please hold...");
        window.DrawText(430, 145, 0.9f, 0.0f, 0.0f, 2, "Running attack ... %3d",
                        static_cast<int32_t>(kDosProgressEnd) - static_cast<int32_t>(dos.m_DosProgress));
        return;
    }
    window.DrawText(430, 125, 0.8f, 0.8f, 0.8f, 2, "Status: Setting BW");
    // Only shown: an over-wide setting still runs once it matches.
    if (sum > kBandwidthLimit)
        window.DrawText(430, 145, 0.9f, 0.0f, 0.0f, 2, "Bandwidth exceeded!");
    else
        window.DrawText(430, 145, 0.8f, 0.8f, 0.8f, 2, "Total bw used: %4d kbps", sum);
}

} // namespace

// The first pass adds up the weights of the allowed needs. The second draws pick from 0..total-1
// and subtracts weights until pick goes negative. For knob 0 every need is allowed and total is
// 10000; pick 0 returns 100, because weight 1 takes it to -1.
int32_t DosDrawNeed(int32_t knob)
{
    int32_t total = 0;
    for (int32_t need = kNeedLow; need <= kNeedHigh; ++need)
        if (NeedAllowed(need, knob))
            total += SumWays(need - kNeedLow);
    int32_t pick = sysRandom(total);
    for (int32_t need = kNeedLow; need <= kNeedHigh; ++need) {
        if (!NeedAllowed(need, knob))
            continue;
        pick -= SumWays(need - kNeedLow);
        if (pick < 0)
            return need;
    }
    return kNeedHigh; // not reached: the knob rules out at most 59 of the 199 values
}

void StartDos(kezDosAttack& dos, kezToolContext& context)
{
    kezTextWindow& window = context.m_Window;
    for (int32_t k = 0; k < kDosKnobCount; ++k) {
        const int32_t knob = sysRandom(kKnobRange);
        window.SetSlider(kDosFirstSlider + k, kKnobRange, knob);
        dos.m_DosNeeded[k] = DosDrawNeed(knob);
    }
    // The graph is a random walk: it starts at 40..69, moves one up or down per column, and is
    // capped at 70 from above.
    dos.m_DosGraph[0] = sysRandom(30) + 40;
    for (int32_t i = 1; i < kDosGraphWidth; ++i) {
        const int32_t next = dos.m_DosGraph[i - 1] + (sysRandom(2) == 0 ? 1 : -1);
        dos.m_DosGraph[i] = next > kGraphTop ? kGraphTop : next;
    }
    dos.m_DosProgress = 0.0f;
    dos.m_DosRunning = 0;
    worldPlaySound("kez-audio/soundfx-voice-engaging.wav");
    // A press left over from an earlier attempt must not act on this one.
    window.WasClicked(kItemCancel);
    // The needs and graph are ready before the window opens, so its first frame shows this
    // attempt.
    window.Toggle();
}

void RunDos(kezDosAttack& dos, kezToolContext& context)
{
    kezTextWindow& window = context.m_Window;
    window.Render();
    // A closed window gets no snapping, progress or drawing.
    if (!window.IsOpen())
        return;

    for (int32_t k = 0; k < kDosKnobCount; ++k) {
        int32_t& knob = window.m_SliderPos[kDosFirstSlider + k];
        if (abs(knob - dos.m_DosNeeded[k]) < kSnapDistance)
            knob = dos.m_DosNeeded[k];
    }
    if (dos.m_DosRunning == 1) {
        dos.m_DosProgress += kProgressPerSecond * g_FrameTime;
        if (dos.m_DosProgress > kDosProgressEnd)
            dos.m_DosProgress = kDosProgressEnd;
    }

    DrawGraph(dos, window);
    int32_t sum = 0;
    // DrawRows is called before the running test, so the rows are drawn every frame. The running
    // test stops the hold sound from replaying once the run has begun.
    if (DrawRows(dos, window, sum) && dos.m_DosRunning != 1) {
        worldPlaySound("kez-audio/kez-audiofx-please-hold.wav");
        dos.m_DosRunning = 1;
    }
    DrawStatus(dos, window, sum);

    // Success is checked before cancel, so in a frame where the run finishes, a cancel click goes
    // unread.
    if (dos.m_DosProgress >= kDosProgressEnd) {
        Succeed(dos, context);
        return;
    }
    // Cancelling leaves m_DosRunning and m_DosProgress as they are; StartDos resets both on the
    // next attempt.
    if (window.WasClicked(kItemCancel)) {
        context.m_Mode = 0;
        window.Toggle();
    }
}
