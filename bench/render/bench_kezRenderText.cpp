// Cost of RenderText per glyph on the software renderer at 1280 x 800, with a font sheet made here.
#include "render/kezRendererOpenGL.h"
#include "system/kezScreen.h"

#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// Owns the 1280 x 800 canvas and a scratch folder holding a generated font. The constructor
// installs the canvas's software renderer as g_Renderer and loads every font slot, and the
// destructor undoes this in reverse.
struct Scene {
    SDL_Surface* m_Surface = nullptr;
    std::string m_Dir;

    Scene()
    {
        m_Surface = SDL_CreateRGBSurfaceWithFormat(0, 1280, 800, 32, SDL_PIXELFORMAT_ARGB8888);
        g_Renderer = SDL_CreateSoftwareRenderer(m_Surface);
        g_ScreenWidth = 1280;
        g_ScreenHeight = 800;

        // mkdtemp replaces the X's, so each run gets its own folder and parallel runs never share
        // font files.
        char pattern[] = "/tmp/kez-bench-XXXXXX";
        m_Dir = mkdtemp(pattern);
        // Glyph-like cells: an opaque block on a transparent ground, widths 6 to 9.
        SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(0, 512, 512, 32, SDL_PIXELFORMAT_RGBA8888);
        // In RGBA8888 the low byte is alpha: 0xFFFFFF00 is fully transparent white. Each 32-pixel
        // cell is opaque for x%32 in 0..5 and y%32 in 9..21; for example, x = 37 gives 5, which is
        // inside the block.
        for (int y = 0; y < 512; ++y) {
            auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(sheet->pixels) + y * sheet->pitch);
            for (int x = 0; x < 512; ++x)
                row[x] = (x % 32 < 6 && y % 32 > 8 && y % 32 < 22) ? 0xFFFFFFFFu : 0xFFFFFF00u;
        }
        const std::string base = m_Dir + "/font";
        IMG_SavePNG(sheet, (base + ".png").c_str());
        SDL_FreeSurface(sheet);
        std::string widths;
        for (int c = 0; c < 256; ++c)
            widths += std::to_string(6 + c % 4) + " ";
        FILE* file = fopen((base + ".ini").c_str(), "w");
        fputs(widths.c_str(), file);
        fclose(file);
        // Every slot reads the same sheet, at sizes 10, 11, 12 and so on.
        for (int i = 0; i < kezRendererOpenGL::kFontCount; ++i)
            g_KezRenderer.m_Fonts[i].Load(base.c_str(), 10 + i);
    }
    ~Scene()
    {
        // The fonts are reset while the renderer they were loaded for still exists.
        g_KezRenderer.Reset();
        SDL_DestroyRenderer(g_Renderer);
        g_Renderer = nullptr;
        SDL_FreeSurface(m_Surface);
        const std::string base = m_Dir + "/font";
        // rmdir only removes an empty folder, so both files go first.
        remove((base + ".png").c_str());
        remove((base + ".ini").c_str());
        rmdir(m_Dir.c_str());
    }
};

// A typical window row: 90 characters.
void BM_RenderTextPerGlyph(benchmark::State& state)
{
    Scene scene;
    const char* row = "[12:04] connection established to 212.44.19.7 - firewall level 3, encryption 128-bit..";
    const int64_t glyphs = static_cast<int64_t>(std::string(row).size());
    int line = 0;
    for (auto _ : state) {
        // The y position steps 16 pixels over 45 lines, reaching at most 20 + 16 * 44 = 724, which
        // stays on the 800-pixel canvas.
        g_KezRenderer.RenderText(20, 20 + 16 * (line++ % 45), 0.2f, 1.0f, 0.4f, 1, "%s", row);
        benchmark::ClobberMemory();
    }
    // A rate counter multiplies by iterations and divides by time, giving glyphs per second;
    // kInvert turns this into seconds per glyph.
    state.counters["glyph_time"] = benchmark::Counter(
        static_cast<double>(glyphs), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_RenderTextPerGlyph)->ReportAggregatesOnly(true)->DisplayAggregatesOnly(true);

} // namespace
