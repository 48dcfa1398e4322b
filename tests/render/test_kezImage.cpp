/*
 * Checks kezImage against the software canvas of RenderTest. LoadFromFile makes a texture and
 * records its size, and ResetAnimation sets the animation fields to their starting values. Each
 * Render first advances angle, scale, opacity and slide by their speeds times g_FrameTime,
 * clamping as the tests show, then draws with the updated values at the given place and size. The
 * tests write their own PNG files and read the results back as canvas pixels. A separate test
 * checks Vector2 arithmetic.
 */
#include "render/kezFrameTime.h"
#include "render/kezImage.h"
#include "render/kezRenderTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr uint32_t kRed = kezRgba(255, 0, 0);
constexpr uint32_t kBlue = kezRgba(0, 0, 255);
constexpr uint32_t kBlack = kezRgba(0, 0, 0);

class ImageTest : public RenderTest {
protected:
    // A solid red 100 x 60 picture.
    void LoadRed(kezImage& image)
    {
        kezWritePng("red.png", 100, 60, [](int, int) { return kRed; });
        ASSERT_EQ(image.LoadFromFile("red.png"), 1);
    }
    // Reads one canvas pixel as a packed kezRgba value.
    uint32_t At(int x, int y) const { return m_Canvas.Pixel(x, y); }
    // True when exactly the rectangle [left, left+width) x [top, top+height) is red on the black canvas.
    void ExpectRedRect(int left, int top, int width, int height) const
    {
        EXPECT_EQ(At(left, top), kRed);
        EXPECT_EQ(At(left + width - 1, top + height - 1), kRed);
        EXPECT_EQ(At(left - 1, top), kBlack);
        EXPECT_EQ(At(left, top - 1), kBlack);
        EXPECT_EQ(At(left + width, top + height - 1), kBlack);
        EXPECT_EQ(At(left + width - 1, top + height), kBlack);
    }
};

} // namespace

// Length is the square root of 9 + 16, which is 5. Dot is 3 x 2 + 4 x -1 = 2, and Cross is 3 x -1
// - 4 x 2 = -11.
TEST(Vector2Test, LengthNormaliseDotCross)
{
    const Vector2 v(3.0f, 4.0f);
    EXPECT_FLOAT_EQ(v.Length(), 5.0f);
    EXPECT_FLOAT_EQ(v.Normalize().x, 0.6f);
    EXPECT_FLOAT_EQ(v.Normalize().y, 0.8f);
    EXPECT_FLOAT_EQ(v.Dot(Vector2(2.0f, -1.0f)), 2.0f);
    EXPECT_FLOAT_EQ(v.Cross(Vector2(2.0f, -1.0f)), -11.0f);
    // No NaN out of a zero vector.
    EXPECT_EQ(Vector2().Normalize().x, 0.0f);
    EXPECT_EQ(Vector2().Normalize().y, 0.0f);
}

TEST_F(ImageTest, ConstructionAndResetGiveTheDocumentedState)
{
    // A new image has no size and no texture; ResetAnimation then overwrites the fields set below
    // with the values checked after it.
    kezImage image;
    EXPECT_EQ(image.m_Width, 0);
    EXPECT_EQ(image.m_Height, 0);
    EXPECT_EQ(image.m_Texture, nullptr);
    image.m_Angle = 12.0f;
    image.m_ScaleSpeed = -3.0f;
    image.m_Alpha = 0.2f;
    image.m_SlideYMax = 40.0f;
    image.ResetAnimation();
    EXPECT_EQ(image.m_Angle, 0.0f);
    EXPECT_EQ(image.m_AngleSpeed, 0.0f);
    EXPECT_EQ(image.m_Scale, 1.0f);
    EXPECT_EQ(image.m_ScaleSpeed, 1.0f);
    EXPECT_EQ(image.m_Alpha, 1.0f);
    EXPECT_EQ(image.m_AlphaSpeed, 1.0f);
    EXPECT_EQ(image.m_SlideX, 0.0f);
    EXPECT_EQ(image.m_SlideXMax, 0.0f);
    EXPECT_EQ(image.m_SlideXSpeed, 0.0f);
    EXPECT_EQ(image.m_SlideY, 0.0f);
    EXPECT_EQ(image.m_SlideYMax, 0.0f);
    EXPECT_EQ(image.m_SlideYSpeed, 0.0f);
}

TEST_F(ImageTest, DrawsAtItsOwnSizeOrTheGivenSize)
{
    kezImage image;
    LoadRed(image);
    EXPECT_EQ(image.m_Width, 100);
    EXPECT_EQ(image.m_Height, 60);
    EXPECT_NE(Log().find("kezImage::LoadFromFile(red.png) - Loading image"), std::string::npos);

    // Width and height of -1 mean the image's own size; a width of 30 with height -1 gives 30
    // across and keeps 60 down.
    image.Render(10, 20, -1, -1, 1.0f);
    ExpectRedRect(10, 20, 100, 60);

    m_Canvas.Clear();
    image.Render(5, 7, 30, -1, 1.0f);
    ExpectRedRect(5, 7, 30, 60);
}

TEST_F(ImageTest, ScaledImageShrinksTowardTheCentre)
{
    kezImage image;
    LoadRed(image);
    image.m_Scale = 0.5f;
    image.m_ScaleSpeed = 0.0f;
    // At scale 0.5 the 100 x 60 picture becomes 50 x 30, centred in its place: left 10 + (100 -
    // 50) / 2 = 35, top 20 + (60 - 30) / 2 = 35. Speed 0 keeps the scale from growing during this
    // draw.
    image.Render(10, 20, -1, -1, 1.0f);
    ExpectRedRect(35, 35, 50, 30);
}

TEST_F(ImageTest, ScaleGrowsBackToOneAndStays)
{
    kezImage image;
    LoadRed(image);
    // Scale rises by speed 1 times 0.5 s per draw, from 0 to 0.5 to 1.0, and the third draw leaves
    // it at 1.0.
    image.m_Scale = 0.0f;
    g_FrameTime = 0.5f;
    image.Render(0, 0, -1, -1, 1.0f);
    EXPECT_FLOAT_EQ(image.m_Scale, 0.5f);
    image.Render(0, 0, -1, -1, 1.0f);
    image.Render(0, 0, -1, -1, 1.0f);
    EXPECT_FLOAT_EQ(image.m_Scale, 1.0f);
}

TEST_F(ImageTest, FadeInReachesFullOpacityAfterOneSecond)
{
    kezImage image;
    LoadRed(image);
    image.m_Alpha = 0.0f;
    g_FrameTime = 0.25f;
    // Alpha rises by 0.25 per draw and the draw already uses the new value.
    image.Render(0, 0, -1, -1, 1.0f);
    EXPECT_FLOAT_EQ(image.m_Alpha, 0.25f);
    EXPECT_EQ(At(50, 30), kezRgba(63, 0, 0)); // integer(0.25 x 255)
    for (int i = 0; i < 3; ++i)
        image.Render(0, 0, -1, -1, 1.0f);
    EXPECT_FLOAT_EQ(image.m_Alpha, 1.0f);
    m_Canvas.Clear();
    image.Render(0, 0, -1, -1, 1.0f);
    EXPECT_EQ(At(50, 30), kRed);
}

TEST_F(ImageTest, FadeOutStopsAtZeroAndDrawsNothing)
{
    kezImage image;
    LoadRed(image);
    image.m_AlphaSpeed = -1.0f;
    // Speed -1 over 0.5 s steps gives 1.0, 0.5, 0.0, and the third draw holds it at 0 rather than
    // going negative.
    g_FrameTime = 0.5f;
    for (int i = 0; i < 3; ++i)
        image.Render(0, 0, -1, -1, 1.0f);
    EXPECT_EQ(image.m_Alpha, 0.0f);
    m_Canvas.Clear();
    image.Render(0, 0, -1, -1, 1.0f);
    EXPECT_EQ(At(50, 30), kBlack);
}

TEST_F(ImageTest, OpacityArgumentOverridesAlphaForOneDraw)
{
    kezImage image;
    LoadRed(image);
    // 0.5 x 255 = 127.5 is drawn as 127; the argument sets the opacity of this draw and m_Alpha
    // keeps its value.
    image.Render(0, 0, -1, -1, 0.5f);
    EXPECT_EQ(At(50, 30), kezRgba(127, 0, 0));
    EXPECT_EQ(image.m_Alpha, 1.0f);
}

TEST_F(ImageTest, RotatesByWholeDegreesClockwiseAboutTheCentre)
{
    // Red top-left quadrant: a quarter turn clockwise takes it to the top right.
    kezWritePng("quadrant.png", 40, 40, [](int x, int y) { return x < 20 && y < 20 ? kRed : kBlue; });
    kezImage image;
    ASSERT_EQ(image.LoadFromFile("quadrant.png"), 1);
    image.m_Angle = 90.0f;
    image.Render(100, 100, -1, -1, 1.0f);
    // The 40 x 40 picture covers 100 to 139 on both axes, so (130, 110) lies in the top right
    // quadrant, which now holds the red.
    EXPECT_EQ(At(130, 110), kRed);
    EXPECT_EQ(At(110, 110), kBlue);
    EXPECT_EQ(At(110, 130), kBlue);

    // 359.7 degrees is drawn exactly as 359.
    kezWritePng("bar.png", 120, 6, [](int x, int) { return kezRgba(static_cast<uint32_t>(x * 2), 200, 0); });
    ASSERT_EQ(image.LoadFromFile("bar.png"), 1);
    const SDL_Rect where = {60, 80, 120, 6};
    // The bar's red channel rises with x, so a one-degree turn changes pixels; drawing it directly
    // with SDL_RenderCopyEx gives the 359 and 0 degree pictures to compare against.
    auto drawnBy = [&](double degrees) {
        m_Canvas.Clear();
        SDL_RenderCopyEx(m_Canvas.Renderer(), image.m_Texture, nullptr, &where, degrees, nullptr, SDL_FLIP_NONE);
        return Snapshot();
    };
    const std::string at359 = drawnBy(359.0);
    const std::string at0 = drawnBy(0.0);
    m_Canvas.Clear();
    // Render drops the fraction of the angle, so its picture matches the 359-degree one and not
    // the 0-degree one.
    image.m_Angle = 359.7f;
    image.Render(60, 80, -1, -1, 1.0f);
    const std::string drawn = Snapshot();
    EXPECT_TRUE(drawn == at359);
    EXPECT_FALSE(drawn == at0);
}

TEST_F(ImageTest, AngleAdvancesWithoutWrapping)
{
    kezImage image;
    // No picture is loaded, yet Render still advances the angle: 350 + 40 x 0.5 = 370, left above
    // 360.
    image.m_Angle = 350.0f;
    image.m_AngleSpeed = 40.0f;
    g_FrameTime = 0.5f;
    image.Render(0, 0, -1, -1, 1.0f);
    EXPECT_FLOAT_EQ(image.m_Angle, 370.0f);
}

TEST_F(ImageTest, SlideMovesToItsMaximumAndStops)
{
    kezImage image;
    LoadRed(image);
    image.m_SlideXSpeed = 100.0f;
    image.m_SlideXMax = 200.0f;
    g_FrameTime = 0.5f;
    // Each draw moves the slide 100 x 0.5 = 50. Four more steps would reach 250, so it stops at
    // the maximum 200, and the 10 x 10 box is drawn at x = 0 + 200.
    image.Render(0, 5, 10, 10, 1.0f);
    EXPECT_FLOAT_EQ(image.m_SlideX, 50.0f);
    for (int i = 0; i < 4; ++i)
        image.Render(0, 5, 10, 10, 1.0f);
    EXPECT_FLOAT_EQ(image.m_SlideX, 200.0f);
    m_Canvas.Clear();
    image.Render(0, 5, 10, 10, 1.0f);
    ExpectRedRect(200, 5, 10, 10);

    // Moving back down stops at 0.
    image.m_SlideXSpeed = -1000.0f;
    // One step of -1000 x 0.5 = -500 from 200 would go below zero, so it stops at 0.
    image.Render(0, 5, 10, 10, 1.0f);
    EXPECT_EQ(image.m_SlideX, 0.0f);
}

TEST_F(ImageTest, StillSlideIsNeitherAdvancedNorClamped)
{
    kezImage image;
    LoadRed(image);
    // With both slide speeds at 0 the offsets stay as set, even above the maximum, and are added
    // to the position: 10 + 150 = 160 across and 10 + 30 = 40 down.
    image.m_SlideX = 150.0f; // above its maximum of 0
    image.m_SlideY = 30.0f;
    image.Render(10, 10, 20, 20, 1.0f);
    EXPECT_EQ(image.m_SlideX, 150.0f);
    EXPECT_EQ(image.m_SlideY, 30.0f);
    ExpectRedRect(160, 40, 20, 20);
}

TEST_F(ImageTest, FilesThatAreNotPicturesFailAndDrawNothing)
{
    kezWritePng("good.png", 100, 60, [](int, int) { return kRed; });
    const std::string good = kezReadFile("good.png");
    // Half of a real PNG, plain text, an empty file and a missing path all fail to load.
    kezWriteFile("truncated.png", good.substr(0, good.size() / 2));
    kezWriteFile("text.png", "not a picture\n");
    kezWriteFile("empty.png", "");
    for (const char* path : {"missing.png", "truncated.png", "text.png", "empty.png"}) {
        SCOPED_TRACE(path);
        kezImage image;
        // Alpha starts at 0, so a draw that still animates shows up as a rise above 0.
        image.m_Alpha = 0.0f;
        EXPECT_EQ(image.LoadFromFile(path), 0);
        EXPECT_EQ(image.m_Texture, nullptr);
        EXPECT_EQ(image.m_Width, 0);
        EXPECT_NE(Log().find(std::string("kezImage::LoadFromFile(") + path + ") - FAILED TO LOAD IMAGE"),
                  std::string::npos);
        // Drawing it still runs the animation but puts nothing on the canvas.
        image.Render(0, 0, 50, 50, 1.0f);
        EXPECT_GT(image.m_Alpha, 0.0f);
        EXPECT_EQ(At(10, 10), kBlack);
    }
}

TEST_F(ImageTest, FailedReloadKeepsTheSizeButDropsThePicture)
{
    kezImage image;
    LoadRed(image);
    image.m_AngleSpeed = 5.0f;
    // A failed load keeps the old size but drops the texture and restarts the animation.
    EXPECT_EQ(image.LoadFromFile("missing.png"), 0);
    EXPECT_EQ(image.m_Texture, nullptr);
    EXPECT_EQ(image.m_Width, 100);
    EXPECT_EQ(image.m_Height, 60);
    EXPECT_EQ(image.m_AngleSpeed, 0.0f); // the animation restarted
    image.Render(0, 0, -1, -1, 1.0f);
    EXPECT_EQ(At(10, 10), kBlack);
}

TEST_F(ImageTest, ReloadAndMoveKeepOneOwnerPerTexture)
{
    kezImage first;
    LoadRed(first);
    kezWritePng("blue.png", 8, 8, [](int, int) { return kBlue; });
    ASSERT_EQ(first.LoadFromFile("blue.png"), 1);
    // Reloading replaces the picture and its size.
    EXPECT_EQ(first.m_Width, 8);

    // Moving hands the texture to second and leaves first without one, so one image holds it.
    kezImage second(std::move(first));
    EXPECT_EQ(first.m_Texture, nullptr);
    ASSERT_NE(second.m_Texture, nullptr);
    second.Render(0, 0, -1, -1, 1.0f);
    EXPECT_EQ(At(3, 3), kBlue);

    // Forgetting a renderer leaves no handle to free twice.
    kezImage::ForgetRenderer(m_Canvas.Renderer());
    EXPECT_EQ(second.m_Texture, nullptr);
}
