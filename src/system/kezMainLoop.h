// The program entry: platform start-up, the window and renderer, the frame loop and shutdown.
#pragma once

#include "system/kezScreen.h"

#include <SDL.h>

#include <cstdint>

int sys_main(int argc, char** argv);

// The pieces of sys_main, so that tests can run the real loop frame by frame.
// Start-up ends early (false) when the display mode can't be read; no window exists then.
bool sysStartup();
// One pass of the frame loop; sets g_Quit when the engine asks to quit.
void sysRunOneFrame();
void sysShutdown();

// Microseconds the loop waits after presenting a frame that came sinceLastFrame after the previous
// one: the rest of the refresh interval when the present did not wait for the display, else 0.
int64_t sysFrameWaitMicroseconds(int64_t refreshInterval, int64_t sinceLastFrame);
// Frame pacing is on in the game; tests that drive the loop frame by frame may switch it off.
void sysSetFramePacing(bool on);

// The frame's input as the loop hands it to the engine.
struct kezFrameEvents {
    int32_t m_Clicked = 0;
    int32_t m_Key = 0;
    bool m_CloseRequested = false;
};
// Applies one platform event to the mouse globals and the frame's events.
void sysApplyEvent(const SDL_Event& event, kezFrameEvents& frame);
// What the last frame handed to the engine (for tests and diagnostics).
const kezFrameEvents& sysLastFrameEvents();
