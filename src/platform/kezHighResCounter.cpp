/*
 * Passes SDL's performance counter and its ticks-per-second rate straight through.
 */
#include "platform/kezHighResCounter.h"

#include <SDL.h>

uint64_t platformHighResCounter()
{
    return SDL_GetPerformanceCounter();
}

uint64_t platformHighResFrequency()
{
    return SDL_GetPerformanceFrequency();
}
