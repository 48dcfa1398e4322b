// Loading a full level (50 servers, 10 files each, both map pictures) and one frame of the world's rules
// (objectives and triggers, AI decisions, server upkeep) over it.
#include "ai/kezServerAI.h"
#include "ai/kezServerUpkeep.h"
#include "gui/kezTextWindow.h"
#include "render/kezFrameTime.h"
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

const char* const kLevel = "kez-gamemods/Bench/level-full/";

void Write(const std::string& path, const std::string& text)
{
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path) << text;
}

void WritePng(const std::string& path, int width, int height)
{
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA8888);
    SDL_FillRect(surface, nullptr, 0x203040ff);
    IMG_SavePNG(surface, path.c_str());
    SDL_FreeSurface(surface);
}

std::string ServerName(int i)
{
    return i == 0 ? "localhost" : "server" + std::to_string(i) + ".bench.net";
}

// A mod whose one level uses every limit: 50 servers with 10 files, 20 objectives, 21 messages.
void WriteBenchMod()
{
    Write("kez-gamemods/Bench.mod", "Bench\n1\nlevel-full\nFull level\n");
    std::filesystem::create_directories(kLevel);
    WritePng(std::string(kLevel) + "targetmap-0.png", 512, 512);
    WritePng(std::string(kLevel) + "targetmap-1-512.png", 1024, 512);
    std::string list = "50\n";
    for (int i = 0; i < 50; ++i) {
        const std::string name = ServerName(i);
        list += name + "\n";
        const std::string folder = std::string(kLevel) + name + "/";
        Write(folder + "info", std::to_string(40 * i) + " " + std::to_string(20 * i) + " // position\n" + "1\n" +
                                   (i % 2 ? "1" : "0") + "\n1\n10\n" + std::to_string(i % 6) + "\n2\n0\n0\n0\n" +
                                   std::to_string(100 * i) +
                                   "\n1 0\nPower\n3 1\nAlarm\n0 0\nN/A\nvoice\nretina\nkey\n");
        std::string files = "10\n";
        for (int f = 0; f < 10; ++f)
            files += "file" + std::to_string(f) + ".txt\n";
        Write(folder + "filelist", files);
    }
    Write(std::string(kLevel) + "serverlist", list);

    const int types[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 101, 2, 3, 6, 8, 10, 12, 2};
    std::string objectives = "20\n";
    for (int i = 0; i < 20; ++i) {
        const std::string server = ServerName(1 + i * 2);
        const int type = types[i];
        std::string params = server + " file3.txt";
        if (type == 1 || type == 4 || type == 5 || type == 11)
            params = "100000";
        else if (type == 8 || type == 9)
            params = server + " 2";
        else if (type == 10)
            params = "99999 " + server;
        objectives += std::to_string(type) + " " + params + "\nObjective " + std::to_string(i) + "\nDetail\n";
    }
    Write(std::string(kLevel) + "objectives", objectives);

    const int conditions[] = {2, 3, 4, 5, 6, 7, 8, 9};
    std::string messages = "21\n";
    for (int i = 0; i < 21; ++i) {
        const int condition = conditions[i % 8];
        const std::string server = ServerName(2 + i * 2);
        const int type = condition + (i % 3 == 1 ? 40 : 0) + (i % 3 == 2 ? 80 : 0);
        std::string params = server + " missing.txt -";
        if (condition == 3)
            params = "99999999 - -";
        else if (condition == 4)
            params = "missing.txt - -";
        else if (condition == 5 || condition == 7)
            params = server + " 3 -";
        messages += std::to_string(type) + " " + params + "\nmessage" + std::to_string(i) + ".txt\n";
        Write(std::string(kLevel) + "data_messages/message" + std::to_string(i) + ".txt", "Subject\nBody\n");
    }
    Write(std::string(kLevel) + "messages", messages);
    Write(std::string(kLevel) + "ai", "-1\n-1\n1\n1\n1\n");
}

// The working folder, renderer and logs of a run of the game, in a temporary folder.
struct BenchWorld {
    BenchWorld()
    {
        char pattern[] = "/tmp/kez-bench-world-XXXXXX";
        m_Folder = mkdtemp(pattern);
        if (chdir(m_Folder.c_str()) != 0)
            abort();
        std::filesystem::create_directories("sys-kez-appdata");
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
BENCHMARK(BM_LoadLevel)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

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
BENCHMARK(BM_WorldFrame)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

} // namespace
