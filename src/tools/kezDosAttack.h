// Denial of service: four bandwidth sliders set to the values the attack needs, then an 11-second run that
// takes one point of firewall and one of integrity from the target and spends the localhost's DOS charge.
#pragma once

#include <cstdint>

struct kezToolContext;

constexpr int32_t kDosKnobCount = 4;
// Slider items 2..5 of the window.
constexpr int32_t kDosFirstSlider = 2;
constexpr int32_t kDosGraphWidth = 300;
// The run's length in progress units (30 per second).
constexpr float kDosProgressEnd = 330.0f;

struct kezDosAttack {
    // What each slider must be set to, 100..298, each at least 30 away from where its knob starts.
    int32_t m_DosNeeded[kDosKnobCount] = {};
    // Heights of the traffic graph, one per pixel column.
    int32_t m_DosGraph[kDosGraphWidth] = {};
    float m_DosProgress = 0.0f;
    // 1 once all four matched; the attack then runs to its end whatever the knobs do.
    int32_t m_DosRunning = 0;
};

// The game has checked the target and the charge. Places the knobs, draws the needs and the graph, opens
// the window.
void StartDos(kezDosAttack& dos, kezToolContext& context);
// Every frame while the tool's mode is on and its window open.
void RunDos(kezDosAttack& dos, kezToolContext& context);
// A need for a knob at that position: the sum of two draws below 100 plus 100, kept only at least 30 from
// the knob; taken straight from the allowed values with the odds they have among those sums.
int32_t DosDrawNeed(int32_t knob);
