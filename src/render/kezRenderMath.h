// Conversions shared by the drawing code: truncation toward zero that stays defined for any float, and
// the float colour component (0..1) as the renderer's byte.
#pragma once

#include <cstdint>

inline int32_t kezTruncToInt(float value)
{
    if (value != value)
        return 0;
    if (value <= -2147483520.0f)
        return INT32_MIN;
    if (value >= 2147483520.0f)
        return INT32_MAX;
    return static_cast<int32_t>(value);
}

// integer(component x 255), taken modulo 256.
inline uint8_t kezColourByte(float component)
{
    return static_cast<uint8_t>(static_cast<uint32_t>(kezTruncToInt(component * 255.0f)));
}
