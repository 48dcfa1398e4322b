// One frame of player input: what the screens and the tools read, and what a replay stores per frame.
#pragma once

#include <cstdint>

struct kezFrameInput {
    int32_t m_X = 0;
    int32_t m_Y = 0;
    int32_t m_Clicked = 0; // the left button was released this frame
    int32_t m_Down = 0;    // the left button is held
    int32_t m_Key = 0;     // a key code of system/kezKeys.h, 0 for none
};
