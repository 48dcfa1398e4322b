/*
 * Implements the render test helpers declared in kezRenderTestSupport.h: the coded font sheet
 * writer and the RenderTest setup, teardown and canvas snapshot.
 */
#include "render/kezRenderTestSupport.h"

#include "render/kezFrameTime.h"
#include "system/kezSystem.h"

void WriteCodedFontSheet(const std::string& path)
{
    // Cells are 32 x 32, 16 to a row. Pixel (70, 40) lies in cell column 2, row 1, so it shows
    // glyph 18 at column 6 and row 8 inside the cell.
    kezWritePng(path, 512, 512, [](int x, int y) { return CodedGlyphPixel((y / 32) * 16 + x / 32, x % 32, y % 32); });
}

void RenderTest::SetUp()
{
    sysInit();
    // Tests change the global frame time, so it goes back to one 60th of a second here and in
    // TearDown.
    g_FrameTime = 1.0f / 60.0f;
    g_KezRenderer.Reset();
}

void RenderTest::TearDown()
{
    g_KezRenderer.Reset();
    g_FrameTime = 1.0f / 60.0f;
    // Drops the textures tied to this canvas's renderer before the fixture and its canvas are
    // destroyed.
    kezImage::ForgetRenderer(m_Canvas.Renderer());
    sysCloseLogs();
}

std::string RenderTest::Snapshot() const
{
    const SDL_Surface* surface = m_Canvas.Surface();
    // Copies pitch x height bytes, row padding included, so two snapshots are equal only when
    // every row matches byte for byte.
    return std::string(static_cast<const char*>(surface->pixels), static_cast<size_t>(surface->pitch) * surface->h);
}
