/*
 * Checks g_KezRenderer's primitive drawing calls against pixels read back from the fixture's
 * 320x200 canvas, which starts black unless a test clears it to another colour. Each test draws
 * through the renderer, then reads m_Canvas through At, LitPoints or ExpectDrawStateRestored. The
 * cases cover inclusive box corners given in either order, clipping, blending, dot spacing, line
 * width, anti-aliasing and how float colours truncate to bytes. They also check that lines leave
 * the draw state and image tint as they found them.
 */
#include "render/kezRenderTestSupport.h"
#include "render/kezRendererOpenGL.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr uint32_t kBlack = kezRgba(0, 0, 0);

class PrimitivesTest : public RenderTest {
protected:
    // Pixels are packed with red in the top byte and blue in bits 8 to 15, which the blend checks
    // below shift out.
    uint32_t At(int x, int y) const { return m_Canvas.Pixel(x, y); }
    // After a primitive the renderer must leave opaque white as the draw colour and no blending,
    // so later plain draws are not affected by it.
    void ExpectDrawStateRestored() const
    {
        Uint8 r = 0, g = 0, b = 0, a = 0;
        SDL_GetRenderDrawColor(m_Canvas.Renderer(), &r, &g, &b, &a);
        EXPECT_EQ(kezRgba(r, g, b, a), kezRgba(255, 255, 255, 255));
        // Starts at a value other than the expected one, so a getter that writes nothing makes the
        // check fail.
        SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
        SDL_GetRenderDrawBlendMode(m_Canvas.Renderer(), &mode);
        EXPECT_EQ(mode, SDL_BLENDMODE_NONE);
    }
    // The points of the canvas that aren't black.
    std::vector<SDL_Point> LitPoints() const
    {
        std::vector<SDL_Point> points;
        // Scans row by row, so points come out ordered by y and then x, which the dotted-line test
        // relies on.
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 320; ++x)
                if (At(x, y) != kBlack)
                    points.push_back({x, y});
        return points;
    }
};

} // namespace

TEST_F(PrimitivesTest, FilledBoxIncludesBothCornersInEitherOrder)
{
    // Corners are inclusive: 10..30 by 20..40 gives 21 by 21 pixels; the second box passes its
    // corners swapped.
    g_KezRenderer.RenderFilledBox(10, 20, 30, 40, 1.0f, 0.5f, 0.0f, 1.0f);
    g_KezRenderer.RenderFilledBox(80, 90, 60, 70, 0.0f, 0.0f, 1.0f, 1.0f);
    const uint32_t orange = kezRgba(255, 127, 0); // 0.5 gives 127
    EXPECT_EQ(At(10, 20), orange);
    EXPECT_EQ(At(30, 40), orange);
    EXPECT_EQ(At(9, 20), kBlack);
    EXPECT_EQ(At(31, 40), kBlack);
    EXPECT_EQ(At(30, 41), kBlack);
    EXPECT_EQ(At(60, 70), kezRgba(0, 0, 255));
    EXPECT_EQ(At(80, 90), kezRgba(0, 0, 255));
    EXPECT_EQ(At(81, 90), kBlack);
    // Two boxes of 21 x 21 = 441 pixels, 882 in all, so nothing is drawn outside them.
    EXPECT_EQ(LitPoints().size(), 21u * 21u * 2u);
}

TEST_F(PrimitivesTest, FilledBoxReachingPastTheCanvasCoversItToTheEdges)
{
    // The box is read back from this 1280x800 canvas; x up to 1440 and y up to 800 lie past its
    // last column 1279 and row 799, and the checks expect clipping to those edges.
    kezSoftwareCanvas full(1280, 800);
    g_KezRenderer.RenderFilledBox(0, 50, 1440, 800, 1.0f, 1.0f, 1.0f, 1.0f);
    EXPECT_EQ(full.Pixel(0, 50), kezRgba(255, 255, 255));
    EXPECT_EQ(full.Pixel(1279, 799), kezRgba(255, 255, 255));
    EXPECT_EQ(full.Pixel(0, 49), kBlack);
}

TEST_F(PrimitivesTest, TranslucentBoxBlendsAndDegenerateBoxIsALine)
{
    m_Canvas.Clear(0, 0, 200);
    // Half-alpha red over (0,0,200) gives red about 255 x 0.5 = 127 and blue about 200 x 0.5 =
    // 100, with 2 allowed for rounding.
    g_KezRenderer.RenderFilledBox(0, 0, 9, 9, 1.0f, 0.0f, 0.0f, 0.5f);
    const uint32_t mixed = At(5, 5);
    EXPECT_NEAR(static_cast<int>(mixed >> 24), 127, 2);
    EXPECT_NEAR(static_cast<int>((mixed >> 8) & 0xFF), 100, 2);

    m_Canvas.Clear();
    // A zero-width box from y 50 to 60 is a one-pixel column of 11 pixels, both ends included.
    g_KezRenderer.RenderFilledBox(40, 50, 40, 60, 0.0f, 1.0f, 0.0f, 1.0f);
    EXPECT_EQ(LitPoints().size(), 11u);
    EXPECT_EQ(At(40, 60), kezRgba(0, 255, 0));
}

TEST_F(PrimitivesTest, DottedLineDrawsEverySecondPixel)
{
    g_KezRenderer.RenderDottedLine(10, 10, 10, 20, 0.0f, 1.0f, 0.0f);
    const std::vector<SDL_Point> points = LitPoints();
    // Length 10 gives dots at steps 0, 2, 4, 6 and 8, so y 10 to 18; the end point 20 is not
    // drawn.
    ASSERT_EQ(points.size(), 5u);
    for (size_t i = 0; i < points.size(); ++i) {
        EXPECT_EQ(points[i].x, 10);
        EXPECT_EQ(points[i].y, 10 + 2 * static_cast<int>(i));
        EXPECT_EQ(At(points[i].x, points[i].y), kezRgba(0, 255, 0));
    }

    m_Canvas.Clear();
    // Zero length gives no steps, so not even the start point is drawn.
    g_KezRenderer.RenderDottedLine(50, 50, 50, 50, 1.0f, 1.0f, 1.0f);
    EXPECT_TRUE(LitPoints().empty());

    // A diagonal: L = 5 for (0,0)-(3,4), dots at i = 0, 2, 4.
    g_KezRenderer.RenderDottedLine(100, 100, 103, 104, 1.0f, 1.0f, 1.0f);
    EXPECT_EQ(LitPoints().size(), 3u);
    EXPECT_NE(At(100, 100), kBlack);
}

TEST_F(PrimitivesTest, LineIsBlendedAndLeavesTheDrawStateClean)
{
    m_Canvas.Clear(0, 0, 200);
    g_KezRenderer.RenderLine(10, 10, 60, 10, 1.0f, 0.0f, 0.0f, 0.5f);
    const uint32_t mixed = At(30, 10);
    EXPECT_NEAR(static_cast<int>(mixed >> 24), 127, 2);
    EXPECT_NEAR(static_cast<int>((mixed >> 8) & 0xFF), 100, 2);
    EXPECT_EQ(At(30, 11), kezRgba(0, 0, 200));
    ExpectDrawStateRestored();
}

TEST_F(PrimitivesTest, ThickLinesAreWideAndThinOnesAntiAliased)
{
    for (float width : {2.0f, 3.0f}) {
        SCOPED_TRACE(width);
        m_Canvas.Clear();
        g_KezRenderer.RenderThickLine(20, 50, 200, 50, 1.0f, 1.0f, 0.0f, width);
        int rows = 0;
        for (int y = 40; y < 60; ++y)
            rows += At(100, y) == kezRgba(255, 255, 0) ? 1 : 0;
        // Exactly width rows of solid yellow cross column 100, so 2.0 and 3.0 give 2 and 3 rows.
        EXPECT_EQ(rows, static_cast<int>(width));
        ExpectDrawStateRestored();
    }
    // A slanted one-pixel line gets partly covered pixels beside it.
    m_Canvas.Clear();
    g_KezRenderer.RenderThickLine(20, 20, 200, 80, 1.0f, 1.0f, 1.0f, 1.0f);
    bool partial = false;
    for (int y = 0; y < 200 && !partial; ++y) {
        // The line is white on black, so a red byte strictly between 0 and 255 marks a partly
        // covered pixel.
        const uint32_t red = At(110, y) >> 24;
        partial = red > 0 && red < 255;
    }
    EXPECT_TRUE(partial);
    ExpectDrawStateRestored();
}

TEST_F(PrimitivesTest, ImageDrawnAfterALineIsNotTinted)
{
    kezWritePng("white.png", 10, 10, [](int, int) { return kezRgba(255, 255, 255); });
    kezImage image;
    ASSERT_EQ(image.LoadFromFile("white.png"), 1);
    g_KezRenderer.RenderThickLine(0, 100, 100, 100, 1.0f, 0.0f, 0.0f, 3.0f);
    g_KezRenderer.RenderLine(0, 120, 100, 120, 0.0f, 1.0f, 0.0f, 0.3f);
    // The white image must stay white, so neither line may leave a colour or alpha tint that
    // applies to it.
    image.Render(150, 150, -1, -1, 1.0f);
    EXPECT_EQ(At(155, 155), kezRgba(255, 255, 255));
}

TEST_F(PrimitivesTest, ColourComponentsBecomeTruncatedBytes)
{
    // 0.5 x 255 = 127.5 gives 127, 0.999 x 255 = 254.7 gives 254, and 0.1 x 255 = 25.5 gives 25,
    // so bytes are truncated, not rounded.
    struct Case {
        float m_Component;
        uint32_t m_Byte;
    } cases[] = {{1.0f, 255}, {0.5f, 127}, {0.0f, 0}, {0.999f, 254}, {0.1f, 25}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_Component);
        g_KezRenderer.RenderFilledBox(5, 5, 6, 6, c.m_Component, 0.0f, 0.0f, 1.0f);
        EXPECT_EQ(At(5, 5), kezRgba(c.m_Byte, 0, 0));
    }
}
