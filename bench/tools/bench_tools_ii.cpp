// One frame of each of the key crack, the retinal scan, the voiceprint, the denial of service and the EMP,
// in its busiest state, on the software renderer with the runnable tree's fonts and skin: the tool's own
// step, its window's background included. The budget is a millisecond a frame.
#include "game/kezGame.h"
#include "support/kezBenchGameScreen.h"
#include "game/kezGameModes.h"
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

#include <cstdlib>
#include <string>

namespace {

constexpr int32_t kTarget = 1;

// The tutorial level on a 1280 x 800 software canvas, with server 1 as the selected target carrying every
// defence and the localhost's charges full.
class ToolScreen {
public:
    ToolScreen()
        : m_Screen(1280, 800)
    {
        kezGame& game = g_Game;
        kezServer& target = game.m_Servers[kTarget];
        target.m_Revealed = 1;
        target.m_VoicePrint = 1;
        target.m_RetinaScan = 1;
        target.m_EncryptionKey = 1;
        target.SetOffset(300, 50);
        game.m_Servers[kLocalhost].m_KnownAccessCode[kTarget] = target.m_AccessCode;
        game.m_Servers[kLocalhost].m_DosCharge = 75.0f;
        game.m_Servers[kLocalhost].m_EmpCharge = 75.0f;
        game.m_SelectedTarget = kTarget;
        // The mouse over the middle of the window, as during play.
        game.m_InputX = 640;
        game.m_InputY = 400;
    }

    // Starts a tool as the toolbar does and lets its window open fully.
    static void Open(bool (kezGame::*start)(), int32_t mode, kezTextWindow* window)
    {
        (g_Game.*start)();
        g_Game.m_Mode = mode;
        if (window == nullptr)
            return;
        for (int i = 0; i < 300 && window->IsOpen() != 1; ++i)
            window->Render();
    }

    // The tool's step and the drawing it queued; the screen is not cleared in between, as clearing is
    // the frame's cost and not the tool's.
    template <typename Step> void Run(benchmark::State& state, Step step)
    {
        for (auto _ : state) {
            step();
            SDL_RenderFlush(g_Renderer);
        }
    }

private:
    kezBenchGameScreen m_Screen;
};

void BM_KeyCrackFrame(benchmark::State& state)
{
    ToolScreen screen;
    kezGame& game = g_Game;
    ToolScreen::Open(&kezGame::StartKeyCrack, MODE_ATTACK_KEYCRACK, &game.m_WindowKeyCrack);
    // Half the grid cleared and the hint showing.
    for (int32_t c = 0; c < kKeyCrackSize; ++c)
        for (int32_t r = 0; r < kKeyCrackSize / 2; ++r)
            game.m_KeyCrack.m_KeyCrackCleared[c][r] = 1;
    screen.Run(state, [&] {
        game.m_KeyCrack.m_KeyCrackHintTimer = 20.0f;
        game.RunKeyCrack();
    });
}
BENCHMARK(BM_KeyCrackFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_RetinalScanFrame(benchmark::State& state)
{
    ToolScreen screen;
    kezGame& game = g_Game;
    ToolScreen::Open(&kezGame::StartRetinalScan, MODE_ATTACK_RETINA, &game.m_WindowRetinalScan);
    // Every point locked but one: the whole mesh is drawn.
    for (auto& column : game.m_RetinalScan.m_RetinaLocked)
        for (int32_t& locked : column)
            locked = 1;
    game.m_RetinalScan.m_RetinaLocked[2][2] = 0;
    screen.Run(state, [&] { game.RunRetinalScan(); });
}
BENCHMARK(BM_RetinalScanFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_VoicePrintFrame(benchmark::State& state)
{
    ToolScreen screen;
    kezGame& game = g_Game;
    kezServer& target = game.m_Servers[kTarget];
    // The loudest recording: the 300-line envelope at its tallest.
    for (int32_t& sample : target.m_VoiceSamples)
        sample = 59;
    ToolScreen::Open(&kezGame::StartVoicePrint, MODE_ATTACK_VPTOOL, &game.m_WindowVoicePrint);
    screen.Run(state, [&] { game.RunVoicePrint(); });
}
BENCHMARK(BM_VoicePrintFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_DosFrame(benchmark::State& state)
{
    ToolScreen screen;
    kezGame& game = g_Game;
    ToolScreen::Open(&kezGame::StartDos, MODE_ATTACK_DOS, &game.m_WindowDos);
    // Running, with nearly the whole graph drawn a second time in red.
    for (int32_t k = 0; k < kDosKnobCount; ++k)
        game.m_WindowDos.m_SliderPos[kDosFirstSlider + k] = game.m_DosAttack.m_DosNeeded[k];
    game.m_DosAttack.m_DosRunning = 1;
    screen.Run(state, [&] {
        game.m_DosAttack.m_DosProgress = 299.0f;
        game.RunDos();
    });
}
BENCHMARK(BM_DosFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_EmpFrame(benchmark::State& state)
{
    ToolScreen screen;
    kezGame& game = g_Game;
    ToolScreen::Open(&kezGame::StartEmp, MODE_ATTACK_EMP, nullptr);
    // Stopped on the bearing with the blast half grown: the turned dish and the blast are both drawn.
    kezImage& dish = *g_Skin.Image(kSkinEmpSatellite);
    kezImage& aligned = *g_Skin.Image(kSkinEmpSatelliteAligned);
    kezImage& blast = *g_Skin.Image(kSkinEmpBlast);
    screen.Run(state, [&] {
        dish.m_Angle = game.m_EmpAttack.m_EmpTargetAngle;
        aligned.m_Angle = game.m_EmpAttack.m_EmpTargetAngle;
        blast.m_Scale = 0.5f;
        game.RunEmp();
    });
}
BENCHMARK(BM_EmpFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
