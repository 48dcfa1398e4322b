// One full game-screen frame on the software renderer, in the worst case a level can show: fifty revealed
// servers with their labels and info lines, ten of them bounced, the selection animation running, ten AI
// attacks under way, the status line full and the objectives and help windows open. Runs on the runnable
// tree's generated fonts, skin and tutorial map.
#include "game/kezGame.h"
#include "support/kezBenchGameScreen.h"
#include "gui/kezGuiSkin.h"
#include "persist/kezGameSettings.h"
#include "render/kezFrameTime.h"
#include "render/kezRendererOpenGL.h"
#include "system/kezScreen.h"
#include "system/kezSystem.h"

#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

class GameScreen {
public:
    GameScreen(int width, int height)
        : m_Screen(width, height)
    {
        kezGame& game = g_Game;
        FillLevel(game, width, height);
    }

private:
    static void FillLevel(kezGame& game, int width, int height)
    {
        game.m_ServerCount = kMaxServers;
        // A 10 x 5 grid over the map; the tutorial's own servers keep their names.
        for (int32_t i = 0; i < kMaxServers; ++i) {
            kezServer& server = game.m_Servers[i];
            if (i >= 3) {
                server.ResetServer();
                snprintf(server.m_Name, sizeof server.m_Name, "node-%02d.backbone-%d.example.net", i, i * 7);
                server.BuildShortName();
            }
            server.m_Revealed = 1;
            server.m_Integrity = 10;
            server.m_LabelRight = (i / 10) % 2;
            server.SetMapPosition(0, 0);
            server.SetOffset(60 + (i % 10) * (width - 120) / 10, 90 + (i / 10) * (height - 250) / 5);
            if (i % 3 == 1) {
                server.m_AI = 1;
                server.m_Hostile = 40.0f;
                server.m_HostileCountDown = 90.0f;
                server.m_EmpCharge = 50.0f;
                server.m_DosCharge = 75.0f;
            } else if (i > 0) {
                server.m_VoicePrint = 1;
                server.m_RetinaScan = 1;
                server.m_EncryptionKey = 1;
            }
        }
        kezServer& localhost = game.m_Servers[kLocalhost];
        localhost.m_IsLocalhost = 1;
        localhost.m_DosCharge = 60.0f;
        localhost.m_EmpCharge = 75.0f;
        localhost.m_TraceLevel = 80.0f;
        // Ten bounced servers, with access running out.
        game.m_BounceCount = 10;
        for (int32_t k = 0; k < 10; ++k) {
            const int32_t index = 5 + 4 * k;
            game.m_BounceLink[k] = index;
            localhost.m_KnownAccessCode[index] = game.m_Servers[index].m_AccessCode;
            game.m_Servers[index].m_AccessTimer = 200.0f;
        }
        // Ten AI attacks under way.
        for (int32_t k = 0; k < 10; ++k) {
            kezServer& attacker = game.m_Servers[1 + 3 * k];
            attacker.m_AttackTarget = (k * 7 + 11) % kMaxServers;
            attacker.m_AttackProgress = 10.0f + 8.0f * static_cast<float>(k);
        }
        game.m_SelectedTarget = 27;
        game.m_Servers[27].m_Selected = 1;
        game.m_Servers[27].m_HoverGlow = 8.0f;
        game.m_TraceDelay = 12.0f;
        game.m_PlayTime = 95.3f;
        game.m_LevelTime = 95.3f;

        for (int32_t i = 0; i < 8; ++i)
            game.m_WindowStatus.PrintLine("/c2[ERROR] Access denied. Firewall needs to be hacked first. (%d)", i);
        game.m_WindowTicker.PrintLine("[node-04] I'm going to take down every last one of you.");
        game.m_ObjectiveCount = 8;
        for (int32_t i = 0; i < game.m_ObjectiveCount; ++i) {
            snprintf(game.m_Objectives[i].m_Title, sizeof game.m_Objectives[i].m_Title,
                     "Objective %d: break into the backbone node", i + 1);
            snprintf(game.m_Objectives[i].m_Detail, sizeof game.m_Objectives[i].m_Detail,
                     "Hack node-%02d and copy the routing tables to your localhost.", 10 + i);
        }
        game.m_WindowObjectives.Show();
        game.m_WindowHelp.Show();
        // Let the toolbar finish zooming in.
        for (int32_t i = 0; i < 120; ++i)
            game.m_WindowToolbar.Render();
    }

    kezBenchGameScreen m_Screen;
};

void BM_GameScreenFrame(benchmark::State& state)
{
    GameScreen screen(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    float progress = 0.0f;
    for (auto _ : state) {
        // The selection animation keeps running: the markers grow and flicker.
        progress = std::fmod(progress + 1.7f, 100.0f);
        g_SelectionProgress = progress;
        SDL_RenderClear(g_Renderer);
        g_Game.RenderGame();
        SDL_RenderFlush(g_Renderer);
    }
}
BENCHMARK(BM_GameScreenFrame)
    ->Args({1280, 800})
    ->Args({1920, 1080})
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace
