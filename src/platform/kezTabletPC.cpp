/*
 * Answers 1 as soon as any touch device reports direct touch, that is a touch screen, and 0 when
 * none does or there are no touch devices.
 */
#include "platform/kezTabletPC.h"

#include <SDL.h>

int32_t platformIsTabletPC()
{
    for (int i = 0; i < SDL_GetNumTouchDevices(); ++i) {
        if (SDL_GetTouchDeviceType(SDL_GetTouchDevice(i)) == SDL_TOUCH_DEVICE_DIRECT)
            return 1;
    }
    return 0;
}
