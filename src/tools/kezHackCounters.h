// The achievement counters the login tools and the attacks add to when they succeed.
#pragma once

#include "online/kezGameAchievements.h"

#include <cstdint>

// One more success; a counter stops at its largest value rather than wrapping round.
inline void toolCountAchievement(int32_t index)
{
    int32_t& counter = g_Achievements.m_Counters[index];
    if (counter < INT32_MAX)
        counter += 1;
}
