#include "render/kezRenderTestSupport.h"

#include "render/kezFrameTime.h"
#include "system/kezSystem.h"

#include <SDL_image.h>

void WritePng(const std::string& path, int width, int height, const std::function<uint32_t(int, int)>& pixel)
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

void WriteCodedFontSheet(const std::string& path)
{
    WritePng(path, 512, 512, [](int x, int y) { return CodedGlyphPixel((y / 32) * 16 + x / 32, x % 32, y % 32); });
}

void RenderTest::SetUp()
{
    sysInit();
    g_FrameTime = 1.0f / 60.0f;
    g_KezRenderer.Reset();
}

void RenderTest::TearDown()
{
    g_KezRenderer.Reset();
    g_FrameTime = 1.0f / 60.0f;
    kezImage::ForgetRenderer(m_Canvas.Renderer());
    sysCloseLogs();
}

std::string RenderTest::Log()
{
    return kezReadFile("sys-kez-appdata/Kestrune.log");
}

std::string RenderTest::Snapshot() const
{
    const SDL_Surface* surface = m_Canvas.Surface();
    return std::string(static_cast<const char*>(surface->pixels), static_cast<size_t>(surface->pitch) * surface->h);
}
