/*
 * Makes the pictures and fonts the gui tests draw with: each font is a 512 x 512 PNG of 16 x 16
 * cells, 32 pixels square, where the cell at column c % 16 and row c / 16 holds character code c,
 * plus an ini of advances per code. Block fonts fill every printable cell with a white rectangle,
 * letter fonts draw a 5 x 7 shape from a table. A sound listener registers itself as the one
 * target of the gui sound hook while it lives. The fixture resets the renderer, skin and frame
 * time around each test and forgets the canvas's images before closing the logs.
 */
#include "gui/kezGuiTestSupport.h"

#include "gui/kezGuiSkin.h"
#include "gui/kezGuiSound.h"
#include "render/kezFrameTime.h"
#include "render/kezRendererOpenGL.h"
#include "system/kezSystem.h"

#include <algorithm>
#include <cstring>

namespace {
// Font 2 (size 11) draws a cell's row 10 at the row's y.
constexpr int kGlyphTop = 10;

// Space (32) and 127 and above are excluded, so a space gets an advance but no pixels.
bool Printable(int c)
{
    return c > 32 && c < 127;
}

// 5 x 7 glyphs, one string of 35 cells per character ('#' = set).
const char* LetterShape(int c)
{
    // Each shape has 7 rows of 5 cells read left to right; cell (row, col) is index row * 5 + col.
    struct Glyph {
        char c;
        const char* rows;
    };
    static const Glyph kGlyphs[] = {
        {'A', ".###.#...##...#######...##...##...#"}, {'B', "####.#...#####.#...##...##...#####."},
        {'C', ".####.....#....#....#....#.....####"}, {'D', "####.#...##...##...##...##...#####."},
        {'E', "######....####.#....#....#....#####"}, {'F', "######....####.#....#....#....#...."},
        {'G', ".####.....#....#..###...##...#.####"}, {'H', "#...##...#######...##...##...##...#"},
        {'I', "#####..#....#....#....#....#..#####"}, {'J', "....#....#....#....#....##...#.###."},
        {'K', "#...##..#.###..#..#.#...##...##...#"}, {'L', "#....#....#....#....#....#....#####"},
        {'M', "#...###.###.#.##...##...##...##...#"}, {'N', "#...###..##.#.##..###...##...##...#"},
        {'O', ".###.#...##...##...##...##...#.###."}, {'P', "####.#...##...#####.#....#....#...."},
        {'Q', ".###.#...##...##...##.#.##..#..##.#"}, {'R', "####.#...##...#####.#.#..#..#.#...#"},
        {'S', ".#####.....#....###.....#....#####."}, {'T', "#####..#....#....#....#....#....#.."},
        {'U', "#...##...##...##...##...##...#.###."}, {'V', "#...##...##...##...#.#.#..#.#...#.."},
        {'W', "#...##...##...##.#.##.#.##.#.#.#.#."}, {'X', "#...##...#.#.#...#...#.#.#...##...#"},
        {'Y', "#...##...#.#.#...#....#....#....#.."}, {'Z', "#####....#...#...#...#...#....#####"},
        {'0', ".###.#...##..###.#.###..##...#.###."}, {'1', "..#...##....#....#....#....#..#####"},
        {'2', ".###.#...#....#..##..#...#....#####"}, {'3', ".###.#...#....#..##.....##...#.###."},
        {'4', "...#...##..#.#.#..#.#####...#....#."}, {'5', "######....####.....#....##...#.###."},
        {'6', ".###.#....#....####.#...##...#.###."}, {'7', "#####....#...#...#...#....#....#..."},
        {'8', ".###.#...##...#.###.#...##...#.###."}, {'9', ".###.#...##...#.####....#....#.###."},
        {':', ".......#....#.........#....#......."}, {'.', "..............................##..."},
        {'-', "...............###................."}, {'/', "....#...#....#...#...#....#...#...."},
        {'%', "##...##..#...#...#...#...#..##...##"}, {'!', "..#....#....#....#....#.........#.."},
        {'[', ".###..#....#....#....#....#....###."}, {']', ".###....#....#....#....#....#..###."},
        {'>', ".#.....#.....#.....#...#...#...#..."}, {'?', ".###.#...#...#...#....#.........#.."},
        {'(', "...#...#...#....#....#.....#.....#."}, {')', ".#.....#.....#....#....#...#...#..."},
        {',', "..........................##...#..."}, {'\'', "..#....#....#......................"},
    };
    // Lower case folds to capitals, so both share one shape and one advance.
    if (c >= 'a' && c <= 'z')
        c = c - 'a' + 'A';
    for (const Glyph& glyph : kGlyphs)
        if (glyph.c == c)
            return glyph.rows;
    // Characters not in the table get no pixels and, unless a space, a zero advance.
    return nullptr;
}
} // namespace

void WriteBlockFont(const std::string& basePath)
{
    kezWritePng(basePath + ".png", 512, 512, [](int x, int y) {
        // Example: x = 70, y = 100 gives c = 3 * 16 + 2 = 50, cx = 6, cy = 4; cy is below
        // kGlyphTop, so the pixel is clear.
        const int c = (y / 32) * 16 + x / 32;
        const int cx = x % 32;
        const int cy = y % 32;
        const bool set =
            Printable(c) && cx < kBlockGlyphWidth - 1 && cy >= kGlyphTop && cy < kGlyphTop + kBlockGlyphHeight;
        return set ? kezRgba(255, 255, 255) : kezRgba(0, 0, 0, 0);
    });
    kezWriteFontWidths(basePath + ".ini", [](int c) { return (Printable(c) || c == ' ') ? kBlockGlyphWidth : 0; });
}

void WriteLetterFont(const std::string& basePath, int scale)
{
    kezWritePng(basePath + ".png", 512, 512, [scale](int x, int y) {
        const int c = (y / 32) * 16 + x / 32;
        const char* shape = LetterShape(c);
        // py counts from kGlyphTop and cx from the cell's left; both are divided by scale, so at
        // scale 2 cell row 14 gives py 4 and shape row 2.
        const int py = (y % 32) - kGlyphTop;
        const int cx = (x % 32) / scale;
        if (!shape || py < 0 || cx >= 5 || py / scale >= 7)
            return kezRgba(0, 0, 0, 0);
        return shape[(py / scale) * 5 + cx] == '#' ? kezRgba(255, 255, 255) : kezRgba(0, 0, 0, 0);
    });
    // Five scaled columns plus a two-pixel gap: 7 at scale 1, 12 at scale 2.
    const int advance = 5 * scale + 2;
    kezWriteFontWidths(basePath + ".ini", [advance](int c) { return (LetterShape(c) || c == ' ') ? advance : 0; });
}

namespace {
// The one listener the hook writes to; the latest constructed listener takes over.
GuiSoundListener* s_Listener = nullptr;
void Listen(const char* path)
{
    if (s_Listener)
        s_Listener->m_Played.emplace_back(path);
}
} // namespace

GuiSoundListener::GuiSoundListener()
{
    s_Listener = this;
    guiSetSoundHook(Listen);
}

GuiSoundListener::~GuiSoundListener()
{
    guiSetSoundHook(nullptr);
    s_Listener = nullptr;
}

int GuiSoundListener::Count(const std::string& path) const
{
    // Exact string matches only, so the same file under another path is not counted.
    return static_cast<int>(std::count(m_Played.begin(), m_Played.end(), path));
}

std::unique_ptr<kezTextWindow> NewWindow()
{
    return std::make_unique<kezTextWindow>();
}

void GuiTest::SetUp()
{
    sysInit();
    g_FrameTime = 1.0f / 60.0f;
    g_KezRenderer.Reset();
    g_Skin.Reset();
}

void GuiTest::TearDown()
{
    g_Skin.Reset();
    g_KezRenderer.Reset();
    g_FrameTime = 1.0f / 60.0f;
    // The canvas's renderer is forgotten before the logs close, after the skin and renderer are
    // reset.
    kezImage::ForgetRenderer(m_Canvas.Renderer());
    sysCloseLogs();
}

void GuiTest::UseFont(const std::string& basePath)
{
    // Fonts 0, 1 and 2 load at sizes 10, 12 and 11 from the same files.
    g_KezRenderer.m_Fonts[0].Load(basePath.c_str(), 10);
    g_KezRenderer.m_Fonts[1].Load(basePath.c_str(), 12);
    g_KezRenderer.m_Fonts[2].Load(basePath.c_str(), 11);
}

int GuiTest::CountPixels(int x1, int y1, int x2, int y2, uint32_t rgba) const
{
    int count = 0;
    // Bounds are inclusive: (0, 0, 1, 1) checks four pixels.
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x)
            count += m_Canvas.Pixel(x, y) == rgba ? 1 : 0;
    return count;
}
