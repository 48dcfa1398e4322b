/*
 * Builds the game screen that drawing benchmarks share. StartPlatform runs once per process: it
 * selects dummy SDL drivers, moves into the runnable tree, points data at a scratch folder and
 * loads settings there. Each screen then creates a canvas of the requested size, installs its
 * software renderer as g_Renderer, loads fonts and the kez-black skin, and starts level 0 of
 * Kestrune. The destructor releases these in reverse, leaving the platform started for the next
 * screen.
 */
#include "support/kezBenchGameScreen.h"

#include "game/kezGame.h"
#include "gui/kezGuiSkin.h"
#include "persist/kezGameSettings.h"
#include "render/kezFrameTime.h"
#include "render/kezRendererOpenGL.h"
#include "system/kezScreen.h"
#include "system/kezSystem.h"

#include <SDL_image.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace {

void StartPlatform()
{
    // Later screens skip setup, so SDL_Init and the scratch folder happen once per process.
    static bool started = false;
    if (started)
        return;
    started = true;
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO);
    IMG_Init(IMG_INIT_PNG);
    if (chdir(KEZ_GAME_DIR) != 0)
        abort();
    // Logs, settings and achievements go to a scratch folder, not the runnable tree's own.
    char pattern[] = "/tmp/kez-bench-game-XXXXXX";
    // Being static, the string and its buffer outlive this call after c_str is handed on.
    static std::string dataDir = std::string(mkdtemp(pattern)) + "/";
    sysSetDataPrefix(dataDir.c_str());
    sysSetLogEcho(0);
    g_DebugLog = 0;
    g_Settings.Load(sysDataPath("settings.ini"));
}

} // namespace

kezBenchGameScreen::kezBenchGameScreen(int width, int height)
{
    StartPlatform();
    // The pixel format of a desktop window's surface (24-bit colour in 32-bit pixels).
    m_Surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888);
    g_Renderer = SDL_CreateSoftwareRenderer(m_Surface);
    g_ScreenWidth = width;
    g_ScreenHeight = height;
    g_FrameTime = 1.0f / 60.0f;
    g_KezRenderer.Init();
    g_KezRenderer.LoadFonts();
    g_Skin.Load("kez-black");

    kezGame& game = g_Game;
    // Setup, reset, then level load: the same order a level start uses.
    game.SetGameMod("Kestrune", 0);
    game.SetupGame();
    game.ResetGame();
    game.LoadLevel(0);
}

kezBenchGameScreen::~kezBenchGameScreen()
{
    g_Game.ResetLevel();
    g_Skin.Reset();
    g_KezRenderer.Reset();
    // The images are told to forget the renderer before it is destroyed.
    kezImage::ForgetRenderer(g_Renderer);
    SDL_DestroyRenderer(g_Renderer);
    g_Renderer = nullptr;
    SDL_FreeSurface(m_Surface);
}
