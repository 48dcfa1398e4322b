// One frame of the player's input and the world update (UpdateGame + UpdateWorld) over the full level:
// 50 servers, 20 objectives, 21 messages, with a remote target being traced.
#include "game/kezGame.h"
#include "render/kezFrameTime.h"
#include "support/kezBenchLevel.h"
#include "system/kezScreen.h"
#include "system/kezSystem.h"

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

void BM_GameUpdate(benchmark::State& state)
{
    char pattern[] = "/tmp/kez-bench-update-XXXXXX";
    const std::string folder = mkdtemp(pattern);
    if (chdir(folder.c_str()) != 0)
        abort();
    std::filesystem::create_directories("sys-kez-appdata");
    sysSetLogEcho(0);
    sysInit();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1280, 800, 32, SDL_PIXELFORMAT_RGB888);
    g_Renderer = SDL_CreateSoftwareRenderer(surface);
    g_ScreenWidth = 1280;
    g_ScreenHeight = 800;
    g_FrameTime = 1.0f / 60.0f;
    WriteBenchMod();

    kezGame& game = g_Game;
    game.SetGameMod("Bench", 0);
    game.SetupGame();
    game.ResetGame();
    game.LoadLevel(0);
    for (int32_t i = 0; i < game.m_ServerCount; ++i)
        game.m_Servers[i].m_Revealed = 1;
    const float frameMs = 1000.0f / 60.0f;
    game.UpdateGame(640, 400, 0, 0, 0);
    game.UpdateWorld(frameMs);
    game.m_SelectedTarget = 7;
    game.m_TraceDelay = 0.0f;

    for (auto _ : state) {
        game.UpdateGame(640, 400, 0, 0, 0);
        benchmark::DoNotOptimize(game.UpdateWorld(frameMs));
        // Keep the world at the same state: no charge fills, nobody attacks, the trace never ends the level.
        for (int32_t i = 0; i < game.m_ServerCount; ++i) {
            kezServer& server = game.m_Servers[i];
            server.m_EmpCharge = 0.0f;
            server.m_DosCharge = 0.0f;
            server.m_HostileCountDown = 150.0f;
        }
        game.m_Servers[kLocalhost].m_TraceLevel = 10.0f;
        game.m_Mode = 0;
    }
    state.counters["servers"] = game.m_ServerCount;
    state.counters["objectives"] = game.m_ObjectiveCount;
    state.counters["messages"] = game.m_MessageCount;

    game.ResetLevel();
    sysCloseLogs();
    sysSetLogEcho(1);
    SDL_DestroyRenderer(g_Renderer);
    g_Renderer = nullptr;
    SDL_FreeSurface(surface);
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_GameUpdate)->Unit(benchmark::kMicrosecond)->ReportAggregatesOnly(true);

} // namespace
