/*
 * Shared display, mouse and quit globals, defaulting to a 1280 x 800 window.
 */
#include "system/kezScreen.h"

SDL_Window* g_Window = nullptr;
SDL_Renderer* g_Renderer = nullptr;
int32_t g_ScreenWidth = 1280;
int32_t g_ScreenHeight = 800;
int32_t g_Fullscreen = 0;
int32_t g_MouseX = 0;
int32_t g_MouseY = 0;
int32_t g_MouseDown = 0;
int32_t g_Quit = 0;
int32_t g_TouchKeyboard = 0;
