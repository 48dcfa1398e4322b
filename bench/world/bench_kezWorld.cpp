// Loading a full level (50 servers, 10 files each, both map pictures) and one frame of the world's rules
// (objectives and triggers, AI decisions, server upkeep) over it.
#include "ai/kezServerAI.h"
#include "ai/kezServerUpkeep.h"
#include "gui/kezTextWindow.h"
#include "render/kezFrameTime.h"
#include "support/kezBenchLevel.h"
#include "system/kezScreen.h"
#include "system/kezSystem.h"
#include "world/kezGameLevel.h"

#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace {

// The working folder, renderer and logs of a run of the game, in a temporary folder.
struct BenchWorld {
    BenchWorld()
    {
        char pattern[] = "/tmp/kez-bench-world-XXXXXX";
        m_Folder = mkdtemp(pattern);
        if (chdir(m_Folder.c_str()) != 0)
            abort();
        std::filesystem::create_directories("sys-kez-appdata");
        // Each load logs a few hundred lines: they go to the log file in the temporary folder only, so
        // that the console shows the results.
        sysSetLogEcho(0);
        sysInit();
        m_Surface = SDL_CreateRGBSurfaceWithFormat(0, 1440, 900, 32, SDL_PIXELFORMAT_RGBA8888);
        g_Renderer = SDL_CreateSoftwareRenderer(m_Surface);
        g_ScreenWidth = 1440;
        g_ScreenHeight = 900;
        WriteBenchMod();
        m_Level->SetGameMod("Bench", 0);
    }
    ~BenchWorld()
    {
        m_Level.reset();
        sysCloseLogs();
        sysSetLogEcho(1);
        SDL_DestroyRenderer(g_Renderer);
        g_Renderer = nullptr;
        SDL_FreeSurface(m_Surface);
        std::filesystem::remove_all(m_Folder);
    }
    std::string m_Folder;
    SDL_Surface* m_Surface = nullptr;
    std::unique_ptr<kezGameLevel> m_Level = std::make_unique<kezGameLevel>();
};

void BM_LoadLevel(benchmark::State& state)
{
    BenchWorld world;
    for (auto _ : state)
        world.m_Level->LoadLevel(0);
    state.counters["servers"] = world.m_Level->m_ServerCount;
}
BENCHMARK(BM_LoadLevel)->Unit(benchmark::kMillisecond)->ReportAggregatesOnly(true);

void BM_WorldFrame(benchmark::State& state)
{
    BenchWorld world;
    kezGameLevel& level = *world.m_Level;
    level.LoadLevel(0);
    for (int32_t i = 0; i < level.m_ServerCount; ++i) {
        kezServer& server = level.m_Servers[i];
        server.m_Revealed = 1;
        if (server.m_AI == 1)
            server.m_Hostile = 5.0f; // counting down, far from attacking
    }
    auto objectives = std::make_unique<kezTextWindow>();
    auto status = std::make_unique<kezTextWindow>();
    auto ticker = std::make_unique<kezTextWindow>();
    objectives->Create(0, 0, 600, 700);
    status->Create(0, 0, 1000, 30);
    ticker->Create(0, 0, 1024, 30);
    g_FrameTime = 1.0f / 60.0f;
    const int32_t count = level.m_ServerCount;
    for (auto _ : state) {
        level.Update(*objectives, *status, g_FrameTime);
        for (int32_t i = 0; i < count; ++i)
            UpdateAI(i, level.m_Servers, count, *ticker, 0);
        for (int32_t i = 0; i < count; ++i)
            UpdateServer(level.m_Servers[i], 1000.0f / 60.0f, *status, 0);
        // Keep the world at the same state: no charge fills up and nobody attacks during the run.
        for (int32_t i = 0; i < count; ++i) {
            level.m_Servers[i].m_EmpCharge = 0.0f;
            level.m_Servers[i].m_DosCharge = 0.0f;
            level.m_Servers[i].m_HostileCountDown = 150.0f;
        }
    }
    state.counters["servers"] = count;
}
BENCHMARK(BM_WorldFrame)->Unit(benchmark::kMicrosecond)->ReportAggregatesOnly(true);

} // namespace
