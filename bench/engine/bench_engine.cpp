// One main-menu frame on the software renderer at 1280 x 800: the animated background, the panel, the
// seven rows, the highlights and the cursor. Runs on the runnable tree's generated pictures and fonts.
#include "engine/kezGameEngine.h"
#include "persist/kezGameSettings.h"
#include "system/kezScreen.h"
#include "system/kezSystem.h"

#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace {

struct MenuScene {
    SDL_Surface* m_Surface = nullptr;
    std::string m_DataDir;

    MenuScene()
    {
        SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO);
        IMG_Init(IMG_INIT_PNG);
        if (chdir(KEZ_GAME_DIR) != 0)
            abort();
        // Profiles, settings and logs go to a scratch folder, not the runnable tree's own.
        char pattern[] = "/tmp/kez-bench-XXXXXX";
        m_DataDir = std::string(mkdtemp(pattern)) + "/";
        sysSetDataPrefix(m_DataDir.c_str());
        g_DebugLog = 0;
        g_Settings.Load(sysDataPath("settings.ini"));

        // The pixel format of a desktop window's surface (24-bit colour in 32-bit pixels).
        m_Surface = SDL_CreateRGBSurfaceWithFormat(0, 1280, 800, 32, SDL_PIXELFORMAT_RGB888);
        g_Renderer = SDL_CreateSoftwareRenderer(m_Surface);
        g_ScreenWidth = 1280;
        g_ScreenHeight = 800;
        g_Engine.Initialize();
    }
};

void BM_MainMenuFrame(benchmark::State& state)
{
    static MenuScene scene;
    // Pointer on row 3, as a player browsing the menu.
    for (auto _ : state) {
        SDL_RenderClear(g_Renderer);
        g_Engine.UpdateInput(600, 402, 0, 0, 0);
        benchmark::DoNotOptimize(g_Engine.RunFrame(16));
        SDL_RenderFlush(g_Renderer);
    }
}
BENCHMARK(BM_MainMenuFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
