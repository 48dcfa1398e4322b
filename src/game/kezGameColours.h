// The colours of the game screen's texts and marks.
#pragma once

struct kezColour {
    float r;
    float g;
    float b;
};

constexpr kezColour kHudHighlight = {0.67f, 0.87f, 0.003f};
constexpr kezColour kHudRed = {0.8f, 0.0f, 0.0f};
constexpr kezColour kHudOrange = {0.98f, 0.64f, 0.07f};
