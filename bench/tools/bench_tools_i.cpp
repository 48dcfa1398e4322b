// One frame of the server interface (ten files on each side, a transfer running, a file selected on each
// side, the switches and the camera up) and of the firewall attack (all 400 cells on show), on the
// software renderer with the runnable tree's fonts and skin: the tool's own step, its window's background
// included. The budget is a millisecond a frame.
#include "game/kezGame.h"
#include "support/kezBenchGameScreen.h"
#include "game/kezGameModes.h"
#include "gui/kezGuiSkin.h"
#include "persist/kezGameSettings.h"
#include "render/kezFrameTime.h"
#include "render/kezRendererOpenGL.h"
#include "system/kezScreen.h"
#include "system/kezSystem.h"
#include "tools/kezFirewallAttack.h"
#include "tools/kezServerInterface.h"

#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

constexpr int32_t kTarget = 2; // the tutorial's mail server, which has a switch

// The tutorial level on a 1280 x 800 software canvas with the mail server hacked and selected.
class ToolScreen {
public:
    ToolScreen()
        : m_Screen(1280, 800)
    {
        kezGame& game = g_Game;
        kezServer& target = game.m_Servers[kTarget];
        kezServer& localhost = game.m_Servers[kLocalhost];
        localhost.m_KnownAccessCode[kTarget] = target.m_AccessCode;
        target.m_AccessTimer = 360.0f;
        game.m_SelectedTarget = kTarget;
        char name[64];
        for (kezServer* server : {&target, &localhost}) {
            while (server->m_FileCount < kMaxFiles) {
                snprintf(name, sizeof name, "archive-%02d-quarterly-report.txt", server->m_FileCount);
                server->AddFile(name, "kez-gamemods/Kestrune/level-0-tutorial/localhost/files/readme.txt");
            }
        }
    }
    ToolScreen(const ToolScreen&) = delete;
    ToolScreen& operator=(const ToolScreen&) = delete;

    // The tool's window fully open and its mode on.
    static void Open(kezTextWindow& window, int32_t mode)
    {
        g_Game.m_Mode = mode;
        window.Show();
        for (int i = 0; i < 120; ++i)
            window.Render();
    }

private:
    kezBenchGameScreen m_Screen;
};

void BM_InterfaceFrame(benchmark::State& state)
{
    ToolScreen screen;
    kezGame& game = g_Game;
    kezToolContext context = game.ToolContext(game.m_WindowInterface);
    OpenInterface(game.m_Interface, context, game.m_WindowFileView);
    ToolScreen::Open(game.m_WindowInterface, MODE_INTERFACE);
    kezServerInterface& tool = game.m_Interface;
    tool.m_RemoteFile = 9;
    tool.m_LocalFile = 4;
    tool.m_SelectedSide = 1;
    tool.m_TransferKind = kTransferMoneyIn;
    // The pointer over the local list, so a hover marker is drawn too.
    game.m_InputX = game.m_WindowInterface.m_X + 240;
    game.m_InputY = game.m_WindowInterface.m_Y + 76 + 15 * 6 + 5;
    for (auto _ : state) {
        // Kept running: never reaches the end.
        if (tool.m_TransferProgress > 90.0f)
            tool.m_TransferProgress = 10.0f;
        game.RunInterface();
        SDL_RenderFlush(g_Renderer);
    }
    if (tool.m_TransferKind != kTransferMoneyIn)
        state.SkipWithError("the transfer stopped");
}
BENCHMARK(BM_InterfaceFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_FirewallFrame(benchmark::State& state)
{
    ToolScreen screen;
    kezGame& game = g_Game;
    kezToolContext context = game.ToolContext(game.m_WindowFirewall);
    StartFirewallAttack(game.m_FirewallAttack, context);
    ToolScreen::Open(game.m_WindowFirewall, MODE_ATTACK_FIREWALL);
    kezFirewallAttack& attack = game.m_FirewallAttack;
    for (auto _ : state) {
        // Every cell on show: the clock is held at the start, so none falls due.
        attack.m_FirewallTimeLeft = attack.m_FirewallDuration;
        game.RunFirewallAttack();
        SDL_RenderFlush(g_Renderer);
    }
    if (attack.m_FirewallCleared != 0)
        state.SkipWithError("cells were bypassed");
}
BENCHMARK(BM_FirewallFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
