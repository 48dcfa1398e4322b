/*
 * Loads each bitmap font from a PNG sheet and a text file of advance widths, and prepares what
 * RenderText needs in order to copy glyphs cheaply. Load creates the sheet texture, then
 * MeasureInk scans an ARGB8888 copy of the sheet for each cell's inked bounds and keeps that copy,
 * and finally the widths are parsed. For each renderer, TintedSheet later builds up to kMaxTints
 * recoloured textures from the kept copy. DropSheetCopies releases those textures and the copy; it
 * runs at the start of Load and of Reset.
 */
#include "render/kezRendererOpenGL.h"

#include "system/kezLineReader.h"
#include "system/kezScreen.h"
#include "system/kezSystem.h"

#include <SDL_image.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kPathSize = 1024;
// Room for all 256 widths on one line with generous spacing.
constexpr size_t kWidthLineSize = 8192;

} // namespace

kezRendererFont::kezRendererFont()
{
    Reset();
}

kezRendererFont::~kezRendererFont()
{
    // SDL_FreeSurface ignores null, so this also holds when no sheet was ever measured; the images
    // release themselves.
    SDL_FreeSurface(m_SheetPixels);
}

void kezRendererFont::DropSheetCopies()
{
    // Only the tints in use are unloaded; clearing m_TintRenderer makes the next TintedSheet start
    // a fresh table.
    for (int i = 0; i < m_TintCount; ++i)
        m_Tints[i].Unload();
    m_TintCount = 0;
    m_TintRenderer = nullptr;
    SDL_FreeSurface(m_SheetPixels);
    m_SheetPixels = nullptr;
}

void kezRendererFont::Reset()
{
    DropSheetCopies();
    for (int c = 0; c < kGlyphCount; ++c) {
        m_GlyphWidth[c] = 0.0f;
        m_GlyphTopLeft[c] = Vector2(0.0f, 0.0f);
        m_GlyphBottomRight[c] = Vector2(0.0f, 0.0f);
    }
    m_Size = 0;
    // Ink boxes go back to the whole cell, so a sheet that was never measured has its glyphs
    // copied whole.
    for (GlyphInk& ink : m_GlyphInk)
        ink = GlyphInk();
    m_Image.Unload();
    // Unload keeps the size, so it is zeroed here.
    m_Image.m_Width = 0;
    m_Image.m_Height = 0;
    m_Image.ResetAnimation();
}

void kezRendererFont::Load(const char* basePath, int32_t size)
{
    m_Size = size;
    char path[kPathSize];
    snprintf(path, sizeof path, "%s.png", basePath);
    // Old tints and ink boxes are cleared first, because MeasureInk fills them only for a sheet
    // that loaded and measured; any other sheet keeps whole-cell boxes.
    DropSheetCopies();
    for (GlyphInk& ink : m_GlyphInk)
        ink = GlyphInk();
    if (m_Image.LoadFromFile(path))
        MeasureInk(path);

    for (int c = 0; c < kGlyphCount; ++c) {
        // Texture coordinates run 0..1. Byte 65 lies in column 1 and row 4, so its top-left is
        // (0.0625, 0.25) and its bottom-right is (0.125, 0.3125).
        const float column = static_cast<float>(c % 16) / 16.0f;
        const float row = static_cast<float>(c / 16) / 16.0f;
        // Zeroed before the file is opened, so widths stay 0 when the file is missing or short.
        m_GlyphWidth[c] = 0.0f;
        m_GlyphTopLeft[c] = Vector2(column, row);
        m_GlyphBottomRight[c] = Vector2(column + 1.0f / 16.0f, row + 1.0f / 16.0f);
    }

    snprintf(path, sizeof path, "%s.ini", basePath);
    kezLineReader reader;
    if (!reader.Open(path)) {
        sysLog("kezRendererFont::Load(%s) - failed to open file", basePath);
        return;
    }

    // Static, which keeps 8 KB off the stack; the buffer is shared by every call.
    static char line[kWidthLineSize];
    int count = 0;
    bool stop = false;
    bool clamped = false;
    // Widths may span any number of lines. Reading stops after 256 numbers, at text that isn't a
    // number, or after a cut line or a line holding a NUL.
    while (count < kGlyphCount && !stop && reader.ReadLine(line, sizeof line)) {
        // Numbers after a cut or a NUL byte would land on the wrong glyphs: the widths end there.
        if (reader.LastLineWasCut()) {
            // The last number on a cut line may itself be cut.
            size_t end = 0;
            while (line[end])
                ++end;
            // Example: a cut line ending in "8 1" becomes "8 ", since the 1 may be the start of
            // 12.
            while (end > 0 && !isspace(static_cast<unsigned char>(line[end - 1])))
                line[--end] = '\0';
            stop = true;
        }
        if (reader.LastLineHadNul())
            stop = true;
        const char* cursor = line;
        while (count < kGlyphCount) {
            while (*cursor && isspace(static_cast<unsigned char>(*cursor)))
                ++cursor;
            if (!*cursor)
                break;
            char* after = nullptr;
            long width = strtol(cursor, &after, 10);
            // Text that isn't a number ends the widths; the widths already read are kept.
            if (after == cursor) {
                stop = true;
                break;
            }
            cursor = after;
            // A glyph is never wider than its cell: a larger width would copy the neighbouring glyph.
            if (width < 0 || width > kCellSize) {
                // Example: 40 becomes 32 and -3 becomes 0.
                width = width < 0 ? 0 : kCellSize;
                clamped = true;
            }
            m_GlyphWidth[count++] = static_cast<float>(width);
        }
    }
    if (clamped)
        sysLog("kezRendererFont::Load(%s) - widths outside 0..%d were clamped", basePath, kCellSize);
    if (count < kGlyphCount)
        sysLog("kezRendererFont::Load(%s) - %d of %d widths read, the rest are 0", basePath, count, kGlyphCount);
}

void kezRendererFont::MeasureInk(const char* sheetPath)
{
    // Only a sheet of the regular size with an alpha channel is trimmed; anything else is copied whole.
    SDL_Surface* loaded = IMG_Load(sheetPath);
    if (!loaded)
        return;
    SDL_Surface* sheet = nullptr;
    if (loaded->w == kSheetSize && loaded->h == kSheetSize && SDL_ISPIXELFORMAT_ALPHA(loaded->format->format))
        sheet = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (!sheet)
        return;
    SDL_LockSurface(sheet);
    for (int c = 0; c < kGlyphCount; ++c) {
        const int cellX = (c % 16) * kCellSize;
        const int cellY = (c / 16) * kCellSize;
        int left = kCellSize, top = kCellSize, right = 0, bottom = 0;
        for (int y = 0; y < kCellSize; ++y) {
            // The pitch is in bytes, so the row offset is taken on a byte pointer before stepping
            // in 32-bit pixels.
            const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(sheet->pixels) +
                                                                (cellY + y) * sheet->pitch) +
                              cellX;
            for (int x = 0; x < kCellSize; ++x) {
                // Alpha is the top byte in ARGB8888; any non-zero alpha counts as ink.
                if ((row[x] >> 24) == 0)
                    continue;
                left = x < left ? x : left;
                right = x + 1 > right ? x + 1 : right;
                top = y < top ? y : top;
                // Rows are scanned top-down, so the last inked row seen sets the bottom.
                bottom = y + 1;
            }
        }
        GlyphInk& ink = m_GlyphInk[c];
        // A right edge of 0 means no pixel was inked; the empty box makes RenderText skip the
        // glyph.
        if (right == 0) {
            ink.m_Left = ink.m_Top = ink.m_Right = ink.m_Bottom = 0;
        } else {
            ink.m_Left = static_cast<uint8_t>(left);
            ink.m_Top = static_cast<uint8_t>(top);
            ink.m_Right = static_cast<uint8_t>(right);
            ink.m_Bottom = static_cast<uint8_t>(bottom);
        }
    }
    SDL_UnlockSurface(sheet);
    // Kept for TintedSheet and freed by DropSheetCopies.
    m_SheetPixels = sheet;
}

SDL_Texture* kezRendererFont::TintedSheet(uint8_t red, uint8_t green, uint8_t blue)
{
    if (!m_SheetPixels || !g_Renderer)
        return nullptr;
    // Tints made on an earlier renderer are dropped when g_Renderer changes.
    if (m_TintRenderer != g_Renderer) {
        for (int i = 0; i < m_TintCount; ++i)
            m_Tints[i].Unload();
        m_TintCount = 0;
        m_TintRenderer = g_Renderer;
    }
    // The key packs the colour as 0xRRGGBB; for example, (255, 128, 0) gives 0xFF8000.
    const uint32_t colour = (static_cast<uint32_t>(red) << 16) | (static_cast<uint32_t>(green) << 8) | blue;
    for (int i = 0; i < m_TintCount; ++i)
        if (m_TintColour[i] == colour)
            return m_Tints[i].m_Texture;
    // A full table returns null, and RenderText then colour-modulates the plain sheet.
    if (m_TintCount == kMaxTints)
        return nullptr;

    // A colour is tinted once, even when that fails: no retry at every line of text.
    kezImage& tint = m_Tints[m_TintCount];
    m_TintColour[m_TintCount++] = colour;
    SDL_Surface* pixels = SDL_ConvertSurfaceFormat(m_SheetPixels, SDL_PIXELFORMAT_ARGB8888, 0);
    // A failed conversion leaves the colour recorded with an empty image, so later calls for that
    // colour return null.
    if (!pixels)
        return nullptr;
    SDL_LockSurface(pixels);
    // The renderer's own colour modulation: each channel times the colour's, divided by 255.
    for (int y = 0; y < pixels->h; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(pixels->pixels) + y * pixels->pitch);
        for (int x = 0; x < pixels->w; ++x) {
            const uint32_t p = row[x];
            // Example: a channel of 200 with red 128 gives 200 * 128 / 255 = 100; alpha is kept as
            // it is.
            const uint32_t r = ((p >> 16) & 0xFFu) * red / 255u;
            const uint32_t g = ((p >> 8) & 0xFFu) * green / 255u;
            const uint32_t b = (p & 0xFFu) * blue / 255u;
            row[x] = (p & 0xFF000000u) | (r << 16) | (g << 8) | b;
        }
    }
    SDL_UnlockSurface(pixels);
    // If LoadFromSurface fails, the tint has no texture and null is returned.
    tint.LoadFromSurface(pixels);
    SDL_FreeSurface(pixels);
    return tint.m_Texture;
}
