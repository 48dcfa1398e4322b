/*
 * Checks how g_KezRenderer loads its three bitmap fonts and draws text with them. SetUp writes a
 * coded sheet and a width file for each font base, so tests can load fonts and compare drawn
 * pixels with CodedGlyphPixel. Sheets are grids of 16 by 16 cells of 32 pixels. The loading tests
 * cover glyph texture coordinates, malformed and out-of-range width files, and a missing sheet.
 * The drawing tests cover pen advance, vertical offset, colour modulation, font index fallback and
 * the text length limit. They also check that trimmed or tinted glyph copies match plain
 * colour-modulated SDL copies.
 */
#include "render/kezRenderTestSupport.h"
#include "render/kezRendererOpenGL.h"
#include "system/kezSystem.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr uint32_t kBlack = kezRgba(0, 0, 0);
// LoadFonts is expected to read these three bases, with sizes 10, 12 and 11.
const char* const kFontBases[] = {"kez-graphics/fonts/kez-font-512-10-bg", "kez-graphics/fonts/kez-font-512-12-bg",
                                  "kez-graphics/fonts/kez-font-interface-anonymouspro10bold"};

// Widths for the tests: 'A' 7, 'B' 9, 'a' 0, byte 200 is 5, every other byte 4.
std::string TestWidths()
{
    std::string widths;
    for (int c = 0; c < 256; ++c) {
        int width = 4;
        if (c == 'A')
            width = 7;
        else if (c == 'B')
            width = 9;
        else if (c == 'a')
            width = 0;
        else if (c == 200)
            width = 5;
        // Sixteen widths go on each line, separated by a tab when c is a multiple of 3 and a space
        // otherwise. For example, c = 3 is followed by a tab, c = 4 by a space and c = 15 by a
        // newline, so the parser must accept mixed whitespace.
        widths += std::to_string(width) + (c % 16 == 15 ? "\n" : (c % 3 ? " " : "\t"));
    }
    return widths;
}

class TextTest : public RenderTest {
protected:
    void SetUp() override
    {
        RenderTest::SetUp();
        kezMakeDirs("kez-graphics/fonts");
        for (const char* base : kFontBases) {
            WriteCodedFontSheet(std::string(base) + ".png");
            kezWriteFile(std::string(base) + ".ini", TestWidths());
        }
    }
    uint32_t At(int x, int y) const { return m_Canvas.Pixel(x, y); }
    // Gives direct access to the renderer's font slots, so a test can load or inspect one font on
    // its own.
    kezRendererFont& Font(int index) { return g_KezRenderer.m_Fonts[index]; }
    // Loads font 0 from a width file with the given content.
    void LoadWidths(const std::string& content)
    {
        // Font 0 is reloaded under the base name odd, which appears in the log lines the width
        // tests search for.
        kezWriteFile("odd.ini", content);
        WriteCodedFontSheet("odd.png");
        Font(0).Load("odd", 10);
    }
};

} // namespace

TEST_F(TextTest, LoadFontsReadsTheThreeFontsWithTheirSizes)
{
    g_KezRenderer.LoadFonts();
    const int sizes[] = {10, 12, 11};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Font(i).m_Size, sizes[i]);
        EXPECT_NE(Font(i).m_Image.m_Texture, nullptr);
        EXPECT_EQ(Font(i).m_GlyphWidth['A'], 7.0f);
        EXPECT_EQ(Font(i).m_GlyphWidth[255], 4.0f);
    }
    // Byte 200: column 8, row 12.
    EXPECT_FLOAT_EQ(Font(1).m_GlyphTopLeft[200].x, 0.5f);
    EXPECT_FLOAT_EQ(Font(1).m_GlyphTopLeft[200].y, 0.75f);
    // The right and bottom edges lie one whole cell further, at 9/16 and 13/16, even though byte
    // 200 is only 5 wide, so texture coordinates cover the full 32-pixel cell.
    EXPECT_FLOAT_EQ(Font(1).m_GlyphBottomRight[200].x, 0.5625f);
    EXPECT_FLOAT_EQ(Font(1).m_GlyphBottomRight[200].y, 0.8125f);
}

TEST_F(TextTest, GlyphsAreCopiedCellByCellAtTheirAdvance)
{
    g_KezRenderer.LoadFonts();
    g_KezRenderer.RenderText(100, 50, 1.0f, 1.0f, 1.0f, 1, "AB");
    // Font 1 draws 10 pixels above y; A is 7 wide, B 9.
    EXPECT_EQ(At(100, 40), CodedGlyphPixel('A', 0, 0));
    EXPECT_EQ(At(103, 45), CodedGlyphPixel('A', 3, 5));
    // Cell row 31 lands on y 71, so each glyph is copied at the full 32-pixel height starting at y
    // 40.
    EXPECT_EQ(At(106, 71), CodedGlyphPixel('A', 6, 31));
    // B starts at 107 = 100 + 7, the advance of A.
    EXPECT_EQ(At(107, 40), CodedGlyphPixel('B', 0, 0));
    EXPECT_EQ(At(115, 71), CodedGlyphPixel('B', 8, 31));
    // Column 116 = 107 + 9 is just past B; the checks at 99, 39 and 72 show nothing is drawn
    // outside the two cells.
    EXPECT_EQ(At(116, 40), kBlack);
    EXPECT_EQ(At(99, 40), kBlack);
    EXPECT_EQ(At(100, 39), kBlack);
    EXPECT_EQ(At(100, 72), kBlack);
}

TEST_F(TextTest, VerticalPlacementFollowsTheFontSize)
{
    g_KezRenderer.LoadFonts();
    g_KezRenderer.RenderText(10, 50, 1.0f, 1.0f, 1.0f, 0, "A"); // 11 above
    g_KezRenderer.RenderText(30, 50, 1.0f, 1.0f, 1.0f, 2, "A"); // 10 above
    // The black rows just above show where each cell starts, so fonts 0 and 2 are offset by
    // different amounts from the same y.
    EXPECT_EQ(At(10, 39), CodedGlyphPixel('A', 0, 0));
    EXPECT_EQ(At(10, 38), kBlack);
    EXPECT_EQ(At(30, 40), CodedGlyphPixel('A', 0, 0));
    EXPECT_EQ(At(30, 39), kBlack);
}

TEST_F(TextTest, ZeroWidthGlyphsAndHighBytes)
{
    // The text below is split into literals so that \xC8 and the following a are not read as one
    // hex escape; passing it through "%s" keeps it from being used as the format.
    g_KezRenderer.LoadFonts();
    // 'a' has no width: it draws nothing and leaves the pen; byte 200 comes from row 12.
    g_KezRenderer.RenderText(20, 50, 1.0f, 1.0f, 1.0f, 1, "%s",
                             "a\xC8"
                             "a"
                             "B");
    EXPECT_EQ(At(20, 40), CodedGlyphPixel(200, 0, 0));
    // Byte 200 is 5 wide, so its pixels span x 20 to 24, and the B after the zero-width a starts
    // at 25.
    EXPECT_EQ(At(24, 40), CodedGlyphPixel(200, 4, 0));
    EXPECT_EQ(At(25, 40), CodedGlyphPixel('B', 0, 0));
}

TEST_F(TextTest, ColourModulatesTheSheetAndIsResetAfterwards)
{
    g_KezRenderer.LoadFonts();
    g_KezRenderer.RenderText(10, 50, 1.0f, 0.0f, 0.0f, 1, "%c", 'B');
    // Colour (1, 0, 0) keeps the sheet's red and zeroes green and blue, and the expected pixel
    // here has red equal to the byte 'B'.
    EXPECT_EQ(At(13, 50), kezRgba('B', 0, 0));
    Uint8 r = 0, g = 0, b = 0;
    // Reading back the texture's colour modulation shows it is put back to neutral once the text
    // is drawn.
    SDL_GetTextureColorMod(Font(1).m_Image.m_Texture, &r, &g, &b);
    EXPECT_EQ(r, 255);
    EXPECT_EQ(g, 255);
    EXPECT_EQ(b, 255);

    m_Canvas.Clear();
    // An empty text draws nothing and still leaves the sheet neutral.
    g_KezRenderer.RenderText(10, 50, 1.0f, 1.0f, 1.0f, 1, "%s", "");
    EXPECT_EQ(At(10, 40), kBlack);
    SDL_GetTextureColorMod(Font(1).m_Image.m_Texture, &r, &g, &b);
    EXPECT_EQ(r + g + b, 3 * 255);
}

TEST_F(TextTest, WrongFontIndexWarnsAndUsesTheLastFont)
{
    g_KezRenderer.LoadFonts();
    // Index 3 is one past the last font; the warning names both the index and the text, and
    // drawing falls back to font 2, whose cells start 10 above y.
    g_KezRenderer.RenderText(10, 50, 1.0f, 1.0f, 1.0f, 3, "%s", "AB");
    EXPECT_NE(Log().find("kezRendererOpenGL::RenderText() - WARNING: Wrong font size used [3][AB]"), std::string::npos);
    EXPECT_EQ(At(10, 40), CodedGlyphPixel('A', 0, 0));
    g_KezRenderer.RenderText(10, 100, 1.0f, 1.0f, 1.0f, -1, "B");
    EXPECT_NE(Log().find("Wrong font size used [-1][B]"), std::string::npos);
    EXPECT_EQ(At(10, 90), CodedGlyphPixel('B', 0, 0));
}

TEST_F(TextTest, TextIsCutAtTheBufferAndDrawnWholeUpToIt)
{
    g_KezRenderer.LoadFonts();
    // 4094 zero-width glyphs then B: B is character 4095 and still drawn.
    const std::string exact = std::string(4094, 'a') + "B";
    g_KezRenderer.RenderText(10, 50, 1.0f, 1.0f, 1.0f, 1, "%s", exact.c_str());
    EXPECT_EQ(At(10, 40), CodedGlyphPixel('B', 0, 0));
    // One more character in front pushes B past the buffer.
    m_Canvas.Clear();
    const std::string over = std::string(4095, 'a') + "B";
    g_KezRenderer.RenderText(10, 50, 1.0f, 1.0f, 1.0f, 1, "%s", over.c_str());
    // With 4095 leading characters, B would be the 4096th and does not appear, so the formatted
    // text keeps at most 4095 characters.
    EXPECT_EQ(At(10, 40), kBlack);
}

TEST_F(TextTest, MissingSheetDrawsNothingMissingWidthsAreLogged)
{
    // A base with neither sheet nor width file leaves a null texture and all widths at 0, logs
    // both failures, and draws nothing.
    Font(1).Load("nowhere", 12);
    EXPECT_EQ(Font(1).m_Image.m_Texture, nullptr);
    EXPECT_NE(Log().find("kezImage::LoadFromFile(nowhere.png) - FAILED TO LOAD IMAGE"), std::string::npos);
    EXPECT_NE(Log().find("kezRendererFont::Load(nowhere) - failed to open file"), std::string::npos);
    EXPECT_EQ(Font(1).m_GlyphWidth['A'], 0.0f);
    g_KezRenderer.RenderText(10, 50, 1.0f, 1.0f, 1.0f, 1, "AB");
    EXPECT_EQ(At(10, 40), kBlack);
}

TEST_F(TextTest, BadWidthFilesGiveZeroWidthsFromWhereTheyGoWrong)
{
    std::string seventy;
    for (int i = 0; i < 70; ++i)
        seventy += "6 ";
    std::string nul = "6 6 6";
    nul += '\0';
    nul += " 6 6\n6 6\n";
    // Reading stops at the first bad token: "6x" is rejected as a whole, a nul byte ends the
    // input, and so does a line too long for the reader, even if numbers follow. Every width from
    // that point on is 0, and the log reports how many were read.
    struct Case {
        const char* m_Name;
        std::string m_Content;
        int m_ValidCount; // leading widths of 6
    } cases[] = {
        {"ends early", seventy, 70},
        {"word in the numbers", "6 6 6 six 6 6", 3},
        {"number glued to text", "6 6 6x 6", 3},
        {"nul byte", nul, 3},
        {"overlong line", "6 6\n" + std::string(9000, ' ') + "6 6 6\n6 6", 2},
        {"overlong number line", "6 6\n" + std::string(9000, '6') + "\n6 6", 2},
        {"empty", "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_Name);
        // Each case reloads font 0 and expects every width after the last valid one to read 0.
        LoadWidths(c.m_Content);
        for (int i = 0; i < 256; ++i)
            ASSERT_EQ(Font(0).m_GlyphWidth[i], i < c.m_ValidCount ? 6.0f : 0.0f) << i;
        EXPECT_NE(Log().find("kezRendererFont::Load(odd) - " + std::to_string(c.m_ValidCount) + " of 256 widths read"),
                  std::string::npos);
    }
}

TEST_F(TextTest, WidthsAreKeptInsideTheCell)
{
    // -5 is raised to 0, while 40 and a value too large for any integer type are lowered to the
    // 32-pixel cell width; 32 itself is kept.
    std::string widths = "-5 40 99999999999999999999 32 0";
    for (int i = 5; i < 256; ++i)
        widths += " 3";
    LoadWidths(widths);
    EXPECT_EQ(Font(0).m_GlyphWidth[0], 0.0f);
    EXPECT_EQ(Font(0).m_GlyphWidth[1], 32.0f);
    EXPECT_EQ(Font(0).m_GlyphWidth[2], 32.0f);
    EXPECT_EQ(Font(0).m_GlyphWidth[3], 32.0f);
    EXPECT_EQ(Font(0).m_GlyphWidth[255], 3.0f);
    EXPECT_NE(Log().find("kezRendererFont::Load(odd) - widths outside 0..32 were clamped"), std::string::npos);
}

TEST_F(TextTest, CopyingOnlyTheInkedPartDrawsTheSameAsWholeCells)
{
    // Ink in a different box per glyph with graded alpha; colour under the transparent parts; byte 32 empty.
    kezMakeDirs("ink");
    kezWritePng("ink/font.png", 512, 512, [](int x, int y) {
        const int c = (y / 32) * 16 + x / 32, cx = x % 32, cy = y % 32;
        // c is the cell index on the 16-by-16 grid, and the ink box shifts with c mod 5, 9, 3 and
        // 7. Byte 32 has no ink. Alpha rises by 6 per row, and colour is set even where alpha is
        // 0.
        const bool inked = c != 32 && cx >= c % 5 && cx < 4 + c % 9 && cy >= 8 + c % 3 && cy < 20 + c % 7;
        return kezRgba(200, static_cast<uint32_t>(cx * 7), static_cast<uint32_t>(c),
                       inked ? static_cast<uint32_t>(60 + cy * 6) : 0);
    });
    kezWriteFile("ink/font.ini", TestWidths());
    Font(1).Load("ink/font", 12);
    // Compared with colour-modulated copies of the plain sheet below.
    g_KezRenderer.m_TintGlyphs = false;

    const char* text = "Hello, ink! AB a\xC8z ~";
    auto background = [&] {
        for (int y = 0; y < 200; y += 4)
            g_KezRenderer.RenderFilledBox(0, y, 319, y + 3, static_cast<float>(y) / 200.0f, 0.3f, 0.6f, 1.0f);
    };
    background();
    g_KezRenderer.RenderText(7, 60, 0.9f, 0.6f, 0.3f, 1, "%s", text);
    // Snapshot captures the whole canvas, to be compared with the reference built by hand below.
    const std::string drawn = Snapshot();

    m_Canvas.Clear();
    background();
    SDL_Texture* sheet = Font(1).m_Image.m_Texture;
    // 0.9, 0.6 and 0.3 of 255 truncate to 229, 153 and 76, matching the colour passed to
    // RenderText.
    SDL_SetTextureColorMod(sheet, 229, 153, 76);
    int pen = 7;
    for (const char* p = text; *p; ++p) {
        const int c = static_cast<unsigned char>(*p);
        const int width = static_cast<int>(Font(1).m_GlyphWidth[c]);
        // The reference copies each glyph's full width from its cell origin, so the renderer may
        // copy only the inked part only if the result is identical.
        const SDL_Rect source = {(c % 16) * 32, (c / 16) * 32, width, 32};
        // y 50 is 60 minus the 10 rows font 1 draws above y.
        const SDL_Rect destination = {pen, 50, width, 32};
        if (width > 0)
            SDL_RenderCopy(m_Canvas.Renderer(), sheet, &source, &destination);
        pen += width;
    }
    // The modulation is put back to neutral, as RenderText leaves it.
    SDL_SetTextureColorMod(sheet, 255, 255, 255);
    EXPECT_TRUE(Snapshot() == drawn);
}

TEST_F(TextTest, TintedSheetsDrawAsColourModulatedCopiesDo)
{
    // Graded alpha over a striped background, as above; every colour of the table and one past it.
    kezMakeDirs("ink");
    kezWritePng("ink/font.png", 512, 512, [](int x, int y) {
        const int cx = x % 32, cy = y % 32;
        // Every cell has the same ink box, x 1 to 5 and y 9 to 19, with alpha rising by 9 per row.
        const bool inked = cx >= 1 && cx < 6 && cy >= 9 && cy < 20;
        return kezRgba(240, static_cast<uint32_t>(cx * 7), 130, inked ? static_cast<uint32_t>(40 + cy * 9) : 0);
    });
    kezWriteFile("ink/font.ini", TestWidths());
    Font(1).Load("ink/font", 12);
    auto draw = [&](bool tinted, int colours) {
        g_KezRenderer.m_TintGlyphs = tinted;
        m_Canvas.Clear();
        for (int y = 0; y < 200; y += 4)
            g_KezRenderer.RenderFilledBox(0, y, 319, y + 3, static_cast<float>(y) / 200.0f, 0.3f, 0.6f, 1.0f);
        // Seventeen rows of text with red 0, 0.05 and so on up to 0.8, at y 12, 22 and on up to
        // 172, drawn over the same striped background in both passes.
        for (int i = 0; i < colours; ++i)
            g_KezRenderer.RenderText(5, 12 + 10 * i, 0.05f * static_cast<float>(i), 0.6f, 0.9f, 1, "Hello AB");
        std::vector<uint32_t> pixels;
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 320; ++x)
                pixels.push_back(At(x, y));
        return pixels;
    };
    // The same scene is drawn first with plain colour-modulated copies, then with tinted sheets,
    // and compared pixel by pixel.
    const std::vector<uint32_t> modulated = draw(false, 17);
    const std::vector<uint32_t> tinted = draw(true, 17);
    int inked = 0;
    int differing = 0;
    for (size_t i = 0; i < modulated.size(); ++i) {
        inked += modulated[i] != tinted[i] || (modulated[i] >> 8) != 0;
        // Shifts 8, 16 and 24 compare blue, green and red; the low alpha byte is skipped.
        for (int shift = 8; shift < 32; shift += 8) {
            const int a = static_cast<int>((modulated[i] >> shift) & 0xFFu);
            const int b = static_cast<int>((tinted[i] >> shift) & 0xFFu);
            // The renderer rounds a colour-modulated blend three times, a plain blend once.
            differing += std::abs(a - b) > 3;
        }
    }
    EXPECT_GT(inked, 1000);
    EXPECT_EQ(differing, 0);
    // The plain sheet keeps its neutral colour either way.
    Uint8 r = 0, g = 0, b = 0;
    SDL_GetTextureColorMod(Font(1).m_Image.m_Texture, &r, &g, &b);
    EXPECT_EQ(r + g + b, 3 * 255);
}
