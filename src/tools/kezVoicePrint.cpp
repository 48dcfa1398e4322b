// Voiceprint bypass: shape the player's curve onto the recorded voice with three sliders.
#include "tools/kezVoicePrint.h"

#include "gui/kezTextWindow.h"
#include "render/kezFrameTime.h"
#include "system/kezSystem.h"
#include "tools/kezHackCounters.h"
#include "tools/kezToolContext.h"
#include "world/kezGameLevel.h"
#include "world/kezWorldSound.h"

#include <cstdlib>

namespace {

constexpr int32_t kItemLogin = 0;
constexpr int32_t kItemCancel = 2;
// Each slider runs 0..300: the speed knob is three times the rate, and the width knob is ten times
// the width.
constexpr int32_t kKnobRange = 300;
// A knob closer than this to its exact position jumps onto it.
constexpr int32_t kSnapDistance = 20;
// The player's curve points are clamped to 0..60 before they are drawn or compared.
constexpr int32_t kCurveMax = 60;
constexpr int32_t kGraphLeft = 110;
constexpr int32_t kEnvelopeMiddle = 95;
constexpr int32_t kCurveBase = 135;
constexpr float kSweepEnd = 300.0f;

// Width holds the raw knob value in tenths of the server's width. Rate and shift are already
// converted by VoiceRate and VoiceShift.
struct kezVoiceKnobs {
    int32_t m_Rate;
    int32_t m_Width;
    int32_t m_Shift;
};

kezVoiceKnobs ReadKnobs(const kezTextWindow& window)
{
    return {VoiceRate(window.m_SliderPos[kVoiceSliderSpeed]), window.m_SliderPos[kVoiceSliderWidth],
            VoiceShift(window.m_SliderPos[kVoiceSliderShift])};
}

// Compares in knob units. For example, rate 55 (knob 165) against a server speed of 50 (knob 150)
// differs by 15, which is under 20, so the speed knob jumps to 150.
void Snap(kezTextWindow& window, const kezVoiceKnobs& knobs, const kezServer& target)
{
    if (abs(3 * knobs.m_Rate - 3 * target.m_VoiceSpeed) < kSnapDistance)
        window.m_SliderPos[kVoiceSliderSpeed] = 3 * target.m_VoiceSpeed;
    if (abs(knobs.m_Width - 10 * target.m_VoiceWidth) < kSnapDistance)
        window.m_SliderPos[kVoiceSliderWidth] = 10 * target.m_VoiceWidth;
    const int32_t shiftKnob = VoiceShiftKnobFor(target.m_VoiceShift);
    if (abs(shiftKnob - window.m_SliderPos[kVoiceSliderShift]) < kSnapDistance)
        window.m_SliderPos[kVoiceSliderShift] = shiftKnob;
}

// The recorded voice as a grey band, each sample blended into the next over 30 columns.
void DrawEnvelope(kezTextWindow& window, const kezServer& target)
{
    // k runs 0..9 and reads samples k and k+1, so samples 0..10 are used. At r = 0 the half-height
    // is s[k]/2. With s[k]=40, s[k+1]=20 and r=15, h = (600+300)/60 = 15, drawn from 80 to 110.
    for (int32_t x = 0; x < 300; ++x) {
        const int32_t k = x / 30;
        const int32_t r = x % 30;
        const int32_t h = ((30 - r) * target.m_VoiceSamples[k] + r * target.m_VoiceSamples[k + 1]) / 60;
        window.DrawLine(kGraphLeft + x, kEnvelopeMiddle - h, kGraphLeft + x, kEnvelopeMiddle + h, 0.2f, 0.2f, 0.2f,
                        1.0f);
    }
}

// Draws the segments between neighbouring points first, then a short thick mark at each point so
// the dots sit on top of the lines.
void DrawCurve(kezTextWindow& window, const int32_t* heights, int32_t left, int32_t step, const float line[3],
               const float dot[3])
{
    for (int32_t i = 0; i + 1 < kVoiceSampleCount; ++i)
        window.DrawLine(left + i * step, kCurveBase - heights[i], left + (i + 1) * step, kCurveBase - heights[i + 1],
                        line[0], line[1], line[2], 2.0f);
    for (int32_t i = 0; i < kVoiceSampleCount; ++i) {
        const int32_t x = left + i * step;
        window.DrawLine(x, kCurveBase + 1 - heights[i], x, kCurveBase - 1 - heights[i], dot[0], dot[1], dot[2], 3.0f);
    }
}

// Each scan line advances by its own speed times the frame time. Rate equal to m_VoiceSpeed keeps
// the red line on the white one.
void Sweep(kezVoicePrint& tool, kezTextWindow& window, const kezServer& target, int32_t rate)
{
    tool.m_VoiceSweepTarget += static_cast<float>(target.m_VoiceSpeed) * g_FrameTime;
    tool.m_VoiceSweepPlayer += static_cast<float>(rate) * g_FrameTime;
    // Both restart together, so a matched pair runs in step.
    if (tool.m_VoiceSweepTarget >= kSweepEnd || tool.m_VoiceSweepPlayer >= kSweepEnd) {
        tool.m_VoiceSweepTarget = 0.0f;
        tool.m_VoiceSweepPlayer = 0.0f;
    }
    const int32_t targetX = kGraphLeft + static_cast<int32_t>(tool.m_VoiceSweepTarget);
    const int32_t playerX = kGraphLeft + static_cast<int32_t>(tool.m_VoiceSweepPlayer);
    window.DrawLine(targetX, kCurveBase, targetX, 65, 0.9f, 0.9f, 0.9f, 1.0f);
    window.DrawLine(playerX, kCurveBase, playerX, 65, 0.9f, 0.0f, 0.0f, 1.0f);
}

// Login succeeds only when all of these hold: the rate matches, the width knob equals ten times
// the server's width, and the first curve point equals the first sample.
void Login(kezTextWindow& window, kezToolContext& context, const kezVoicePrint& tool, const kezVoiceKnobs& knobs)
{
    kezServer& target = context.Target();
    // Only the first point of the curve is compared; the third match line looks at all eleven.
    const bool accepted = knobs.m_Rate == target.m_VoiceSpeed && knobs.m_Width == 10 * target.m_VoiceWidth &&
                          tool.m_VoiceCurve[0] == target.m_VoiceSamples[0];
    if (!accepted) {
        worldPlaySound("kez-audio/soundfx-voice-access-denied.wav");
        return;
    }
    worldPlaySound("kez-audio/soundfx-voice-accepted.wav");
    // Mode 0 plus Toggle closes the tool. Clearing m_VoicePrint removes this defence from the
    // target.
    context.m_Mode = 0;
    window.Toggle();
    target.m_VoicePrint = 0;
    kezServer& localhost = context.Localhost();
    // The servers-hacked counter only rises if the localhost's known code for this target already
    // passes HasAccess. The voiceprint counter and the 300 points are awarded on every accepted
    // login.
    if (target.HasAccess(localhost.m_KnownAccessCode[context.m_Target]))
        toolCountAchievement(kAchievementServersHacked);
    toolCountAchievement(kAchievementVoicePrints);
    localhost.m_Score += 300;
}

} // namespace

int32_t VoiceRate(int32_t speedKnob)
{
    // Integer division: knobs 0..2 give rate 0, which RunVoicePrint then raises to 1.
    return speedKnob / 3;
}

int32_t VoiceShift(int32_t shiftKnob)
{
    // Knob 0 gives -60, knob 150 gives 0 and knob 300 gives 60. Division truncates toward zero, so
    // knob 1 gives -298/5 = -59.
    return (2 * shiftKnob - kKnobRange) / 5;
}

int32_t VoiceShiftKnobFor(int32_t shift)
{
    // Inverts VoiceShift despite truncation. Shift 10 gives (50+301)/2 = 175, and VoiceShift(175)
    // = 10. Shift -10 gives 249/2 = 124, and VoiceShift(124) = -52/5 = -10. Shift 0 gives 149, and
    // VoiceShift(149) = 0.
    return shift > 0 ? (5 * shift + 301) / 2 : (5 * shift + 299) / 2;
}

int32_t ArraysEqual(const int32_t* first, const int32_t* second, int32_t count)
{
    // Returns 1 when count is 0 or less, since no place differs.
    for (int32_t i = 0; i < count; ++i)
        if (first[i] != second[i])
            return 0;
    return 1;
}

void StartVoicePrint(kezVoicePrint& /*tool*/, kezToolContext& context)
{
    kezTextWindow& window = context.m_Window;
    // A press left over from an earlier attempt must not act on this one.
    window.WasClicked(kItemLogin);
    window.WasClicked(kItemCancel);
    window.Toggle();
    worldPlaySound("kez-audio/kez-audiofx-piy.wav");
    // The speed knob always starts on a multiple of 3, so VoiceRate divides it exactly.
    window.SetSlider(kVoiceSliderSpeed, kKnobRange, sysRandom(100) * 3);
    window.SetSlider(kVoiceSliderWidth, kKnobRange, sysRandom(kKnobRange));
    window.SetSlider(kVoiceSliderShift, kKnobRange, sysRandom(kKnobRange));
}

void RunVoicePrint(kezVoicePrint& tool, kezToolContext& context)
{
    kezTextWindow& window = context.m_Window;
    const kezServer& target = context.Target();
    // This frame keeps the values read before the snap.
    kezVoiceKnobs knobs = ReadKnobs(window);
    Snap(window, knobs, target);

    window.Render();
    // Render may close the window; nothing else is drawn or clicked once it is shut.
    if (!window.IsOpen())
        return;

    // Raised after the snap so that a zero knob still moves the red scan line. Width 1 still
    // yields a step of 0 for widths below 10.
    knobs.m_Rate = knobs.m_Rate < 1 ? 1 : knobs.m_Rate;
    knobs.m_Width = knobs.m_Width < 1 ? 1 : knobs.m_Width;

    // A point matches its recorded sample exactly when the knob shift equals the server's shift
    // and the value stays inside 0..60. For example, sample 30 with shift 5 and knob shift 5 gives
    // 30.
    for (int32_t i = 0; i < kVoiceSampleCount; ++i) {
        const int32_t value = target.m_VoiceSamples[i] + target.m_VoiceShift - knobs.m_Shift;
        tool.m_VoiceCurve[i] = value < 0 ? 0 : (value > kCurveMax ? kCurveMax : value);
    }

    DrawEnvelope(window, target);
    static constexpr float kRecordedLine[3] = {0.8f, 0.8f, 0.8f};
    static constexpr float kRecordedDot[3] = {1.0f, 1.0f, 1.0f};
    static constexpr float kPlayerLine[3] = {0.8f, 0.0f, 0.0f};
    static constexpr float kPlayerDot[3] = {1.0f, 0.0f, 0.0f};
    // Centred in the 300-wide graph: width 20 spans 200 pixels, so the curve starts at 110 + 50 =
    // 160 with a step of 20.
    DrawCurve(window, target.m_VoiceSamples, kGraphLeft + (300 - 10 * target.m_VoiceWidth) / 2, target.m_VoiceWidth,
              kRecordedLine, kRecordedDot);
    // A width knob of 200 gives left 160 and step 200*30/300 = 20, which lands on the recorded
    // curve of width 20.
    DrawCurve(window, tool.m_VoiceCurve, kGraphLeft + (300 - knobs.m_Width) / 2, knobs.m_Width * 30 / 300, kPlayerLine,
              kPlayerDot);
    Sweep(tool, window, target, knobs.m_Rate);

    // A match line turns from white to red.
    const auto tint = [](bool matched) { return matched ? 0.0f : 0.9f; };
    const float rateTint = tint(knobs.m_Rate == target.m_VoiceSpeed);
    window.DrawText(430, 178, 0.9f, rateTint, rateTint, 0, "MATCH: %d / %d", knobs.m_Rate, target.m_VoiceSpeed);
    const float widthTint = tint(knobs.m_Width == 10 * target.m_VoiceWidth);
    window.DrawText(430, 208, 0.9f, widthTint, widthTint, 0, "MATCH: %3.1f / %d",
                    static_cast<double>(knobs.m_Width) / 10.0, target.m_VoiceWidth);
    // Unlike the shift readout, this tint compares all eleven curve points, so clamping at 0 or 60
    // can keep it white even at the right shift.
    const float shiftTint = tint(ArraysEqual(tool.m_VoiceCurve, target.m_VoiceSamples, kVoiceSampleCount) == 1);
    window.DrawText(430, 238, 0.9f, shiftTint, shiftTint, 0, "MATCH: %d / %d", knobs.m_Shift, target.m_VoiceShift);

    // Both presses are read and consumed this frame; when both arrive, cancel wins and login is
    // ignored.
    const bool login = window.WasClicked(kItemLogin) != 0;
    if (window.WasClicked(kItemCancel)) {
        context.m_Mode = 0;
        window.Toggle();
    } else if (login) {
        Login(window, context, tool, knobs);
    }
}
