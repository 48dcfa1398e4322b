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

#include <chrono>
#include <cstring>
#include <thread>

namespace {

constexpr const char* kBuildId = "morvail.4.kez.5.001";
constexpr const char* kPlatformTag = "SDL2-Linux (" __DATE__ ")";
constexpr int kWindowWidth = 1280;
constexpr int kWindowHeight = 800;

uint32_t s_LastFrameStamp = 0;
uint32_t s_FrameMilliseconds = 1;
kezFrameEvents s_LastFrame;

// Frame pacing: the display's refresh interval, and when the previous frame was done.
constexpr int64_t kDefaultRefreshRate = 60;
bool s_FramePacing = true;
int64_t s_RefreshIntervalMicroseconds = 1000000 / kDefaultRefreshRate;
uint64_t s_LastFrameDone = 0;

int64_t MicrosecondsSince(uint64_t counter)
{
    const uint64_t ticks = SDL_GetPerformanceCounter() - counter;
    return static_cast<int64_t>(ticks * 1000000 / SDL_GetPerformanceFrequency());
}

// The refresh interval of the display the window is on; 60 Hz when the system doesn't say.
int64_t RefreshIntervalMicroseconds(SDL_Window* window)
{
    SDL_DisplayMode mode;
    const int display = window ? SDL_GetWindowDisplayIndex(window) : 0;
    int64_t rate = kDefaultRefreshRate;
    if (SDL_GetCurrentDisplayMode(display < 0 ? 0 : display, &mode) == 0 && mode.refresh_rate > 0)
        rate = mode.refresh_rate;
    return 1000000 / rate;
}

// An OpenGL driver that rasterises on the processor (Mesa's llvmpipe or softpipe: virtual machines,
// virtual displays) shades every pixel of every frame in threads of its own, several times the work of
// SDL's software renderer for the same picture.
bool IsSoftwareRasterizer(SDL_Renderer* renderer)
{
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0 || strncmp(info.name, "opengl", 6) != 0)
        return false;
    using GetString = const unsigned char* (*)(unsigned int);
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    if (!getString)
        return false;
    constexpr unsigned int kGlRenderer = 0x1F01;
    const char* name = reinterpret_cast<const char*>(getString(kGlRenderer));
    if (!name)
        return false;
    const bool software = strstr(name, "llvmpipe") || strstr(name, "softpipe") || strstr(name, "Software Rasterizer");
    if (software)
        sysLog("(sys_main): the accelerated renderer runs on the processor (%s), using the software renderer", name);
    return software;
}

SDL_Renderer* CreateRenderer(SDL_Window* window)
{
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (renderer && IsSoftwareRasterizer(renderer)) {
        SDL_DestroyRenderer(renderer);
        // The window's own framebuffer, not a texture drawn through that same driver.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer) {
        // Machines without a GPU still get a picture.
        sysLog("(sys_main): no accelerated renderer (%s), using the software renderer", SDL_GetError());
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    SDL_RendererInfo info;
    if (renderer && SDL_GetRendererInfo(renderer, &info) == 0)
        sysLog("(sys_main): renderer (%s)%s", info.name,
               (info.flags & SDL_RENDERER_PRESENTVSYNC) ? " with vertical sync" : "");
    return renderer;
}

// True when the engine's next frame starts by copying its opaque background picture over every pixel.
bool BackdropCoversSurface()
{
    const kezGameEngine& engine = g_Engine;
    const kezImage& backdrop = engine.m_BackgroundImage;
    return engine.m_ScreenState != SCREEN_GAME && backdrop.m_Texture && engine.m_BackgroundX <= 0 &&
           engine.m_BackgroundY <= 0 && engine.m_BackgroundX + backdrop.m_Width >= g_ScreenWidth &&
           engine.m_BackgroundY + backdrop.m_Height >= g_ScreenHeight;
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
    // Any value but 0 asks for full-screen; so does a missing line (-1).
    g_Fullscreen = g_Settings.GetInt("video_fullscreen") != 0 ? 1 : 0;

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
    s_RefreshIntervalMicroseconds = RefreshIntervalMicroseconds(g_Window);
    s_LastFrameDone = SDL_GetPerformanceCounter();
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
    // Drawing leaves its last colour behind; the frame starts from black. Outside the game the engine
    // first copies its opaque backdrop over the whole surface: clearing under it would write every pixel
    // twice, a large share of a menu frame on the software renderer.
    if (!BackdropCoversSurface()) {
        SDL_SetRenderDrawColor(g_Renderer, 0, 0, 0, 255);
        SDL_RenderClear(g_Renderer);
    }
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

    // Without vertical sync (software renderer, a virtual display) the present returns at once and the
    // loop would spin a whole core: wait out the rest of the refresh interval instead.
    if (s_FramePacing) {
        const int64_t wait =
            sysFrameWaitMicroseconds(s_RefreshIntervalMicroseconds, MicrosecondsSince(s_LastFrameDone));
        if (wait > 0)
            std::this_thread::sleep_for(std::chrono::microseconds(wait));
    }
    s_LastFrameDone = SDL_GetPerformanceCounter();
}

int64_t sysFrameWaitMicroseconds(int64_t refreshInterval, int64_t sinceLastFrame)
{
    // A present that waited for the display comes about one interval after the last; the slack keeps
    // timing jitter from adding waits to a loop that vertical sync paces already.
    constexpr int64_t kSlack = 1000;
    const int64_t rest = refreshInterval - sinceLastFrame;
    return rest > kSlack ? rest : 0;
}

void sysSetFramePacing(bool on)
{
    s_FramePacing = on;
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
