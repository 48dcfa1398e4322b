// Text windows are drawn every frame and written to by every panel: a screen full of windows must fit
// well inside a frame, and a flood of console output must not stall one.
#include "gui/kezTextWindow.h"
#include "render/kezFrameTime.h"
#include "render/kezImage.h"
#include "render/kezRendererOpenGL.h"
#include "system/kezScreen.h"

#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

// A 1280 x 800 software canvas as the game's renderer, with a font and a window frame written to a
// temporary folder (glyph cells half filled, so the blits do real work).
class SoftwareScreen {
public:
    SoftwareScreen()
    {
        // The usual pixel format of a desktop window.
        m_Surface = SDL_CreateRGBSurfaceWithFormat(0, 1280, 800, 32, SDL_PIXELFORMAT_ARGB8888);
        m_Renderer = SDL_CreateSoftwareRenderer(m_Surface);
        g_Renderer = m_Renderer;
        g_ScreenWidth = 1280;
        g_ScreenHeight = 800;
        g_FrameTime = 1.0f / 60.0f;

        char pattern[] = "/tmp/kez-bench-gui-XXXXXX";
        m_Dir = mkdtemp(pattern);
        WritePng(m_Dir + "/font.png", 512, 512, [](int x, int y) {
            return (x % 32 < 7 && y % 32 >= 10 && y % 32 < 21 && ((x + y) % 3 != 0)) ? 0xFFFFFFFFu : 0u;
        });
        std::string widths;
        for (int c = 0; c < 256; ++c)
            widths += (c >= 32 && c < 127) ? "7 " : "0 ";
        FILE* file = fopen((m_Dir + "/font.ini").c_str(), "w");
        fputs(widths.c_str(), file);
        fclose(file);
        // Like a skin window: an opaque panel inside a translucent rim.
        WritePng(m_Dir + "/frame.png", 630, 380, [](int x, int y) {
            const bool rim = x < 4 || y < 4 || x >= 626 || y >= 376;
            return rim ? 0x5AA0DC80u : 0x101820FFu;
        });
        WritePng(m_Dir + "/button.png", 100, 26, [](int, int) { return 0x606060FFu; });
        for (kezRendererFont& font : g_KezRenderer.m_Fonts)
            font.Load((m_Dir + "/font").c_str(), 11);
    }
    ~SoftwareScreen()
    {
        g_KezRenderer.Reset();
        kezImage::ForgetRenderer(m_Renderer);
        SDL_DestroyRenderer(m_Renderer);
        SDL_FreeSurface(m_Surface);
        g_Renderer = nullptr;
        std::string command = "rm -rf '" + m_Dir + "'";
        if (system(command.c_str()) != 0)
            fprintf(stderr, "could not remove %s\n", m_Dir.c_str());
    }
    template <typename Pixel> static void WritePng(const std::string& path, int width, int height, Pixel pixel)
    {
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA8888);
        for (int y = 0; y < height; ++y) {
            auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) + y * surface->pitch);
            for (int x = 0; x < width; ++x)
                row[x] = pixel(x, y);
        }
        IMG_SavePNG(surface, path.c_str());
        SDL_FreeSurface(surface);
    }
    const std::string& Dir() const { return m_Dir; }

private:
    SDL_Surface* m_Surface = nullptr;
    SDL_Renderer* m_Renderer = nullptr;
    std::string m_Dir;
};

void BM_FrameWithFiveFullTextWindows(benchmark::State& state)
{
    // Argument 1: each window also has its 630 x 380 frame, whose software blit costs more than the text
    // does (on the game's hardware renderer the GPU does it).
    const bool withBackground = state.range(0) != 0;
    SoftwareScreen screen;
    constexpr int kWindows = 5;
    kezImage frames[kWindows];
    kezImage button;
    button.LoadFromFile((screen.Dir() + "/button.png").c_str());
    std::unique_ptr<kezTextWindow> windows[kWindows];
    int glyphs = 0;
    // The game's own console frame when the runnable tree has been generated, else the stand-in.
    std::string framePath = KEZ_GAME_DIR "/kez-skins/kez-black/kezgui-window-console.png";
    if (FILE* file = fopen(framePath.c_str(), "rb"))
        fclose(file);
    else
        framePath = screen.Dir() + "/frame.png";
    for (int w = 0; w < kWindows; ++w) {
        frames[w].LoadFromFile(framePath.c_str());
        windows[w] = std::make_unique<kezTextWindow>();
        kezTextWindow& window = *windows[w];
        window.Create(40 + w * 120, 30 + w * 80, 0, 0);
        if (withBackground)
            window.SetBackground(frames[w]);
        window.Show();
        for (int i = 0; i < 4; ++i) {
            window.SetItem(2 * i, button, 20 + 110 * i, 330, 1);
            window.SetItem(2 * i + 1, button, 20 + 110 * i, 330, 0);
            window.SetHoverPartner(2 * i, 2 * i + 1);
        }
        // 21 rows of 48 characters: about a thousand glyphs per window.
        window.m_Rows = 21;
        for (int row = 0; row < window.m_Rows; ++row) {
            const char* code = row % 5 == 1 ? "/c1" : row % 5 == 3 ? "/c2" : "";
            window.Print("%s%s\n", code, "Server 10.0.0.1 firewall level 4 trace at 37%...");
            glyphs += 48;
        }
    }
    for (auto _ : state) {
        SDL_RenderClear(g_Renderer);
        for (auto& window : windows)
            window->Render();
    }
    state.counters["glyphs"] = glyphs;
}
BENCHMARK(BM_FrameWithFiveFullTextWindows)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_PrintOneMegabyte(benchmark::State& state)
{
    // Console-like output: lines of varied length, some coloured, some longer than a row.
    std::string text;
    int line = 0;
    while (text.size() < 1024 * 1024) {
        const int length = 20 + (line * 37) % 150;
        if (line % 7 == 0)
            text += "/c1";
        text += std::string(static_cast<size_t>(length), static_cast<char>('a' + line % 26));
        text += '\n';
        ++line;
    }
    text.resize(1024 * 1024);
    auto window = std::make_unique<kezTextWindow>();
    window->Create(0, 0, 630, 350); // 90 columns, 23 rows
    for (auto _ : state) {
        window->Clear();
        for (size_t at = 0; at < text.size(); at += 1000) {
            const std::string chunk = text.substr(at, 1000);
            window->Print("%s", chunk.c_str());
        }
        benchmark::DoNotOptimize(window->Row(0));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_PrintOneMegabyte)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
