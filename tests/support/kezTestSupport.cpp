/*
 * Test helpers that set up where the game reads, writes and draws. kezScratchDir moves the process
 * into a fresh temporary folder and restores the old working directory on destruction.
 * kezSoftwareCanvas swaps its own software renderer and size into the game's screen globals, then
 * puts the saved values back. The file and PNG writers build inputs inside that folder, and
 * kezReadLog reads the main log there by relative path, so it needs a live kezScratchDir.
 */
#include "support/kezTestSupport.h"

#include "render/kezImage.h"
#include "system/kezScreen.h"

#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

kezScratchDir::kezScratchDir()
{
    char previous[4096];
    // If getcwd fails, "." is kept, and the destructor later changes to the directory it is
    // already in.
    m_Previous = getcwd(previous, sizeof previous) ? previous : ".";
    char pattern[] = "/tmp/kez-test-XXXXXX";
    // mkdtemp replaces the XXXXXX in the writable array in place, which is why the pattern is a
    // local char array and not a string literal.
    m_Path = mkdtemp(pattern);
    // Made before the chdir, so the full path is needed here; the game's relative data paths then
    // resolve inside the folder.
    kezMakeDirs(m_Path + "/sys-kez-appdata");
    if (chdir(m_Path.c_str()) != 0)
        abort();
}

kezScratchDir::~kezScratchDir()
{
    // The old directory is restored before removal so the process never sits inside a folder being
    // deleted.
    if (chdir(m_Previous.c_str()) != 0)
        abort();
    std::error_code ignored;
    // Owner permissions are added first so remove_all can enter folders a test made read-only;
    // failures are ignored so the destructor never throws.
    std::filesystem::permissions(m_Path, std::filesystem::perms::owner_all, std::filesystem::perm_options::add,
                                 ignored);
    std::filesystem::remove_all(m_Path, ignored);
}

kezSoftwareCanvas::kezSoftwareCanvas(int width, int height)
{
    // RGBA8888 stores each pixel as one native 32-bit value laid out 0xRRGGBBAA, which is what
    // Pixel returns and what kezRgba builds.
    m_Surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA8888);
    m_Renderer = SDL_CreateSoftwareRenderer(m_Surface);
    // The previous renderer and size are saved so the destructor can restore them; canvases must
    // therefore be destroyed in reverse order of creation.
    m_PreviousRenderer = g_Renderer;
    m_PreviousWidth = g_ScreenWidth;
    m_PreviousHeight = g_ScreenHeight;
    g_Renderer = m_Renderer;
    g_ScreenWidth = width;
    g_ScreenHeight = height;
    Clear();
}

kezSoftwareCanvas::~kezSoftwareCanvas()
{
    g_Renderer = m_PreviousRenderer;
    g_ScreenWidth = m_PreviousWidth;
    g_ScreenHeight = m_PreviousHeight;
    // Images that outlive the canvas must not free textures of a destroyed renderer later.
    kezImage::ForgetRenderer(m_Renderer);
    SDL_DestroyRenderer(m_Renderer);
    SDL_FreeSurface(m_Surface);
}

void kezSoftwareCanvas::Clear(uint8_t r, uint8_t g, uint8_t b)
{
    // With blending off, the clear overwrites every pixel with alpha 255 instead of mixing it with
    // the old contents.
    SDL_SetRenderDrawBlendMode(m_Renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(m_Renderer, r, g, b, 255);
    SDL_RenderClear(m_Renderer);
}

uint32_t kezSoftwareCanvas::Pixel(int x, int y) const
{
    // Out-of-range coordinates give 0, the same value as fully transparent black.
    if (x < 0 || y < 0 || x >= m_Surface->w || y >= m_Surface->h)
        return 0;
    // Rows are stepped by pitch, not by width times four, because a surface row may carry padding.
    const auto* row = static_cast<const uint8_t*>(m_Surface->pixels) + y * m_Surface->pitch;
    return reinterpret_cast<const uint32_t*>(row)[x];
}

bool kezSoftwareCanvas::SavePng(const char* path) const
{
    return IMG_SavePNG(m_Surface, path) == 0;
}

std::string kezReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

void kezWriteFile(const std::string& path, const std::string& content)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << content;
}

bool kezFileExists(const std::string& path)
{
    struct stat info {};
    return stat(path.c_str(), &info) == 0;
}

void kezMakeDirs(const std::string& path)
{
    std::filesystem::create_directories(path);
}

std::string kezReadLog()
{
    return kezReadFile("sys-kez-appdata/Kestrune.log");
}

void kezWritePng(const std::string& path, int width, int height, const std::function<uint32_t(int, int)>& pixel)
{
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA8888);
    // ASSERT_ macros only return from this void helper; the calling test still fails but keeps
    // running.
    ASSERT_NE(surface, nullptr);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < width; ++x)
            row[x] = pixel(x, y);
    }
    // The result is kept and checked after the surface is freed, so a failed save does not leak
    // the surface.
    const int saved = IMG_SavePNG(surface, path.c_str());
    SDL_FreeSurface(surface);
    ASSERT_EQ(saved, 0) << path;
}

void kezWriteSolidPng(const std::string& path, int width, int height, uint32_t rgba)
{
    kezWritePng(path, width, height, [rgba](int, int) { return rgba; });
}

void kezWriteFontWidths(const std::string& path, const std::function<int(int)>& width)
{
    std::string text;
    // 256 values, with a newline after each one where c % 16 == 15 and a space otherwise; for
    // example c = 15 ends the first line and c = 255 ends the file with a newline.
    for (int c = 0; c < 256; ++c)
        text += std::to_string(width(c)) + (c % 16 == 15 ? "\n" : " ");
    kezWriteFile(path, text);
}
