/*
 * Loads the six font faces into one shared FreeType library and turns single-byte strings into
 * glyph coverage, widths and drawn pixels on a Canvas. InitText must succeed before any other
 * function here runs, because every glyph comes from the faces it opens. RenderGlyph is the only
 * place FreeType renders, and the other functions call it once per character. It sets the face's
 * pixel size on every call and keeps no cache. Game bytes pass through ByteToCodePoint before
 * lookup, so the text stays single-byte right up to the font.
 */
#include "Text.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>
#include <cstdio>
#include <mutex>

namespace assetgen {

namespace {
FT_Library g_Library = nullptr;
FT_Face g_Faces[int(Face::Count)] = {};
// Select changes the size of a face that every caller shares, so RenderGlyph holds this lock from
// setting the size until it has copied the bitmap.
std::mutex g_Mutex; // FreeType faces are not shared across threads without it

// Listed in the same order as the Face enum, because InitText opens entry i into g_Faces[i].
const char* kFaceFiles[int(Face::Count)] = {
    "anonymous-pro/Anonymous Pro B.ttf", "anonymous-pro/Anonymous Pro.ttf", "dejavu/DejaVuSans.ttf",
    "dejavu/DejaVuSans-Bold.ttf",        "dejavu/DejaVuSansCondensed.ttf",  "dejavu/DejaVuSansCondensed-Bold.ttf",
};

FT_Face Select(Face face, int pixelSize)
{
    FT_Face f = g_Faces[int(face)];
    // Sets the size on the shared face instead of keeping one face per size, which is why callers
    // must hold g_Mutex.
    FT_Set_Pixel_Sizes(f, 0, FT_UInt(pixelSize));
    return f;
}
} // namespace

bool InitText(const std::string& fontsRoot)
{
    if (FT_Init_FreeType(&g_Library) != 0)
        return false;
    for (int i = 0; i < int(Face::Count); ++i) {
        std::string path = fontsRoot + "/" + kFaceFiles[i];
        // On failure the faces already opened stay open, and ShutdownText still frees them.
        if (FT_New_Face(g_Library, path.c_str(), 0, &g_Faces[i]) != 0) {
            std::fprintf(stderr, "assetgen: cannot open font %s\n", path.c_str());
            return false;
        }
    }
    return true;
}

void ShutdownText()
{
    // Closes only faces that are non-null and then nulls them, so it works after a partial
    // InitText and when called twice.
    for (auto& f : g_Faces)
        if (f) {
            FT_Done_Face(f);
            f = nullptr;
        }
    if (g_Library)
        FT_Done_FreeType(g_Library);
    g_Library = nullptr;
}

unsigned ByteToCodePoint(unsigned char byte)
{
    static const unsigned k1252[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                       0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                       0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                       0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
    // Only bytes 0x80–0x9F go through the table, and its zero entries give code point 0. Every
    // other byte is returned as its own value.
    if (byte >= 0x80 && byte < 0xA0)
        return k1252[byte - 0x80];
    return byte;
}

GlyphBitmap RenderGlyph(Face face, int pixelSize, unsigned codePoint)
{
    std::lock_guard<std::mutex> lock(g_Mutex);
    GlyphBitmap out;
    FT_Face f = Select(face, pixelSize);
    FT_UInt index = FT_Get_Char_Index(f, codePoint);
    // A missing glyph is drawn as '?' so absent characters still show, but a space is left alone
    // so it keeps its own advance.
    if (index == 0 && codePoint != ' ')
        index = FT_Get_Char_Index(f, '?');
    // If loading fails, the empty GlyphBitmap comes back with zero size and zero advance, so the
    // character takes no room.
    if (FT_Load_Glyph(f, index, FT_LOAD_RENDER | FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0)
        return out;
    FT_GlyphSlot g = f->glyph;
    out.width = int(g->bitmap.width);
    out.height = int(g->bitmap.rows);
    out.left = g->bitmap_left;
    out.top = g->bitmap_top;
    // FreeType gives the advance in 26.6 fixed point: 576 / 64 = 9 px.
    out.advance = int(std::lround(g->advance.x / 64.0));
    out.coverage.resize(size_t(out.width) * out.height);
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x)
            out.coverage[size_t(y) * out.width + x] = g->bitmap.buffer[y * g->bitmap.pitch + x];
    return out;
}

int TextWidth(const TextStyle& style, const std::string& text)
{
    int w = 0;
    for (unsigned char c : text)
        w += RenderGlyph(style.face, style.pixelSize, ByteToCodePoint(c)).advance + style.tracking;
    // Tracking goes only between glyphs. For "AB" with advances 9 and 10 and tracking 1:
    // 9+1+10+1−1 = 20, and an empty string gives 0.
    return w - (text.empty() ? 0 : style.tracking);
}

int CapHeight(const TextStyle& style)
{
    // The top of 'H' measures the capital height in rows above the baseline. DrawTextCentred
    // centres on this rather than on the full glyph box.
    return RenderGlyph(style.face, style.pixelSize, 'H').top;
}

int DrawText(Canvas& canvas, const TextStyle& style, int x, int baseline, const std::string& text)
{
    for (unsigned char c : text) {
        GlyphBitmap g = RenderGlyph(style.face, style.pixelSize, ByteToCodePoint(c));
        for (int j = 0; j < g.height; ++j)
            for (int i = 0; i < g.width; ++i) {
                float cov = g.coverage[size_t(j) * g.width + i] / 255.0f;
                // Skips pixels with zero coverage so Blend is called only where the glyph has ink.
                if (cov > 0)
                    canvas.Blend(x + g.left + i, baseline - g.top + j, style.color, cov);
            }
        x += g.advance + style.tracking;
    }
    return x;
}

void DrawTextCentred(Canvas& canvas, const TextStyle& style, float cx, float cy, const std::string& text)
{
    int w = TextWidth(style, text);
    int cap = CapHeight(style);
    // For cx=50, w=30 the pen starts at 35. For cy=12, cap=10 the baseline is 17, so the capitals
    // run from 7 to 17.
    DrawText(canvas, style, int(std::lround(cx - w / 2.0f)), int(std::lround(cy + cap / 2.0f)), text);
}

} // namespace assetgen
