// The window, the renderer, the drawing-surface size and the mouse state that the frame loop keeps.
#pragma once

#include <SDL.h>

#include <cstdint>

extern SDL_Window* g_Window;
extern SDL_Renderer* g_Renderer;
extern int32_t g_ScreenWidth;
extern int32_t g_ScreenHeight;
extern int32_t g_Fullscreen;
extern int32_t g_MouseX;
extern int32_t g_MouseY;
extern int32_t g_MouseDown;
extern int32_t g_Quit;
extern int32_t g_TouchKeyboard;
