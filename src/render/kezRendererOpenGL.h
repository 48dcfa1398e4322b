// The renderer object: the three bitmap fonts, text drawing and the untextured shapes, all drawn at once
// on the SDL renderer g_Renderer (system/kezScreen.h).
#pragma once

#include "render/kezImage.h"

#include <cstdint>

// One bitmap font: a 512 x 512 sheet of 16 x 16 cells of 32 x 32 pixels (byte c in column c % 16, row
// c / 16) and the advance width of each byte value.
struct kezRendererFont {
    static constexpr int kGlyphCount = 256;
    static constexpr int kCellSize = 32;
    static constexpr int kSheetSize = 512;

    kezRendererFont();
    ~kezRendererFont();

    // Loads "<base>.png" and the 256 widths of "<base>.ini". Widths the file doesn't give are 0.
    void Load(const char* basePath, int32_t size);
    // Back to the constructed state (no sheet, zero widths).
    void Reset();

    // The part of a glyph cell that isn't fully transparent. Only that part is copied: the rest would
    // leave the screen as it is, and skipping it makes text several times cheaper on a software renderer.
    struct GlyphInk {
        uint8_t m_Left = 0;
        uint8_t m_Top = 0;
        uint8_t m_Right = kCellSize;  // one past the last inked column
        uint8_t m_Bottom = kCellSize; // one past the last inked row
    };

    // The sheet already in one text colour, so that a software renderer copies glyphs without colouring each
    // pixel. Null when there is none: no trimmed sheet, or the table of colours is full.
    SDL_Texture* TintedSheet(uint8_t red, uint8_t green, uint8_t blue);

    float m_GlyphWidth[kGlyphCount];
    Vector2 m_GlyphTopLeft[kGlyphCount];
    Vector2 m_GlyphBottomRight[kGlyphCount];
    int32_t m_Size = 0;
    kezImage m_Image;
    GlyphInk m_GlyphInk[kGlyphCount];

private:
    static constexpr int kMaxTints = 16;

    void MeasureInk(const char* sheetPath);
    void DropSheetCopies();

    SDL_Surface* m_SheetPixels = nullptr; // ARGB8888 copy of a trimmed sheet, for tinting
    SDL_Renderer* m_TintRenderer = nullptr;
    uint32_t m_TintColour[kMaxTints] = {};
    kezImage m_Tints[kMaxTints];
    int32_t m_TintCount = 0;
};

class kezRendererOpenGL {
public:
    static constexpr int kFontCount = 3;
    static constexpr int kTextBufferSize = 4096;

    void Init();
    void LoadFonts();

    // One line of printf-formatted text, glyph by glyph, with the first glyph's left edge at x and y near
    // the top of the font's nominal height. Data and player text go in as the argument of "%s".
    void RenderText(int32_t x, int32_t y, float red, float green, float blue, int32_t font, const char* format, ...)
        __attribute__((format(printf, 8, 9)));

    // A one-pixel line blended with alpha.
    void RenderLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, float red, float green, float blue, float alpha);
    // Every second pixel along the line, opaque.
    void RenderDottedLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, float red, float green, float blue);
    // A filled rectangle with the two points as opposite corners, both included.
    void RenderFilledBox(int32_t x1, int32_t y1, int32_t x2, int32_t y2, float red, float green, float blue,
                         float alpha);
    // An anti-aliased one-pixel line for width 1 or less, else a line of the given width; opaque.
    void RenderThickLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, float red, float green, float blue,
                         float width);

    // Back to the constructed state: fonts and line image released (tests start clean).
    void Reset();

    kezRendererFont m_Fonts[kFontCount];
    kezImage m_LineImage;
    // Coloured text from tinted sheets on software renderers; off, every glyph is colour-modulated as it is
    // copied (the same picture, give or take a few levels where the ink is translucent).
    bool m_TintGlyphs = true;
};

extern kezRendererOpenGL g_KezRenderer;
