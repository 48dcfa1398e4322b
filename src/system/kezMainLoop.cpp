#include "system/kezMainLoop.h"

#include "engine/kezGameEngine.h"
#include "persist/kezGameSettings.h"
#include "platform/kezSteam.h"
#include "render/kezImage.h"
#include "system/kezKeys.h"
#include "system/kezSystem.h"
#include "world/kezModList.h"

#include <SDL_image.h>
#include <SDL_mixer.h>

namespace {

constexpr const char* kBuildId = "morvail.4.kez.5.001";
constexpr const char* kPlatformTag = "SDL2-Linux (" __DATE__ ")";
constexpr int kWindowWidth = 1280;
constexpr int kWindowHeight = 800;

uint32_t s_LastFrameStamp = 0;
uint32_t s_FrameMilliseconds = 1;
kezFrameEvents s_LastFrame;

SDL_Renderer* CreateRenderer(SDL_Window* window)
{
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (renderer)
        return renderer;
    // Machines without a GPU still get a picture.
    sysLog("(sys_main): no accelerated renderer (%s), using the software renderer", SDL_GetError());
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

} // namespace

void sysApplyEvent(const SDL_Event& event, kezFrameEvents& frame)
{
    switch (event.type) {
    case SDL_TEXTINPUT: {
        const int32_t key = sysFilterTextInput(event.text.text);
        if (key != KEY_NONE)
            frame.m_Key = key;
        break;
    }
    case SDL_KEYDOWN: {
        const int32_t key = sysTranslateKey(event.key.keysym.sym);
        if (key != KEY_NONE)
            frame.m_Key = key;
        break;
    }
    case SDL_MOUSEMOTION:
        g_MouseX = event.motion.x;
        g_MouseY = event.motion.y;
        break;
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT)
            g_MouseDown = 1;
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT) {
            g_MouseDown = 0;
            frame.m_Clicked = 1;
        }
        break;
    case SDL_QUIT: frame.m_CloseRequested = true; break;
    default: break;
    }
}

const kezFrameEvents& sysLastFrameEvents()
{
    return s_LastFrame;
}

bool sysStartup()
{
    SteamAPI_Init();
    SDL_Init(SDL_INIT_EVERYTHING);
    sysInit();
    sysLog("(sys_main): Starting Kestrune - %s-%s", kBuildId, kPlatformTag);

    kezEnumerateGameMods();

    g_Settings.Load(sysDataPath("settings.ini"));
    g_Fullscreen = g_Settings.GetInt("video_fullscreen") == 1 ? 1 : 0;

    Mix_OpenAudio(44100, AUDIO_S16LSB, 2, 4096);
    Mix_AllocateChannels(8);
    SDL_ShowCursor(SDL_DISABLE);

    SDL_DisplayMode desktop;
    if (SDL_GetCurrentDisplayMode(0, &desktop) != 0) {
        sysLog("main()- SDL_GetCurrentDisplayMode() failed.");
        return false;
    }
    if (SDL_GetNumVideoDisplays() > 1)
        g_Fullscreen = 1;

    if (g_Fullscreen) {
        g_Window = SDL_CreateWindow("Kestrune", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, desktop.w, desktop.h,
                                    SDL_WINDOW_FULLSCREEN | SDL_WINDOW_SHOWN | SDL_WINDOW_ALLOW_HIGHDPI);
        g_ScreenWidth = desktop.w;
        g_ScreenHeight = desktop.h;
    } else {
        g_Window = SDL_CreateWindow("Kestrune", (desktop.w - kWindowWidth) / 2, (desktop.h - kWindowHeight) / 2,
                                    kWindowWidth, kWindowHeight, SDL_WINDOW_SHOWN);
        g_ScreenWidth = kWindowWidth;
        g_ScreenHeight = kWindowHeight;
    }
    g_Renderer = g_Window ? CreateRenderer(g_Window) : nullptr;

    IMG_Init(IMG_INIT_PNG);
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");

    g_Engine.Initialize();
    g_Engine.SetDisplaySize(g_ScreenWidth, g_ScreenHeight);

    s_LastFrameStamp = SDL_GetTicks();
    s_FrameMilliseconds = 1;
    SDL_StartTextInput();
    return true;
}

void sysRunOneFrame()
{
    kezFrameEvents frame;
    SDL_PumpEvents();
    SDL_Event event;
    while (SDL_PollEvent(&event))
        sysApplyEvent(event, frame);

    s_LastFrame = frame;
    // Drawing leaves its last colour behind; the frame starts from black.
    SDL_SetRenderDrawColor(g_Renderer, 0, 0, 0, 255);
    SDL_RenderClear(g_Renderer);
    g_Engine.UpdateInput(g_MouseX, g_MouseY, frame.m_Clicked, g_MouseDown, frame.m_Key);
    if (g_Engine.RunFrame(static_cast<int32_t>(s_FrameMilliseconds)) == 0)
        g_Quit = 1;
    // Closing the window ends the program the same way as the menu's quit entry.
    if (frame.m_CloseRequested)
        g_Quit = 1;

    const uint32_t now = SDL_GetTicks();
    s_FrameMilliseconds = now - s_LastFrameStamp;
    s_LastFrameStamp = now;
    SDL_RenderPresent(g_Renderer);
}

void sysShutdown()
{
    Mix_CloseAudio();
    if (g_Renderer) {
        // Images outlive the renderer; they must not free its textures later.
        kezImage::ForgetRenderer(g_Renderer);
        SDL_DestroyRenderer(g_Renderer);
    }
    if (g_Window)
        SDL_DestroyWindow(g_Window);
    g_Renderer = nullptr;
    g_Window = nullptr;
    sysLog("(sys_main): Shutdown");
    sysCloseLogs();
}

int sys_main(int, char**)
{
    if (!sysStartup())
        return 0;
    while (!g_Quit)
        sysRunOneFrame();
    sysShutdown();
    return 0;
}
