#include "gui/kezGuiTestSupport.h"

#include "gui/kezGuiSkin.h"
#include "gui/kezGuiSound.h"
#include "render/kezFrameTime.h"
#include "render/kezRendererOpenGL.h"
#include "system/kezSystem.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstring>

void WriteGuiPng(const std::string& path, int width, int height, const std::function<uint32_t(int, int)>& pixel)
{
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA8888);
    ASSERT_NE(surface, nullptr);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < width; ++x)
            row[x] = pixel(x, y);
    }
    ASSERT_EQ(IMG_SavePNG(surface, path.c_str()), 0);
    SDL_FreeSurface(surface);
}

void WriteSolidPng(const std::string& path, int width, int height, uint32_t rgba)
{
    WriteGuiPng(path, width, height, [rgba](int, int) { return rgba; });
}

namespace {
// Font 2 (size 11) draws a cell's row 10 at the row's y.
constexpr int kGlyphTop = 10;

void WriteWidths(const std::string& path, const std::function<int(int)>& width)
{
    std::string text;
    for (int c = 0; c < 256; ++c)
        text += std::to_string(width(c)) + (c % 16 == 15 ? "\n" : " ");
    kezWriteFile(path, text);
}

bool Printable(int c)
{
    return c > 32 && c < 127;
}

// 5 x 7 glyphs, one string of 35 cells per character ('#' = set).
const char* LetterShape(int c)
{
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
    if (c >= 'a' && c <= 'z')
        c = c - 'a' + 'A';
    for (const Glyph& glyph : kGlyphs)
        if (glyph.c == c)
            return glyph.rows;
    return nullptr;
}
}  // namespace

void WriteBlockFont(const std::string& basePath)
{
    WriteGuiPng(basePath + ".png", 512, 512, [](int x, int y) {
        const int c = (y / 32) * 16 + x / 32;
        const int cx = x % 32;
        const int cy = y % 32;
        const bool set = Printable(c) && cx < kBlockGlyphWidth - 1 && cy >= kGlyphTop && cy < kGlyphTop + kBlockGlyphHeight;
        return set ? GuiRgba(255, 255, 255) : GuiRgba(0, 0, 0, 0);
    });
    WriteWidths(basePath + ".ini", [](int c) { return (Printable(c) || c == ' ') ? kBlockGlyphWidth : 0; });
}

void WriteLetterFont(const std::string& basePath, int scale)
{
    WriteGuiPng(basePath + ".png", 512, 512, [scale](int x, int y) {
        const int c = (y / 32) * 16 + x / 32;
        const char* shape = LetterShape(c);
        const int py = (y % 32) - kGlyphTop;
        const int cx = (x % 32) / scale;
        if (!shape || py < 0 || cx >= 5 || py / scale >= 7)
            return GuiRgba(0, 0, 0, 0);
        return shape[(py / scale) * 5 + cx] == '#' ? GuiRgba(255, 255, 255) : GuiRgba(0, 0, 0, 0);
    });
    const int advance = 5 * scale + 2;
    WriteWidths(basePath + ".ini", [advance](int c) { return (LetterShape(c) || c == ' ') ? advance : 0; });
}

namespace {
GuiSoundListener* s_Listener = nullptr;
void Listen(const char* path)
{
    if (s_Listener)
        s_Listener->m_Played.emplace_back(path);
}
}  // namespace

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
    kezImage::ForgetRenderer(m_Canvas.Renderer());
    sysCloseLogs();
}

std::string GuiTest::Log()
{
    return kezReadFile("sys-kez-appdata/Kestrune.log");
}

void GuiTest::UseFont(const std::string& basePath)
{
    g_KezRenderer.m_Fonts[0].Load(basePath.c_str(), 10);
    g_KezRenderer.m_Fonts[1].Load(basePath.c_str(), 12);
    g_KezRenderer.m_Fonts[2].Load(basePath.c_str(), 11);
}

int GuiTest::CountPixels(int x1, int y1, int x2, int y2, uint32_t rgba) const
{
    int count = 0;
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x)
            count += m_Canvas.Pixel(x, y) == rgba ? 1 : 0;
    return count;
}
