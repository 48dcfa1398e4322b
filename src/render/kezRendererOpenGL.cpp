/*
 * Defines the global renderer object: three fonts, each paired with a base path and a nominal
 * size, and the line image that Init loads. RenderText formats into a fixed buffer and copies each
 * byte's glyph from its font sheet, skipping transparent margins and advancing by that byte's
 * width. On a software renderer it copies from a pre-tinted sheet when one exists. Otherwise it
 * colour-modulates the shared sheet and resets the modulation to white afterwards.
 */
#include "render/kezRendererOpenGL.h"

#include "render/kezRenderMath.h"
#include "system/kezScreen.h"
#include "system/kezSystem.h"

#include <cstdarg>
#include <cstdio>

kezRendererOpenGL g_KezRenderer;

namespace {

struct FontFile {
    const char* m_BasePath;
    int32_t m_Size;
};

// Each size is the font's nominal height in pixels, which RenderText uses to centre it in the
// 32-pixel cell.
constexpr FontFile kFontFiles[kezRendererOpenGL::kFontCount] = {
    {"kez-graphics/fonts/kez-font-512-10-bg", 10},
    {"kez-graphics/fonts/kez-font-512-12-bg", 12},
    {"kez-graphics/fonts/kez-font-interface-anonymouspro10bold", 11},
};

} // namespace

void kezRendererOpenGL::Init()
{
    sysLog("kezRendererOpenGL::Init() - Initializing renderer");
    // A failed load is only logged; the line image then has no texture.
    m_LineImage.LoadFromFile("kez-graphics/res-aaline.png");
}

void kezRendererOpenGL::LoadFonts()
{
    // Array order fixes the font numbers that RenderText takes.
    for (int i = 0; i < kFontCount; ++i)
        m_Fonts[i].Load(kFontFiles[i].m_BasePath, kFontFiles[i].m_Size);
}

void kezRendererOpenGL::Reset()
{
    for (kezRendererFont& font : m_Fonts)
        font.Reset();
    m_LineImage.Unload();
    m_LineImage.m_Width = 0;
    m_LineImage.m_Height = 0;
    m_LineImage.ResetAnimation();
    // Tinting is switched back on along with the rest of the constructed state.
    m_TintGlyphs = true;
}

void kezRendererOpenGL::RenderText(int32_t x, int32_t y, float red, float green, float blue, int32_t font,
                                   const char* format, ...)
{
    char text[kTextBufferSize];
    va_list args;
    va_start(args, format);
    // Longer output is cut to 4095 bytes plus the terminator.
    vsnprintf(text, sizeof text, format, args);
    va_end(args);

    // A negative index gets the same warning: it would read before the font table.
    if (font >= kFontCount || font < 0) {
        sysLog("kezRendererOpenGL::RenderText() - WARNING: Wrong font size used [%d][%s]", font, text);
        // An out-of-range index falls back to the last font.
        font = kFontCount - 1;
    }
    kezRendererFont& face = m_Fonts[font];
    SDL_Texture* sheet = face.m_Image.m_Texture;
    if (!sheet || !g_Renderer || text[0] == '\0')
        return;

    // Example: font size 10 gives (32 - 10) / 2 = 11, so the cell's top sits 11 pixels above y.
    const int32_t top = y - (kezRendererFont::kCellSize - face.m_Size) / 2;
    const uint8_t r = kezColourByte(red);
    const uint8_t g = kezColourByte(green);
    const uint8_t b = kezColourByte(blue);
    // A software renderer colours every copied pixel itself; a sheet already in the colour spares it that.
    SDL_Texture* source = nullptr;
    SDL_RendererInfo info;
    // (r & g & b) is 255 only for white, which needs no tint.
    if (m_TintGlyphs && (r & g & b) != 255 && SDL_GetRendererInfo(g_Renderer, &info) == 0 &&
        (info.flags & SDL_RENDERER_SOFTWARE) != 0)
        source = face.TintedSheet(r, g, b);
    const bool tinted = source != nullptr;
    if (!tinted) {
        source = sheet;
        SDL_SetTextureColorMod(sheet, r, g, b);
    }
    float penX = static_cast<float>(x);
    for (const unsigned char* cursor = reinterpret_cast<const unsigned char*>(text); *cursor; ++cursor) {
        const unsigned char glyph = *cursor;
        const float width = face.m_GlyphWidth[glyph];
        const int32_t pixels = static_cast<int32_t>(width);
        const kezRendererFont::GlyphInk& ink = face.m_GlyphInk[glyph];
        // Ink is clipped to the advance width: with width 8 and ink in columns 2..12, only columns
        // 2..8 are copied, and a width of 0 draws nothing.
        const int32_t inkRight = ink.m_Right < pixels ? ink.m_Right : pixels;
        if (inkRight > ink.m_Left && ink.m_Bottom > ink.m_Top) {
            const Vector2& topLeft = face.m_GlyphTopLeft[glyph];
            const Vector2& bottomRight = face.m_GlyphBottomRight[glyph];
            // The cell is 1/16 of the 512-pixel sheet, which gives 32.
            const int32_t cellHeight = static_cast<int32_t>(512.0f * (bottomRight.y - topLeft.y));
            const int32_t inkBottom = ink.m_Bottom < cellHeight ? ink.m_Bottom : cellHeight;
            const SDL_Rect area = {static_cast<int32_t>(512.0f * topLeft.x) + ink.m_Left,
                                   static_cast<int32_t>(512.0f * topLeft.y) + ink.m_Top, inkRight - ink.m_Left,
                                   inkBottom - ink.m_Top};
            // The glyph keeps its in-cell offset on screen and is copied unscaled.
            const SDL_Rect destination = {static_cast<int32_t>(penX) + ink.m_Left, top + ink.m_Top, area.w, area.h};
            if (area.h > 0)
                SDL_RenderCopy(g_Renderer, source, &area, &destination);
        }
        // The pen advances by the float width and is truncated per glyph when placed.
        penX += width;
    }
    if (!tinted)
        SDL_SetTextureColorMod(sheet, 255, 255, 255);
}
