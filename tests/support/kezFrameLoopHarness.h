// Runs the real start-up and frame loop headless, frame by frame, with input pushed into SDL's event
// queue as a player would produce it. Link kez_system_main to use it.
#pragma once

#include "support/kezTestSupport.h"
#include "system/kezMainLoop.h"

#include <SDL.h>

#include <cstring>

class kezFrameLoopHarness {
public:
    // Starts the game inside the current working directory (use a kezScratchDir or the runnable tree).
    // Frames run back to back: the game's pacing to the display's refresh is off unless a test turns
    // it on (sysSetFramePacing).
    bool Start()
    {
        g_Quit = 0;
        sysSetFramePacing(false);
        m_Started = sysStartup();
        return m_Started;
    }
    ~kezFrameLoopHarness()
    {
        if (m_Started)
            sysShutdown();
    }

    void RunFrames(int count)
    {
        for (int i = 0; i < count && !g_Quit; ++i)
            sysRunOneFrame();
    }

    static void PushText(const char* text)
    {
        SDL_Event event{};
        event.type = SDL_TEXTINPUT;
        strncpy(event.text.text, text, sizeof event.text.text - 1);
        SDL_PushEvent(&event);
    }
    static void PushKey(SDL_Keycode key)
    {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.keysym.sym = key;
        event.key.state = SDL_PRESSED;
        SDL_PushEvent(&event);
    }
    static void PushMouseMove(int x, int y)
    {
        SDL_Event event{};
        event.type = SDL_MOUSEMOTION;
        event.motion.x = x;
        event.motion.y = y;
        SDL_PushEvent(&event);
    }
    static void PushButton(bool down, Uint8 button = SDL_BUTTON_LEFT)
    {
        SDL_Event event{};
        event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        event.button.button = button;
        event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
        SDL_PushEvent(&event);
    }
    // Move, press and release within one frame: a click.
    static void PushClick(int x, int y)
    {
        PushMouseMove(x, y);
        PushButton(true);
        PushButton(false);
    }
    static void PushQuit()
    {
        SDL_Event event{};
        event.type = SDL_QUIT;
        SDL_PushEvent(&event);
    }

private:
    bool m_Started = false;
};
