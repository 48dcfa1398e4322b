// The three bitmap fonts: 512 x 512 sheets of 32 x 32 cells, one per byte value, and their width files.
#include "Generators.h"

#include "Text.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace assetgen {

namespace {

struct SheetLayout {
    const char* base;
    Face face;
    int pixelSize;
    int capTopRow;  // the game places the nominal top of the text this many rows into the cell
    bool outline;   // "-bg" sheets carry a dark rim so text stays legible over the map
    bool monospace; // every printable byte advances the same, matching the text windows' 7-pixel cells
};

const SheetLayout kSheets[] = {
    {"kez-graphics/fonts/kez-font-512-10-bg", Face::SansCondensed, 13, 11, true, false},
    {"kez-graphics/fonts/kez-font-512-12-bg", Face::SansCondensedBold, 15, 10, true, false},
    {"kez-graphics/fonts/kez-font-interface-anonymouspro10bold", Face::Mono, 13, 10, false, true},
};

void WriteSheet(Output& out, const SheetLayout& layout)
{
    Canvas sheet(512, 512, {1, 1, 1, 0});
    int widths[256] = {};
    int baseline = layout.capTopRow + RenderGlyph(layout.face, layout.pixelSize, 'H').top;
    int pad = layout.outline ? 1 : 0;
    int space = RenderGlyph(layout.face, layout.pixelSize, ' ').advance;
    for (int byte = 0; byte < 256; ++byte) {
        if (byte == '\t') {
            widths[byte] = 4 * space;
            continue;
        }
        if (byte < 32 || byte == 127)
            continue; // control bytes take no room
        GlyphBitmap g = RenderGlyph(layout.face, layout.pixelSize, ByteToCodePoint((unsigned char)byte));
        int ox = std::max(0, g.left) + pad;
        int width = std::min(32, std::max(g.advance + (layout.outline ? 1 : 0), ox + g.width + pad));
        if (layout.monospace) { // keep the cell width; nudge a wide glyph left rather than widen it
            width = space;
            ox = std::max(0, std::min(g.left, width - g.width));
        }
        widths[byte] = width;
        int cellX = 32 * (byte % 16), cellY = 32 * (byte / 16);
        // Coverage in cell space, then the rim (dilated coverage) under the glyph.
        float cov[32][32] = {};
        for (int j = 0; j < g.height; ++j)
            for (int i = 0; i < g.width; ++i) {
                int x = ox + i, y = baseline - g.top + j;
                if (x >= 0 && x < width && y >= 0 && y < 32)
                    cov[y][x] = g.coverage[size_t(j) * g.width + i] / 255.0f;
            }
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < width; ++x) {
                float rim = 0;
                if (layout.outline)
                    for (int dy = -1; dy <= 1; ++dy)
                        for (int dx = -1; dx <= 1; ++dx) {
                            int nx = x + dx, ny = y + dy;
                            if (nx >= 0 && nx < 32 && ny >= 0 && ny < 32)
                                rim = std::max(rim, cov[ny][nx] * (dx && dy ? 0.6f : 1.0f));
                        }
                float a = cov[y][x];
                float total = a + rim * 0.75f * (1 - a);
                if (total <= 0)
                    continue;
                float lum = a / total; // white glyph over a black rim; the game tints the white
                sheet.At(cellX + x, cellY + y) = {lum, lum, lum, std::min(1.0f, total)};
            }
    }
    out.Picture(std::string(layout.base) + ".png", sheet);
    std::string path = out.gameDir + "/" + layout.base + ".ini";
    FILE* f = std::fopen(path.c_str(), "w");
    if (!f) {
        out.Fail("cannot write " + path);
        return;
    }
    for (int byte = 0; byte < 256; ++byte)
        std::fprintf(f, "%d%c", widths[byte], byte % 16 == 15 ? '\n' : ' ');
    std::fclose(f);
}

} // namespace

void GenerateFontSheets(Output& out)
{
    for (const auto& layout : kSheets)
        WriteSheet(out, layout);
}

} // namespace assetgen
