// FreeType text for labels and titles painted into pictures, and the glyph lookup of the font sheets.
#pragma once

#include "Canvas.h"

#include <string>

namespace assetgen {

enum class Face { Mono, MonoPlain, Sans, SansBold, SansCondensed, SansCondensedBold, Count };

struct TextStyle {
    Face face = Face::Mono;
    int pixelSize = 14;
    Rgba color{1, 1, 1, 1};
    int tracking = 0; // extra pixels between glyphs
};

// Loads the fonts from the folder the Debian font packages install into. False (with a message) if one is missing.
bool InitText(const std::string& fontsRoot);
void ShutdownText();

// Unicode code point the game's byte value stands for (Windows-1252, the code page its texts use).
unsigned ByteToCodePoint(unsigned char byte);

int TextWidth(const TextStyle& style, const std::string& text);
int CapHeight(const TextStyle& style);
// Draws text with its baseline at y; returns the pen's end x.
int DrawText(Canvas& canvas, const TextStyle& style, int x, int baseline, const std::string& text);
// Draws text centred on cx with its capitals centred vertically on cy.
void DrawTextCentred(Canvas& canvas, const TextStyle& style, float cx, float cy, const std::string& text);

struct GlyphBitmap {
    int width = 0, height = 0, left = 0, top = 0, advance = 0; // top: rows above the baseline
    std::vector<unsigned char> coverage;
};
GlyphBitmap RenderGlyph(Face face, int pixelSize, unsigned codePoint);

} // namespace assetgen
