// Voiceprint bypass: the target's recorded voice as an 11-point curve with its scan line, and the player's
// red copy shaped by three sliders (sweep speed, curve width, vertical shift). LOGIN on a match removes the
// target's voiceprint.
#pragma once

#include "world/kezWorldLimits.h"

#include <cstdint>

struct kezToolContext;

// Slider items of the window: sweep speed, curve width, vertical shift.
constexpr int32_t kVoiceSliderSpeed = 4;
constexpr int32_t kVoiceSliderWidth = 5;
constexpr int32_t kVoiceSliderShift = 6;

struct kezVoicePrint {
    // The player's curve as last computed.
    int32_t m_VoiceCurve[kVoiceSampleCount] = {};
    // Scan-line positions 0..300; they carry over from one start to the next within a level.
    float m_VoiceSweepTarget = 0.0f;
    float m_VoiceSweepPlayer = 0.0f;
};

// The knobs' meaning: rate R, width W and shift Z (before R and W are raised to 1).
int32_t VoiceRate(int32_t speedKnob);
int32_t VoiceShift(int32_t shiftKnob);
// The shift knob position at which Z equals the server's shift.
int32_t VoiceShiftKnobFor(int32_t shift);
// 1 when the two arrays agree in all count places.
int32_t ArraysEqual(const int32_t* first, const int32_t* second, int32_t count);

// The game has checked the target (voiceprint present, firewall broken). Opens the window with the knobs
// at random places.
void StartVoicePrint(kezVoicePrint& tool, kezToolContext& context);
// Every frame while the tool's mode is on and its window open.
void RunVoicePrint(kezVoicePrint& tool, kezToolContext& context);
