// The typewriter, opening and closing, and what a window draws.
#include "gui/kezGuiTestSupport.h"

#include "render/kezFrameTime.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The typewriter's tick; the tick test counts it through m_Sounds.
const char* const kTick = "kez-audio/kez-audiofx-typetick.wav";
// Grey is the default colour of rows that start with no recognised code; 0.8 × 255 = 204.
const uint32_t kGrey = kezRgba(204, 204, 204);      // 0.8
// These are the colours of codes /c1 and /c2, compared against the first glyph of a row.
const uint32_t kYellowGreen = kezRgba(170, 221, 0); // (0.67, 0.87, 0.003)
const uint32_t kRed = kezRgba(204, 0, 0);           // (0.8, 0, 0)

// The block font fills a known cell, so one sampled pixel shows whether a glyph is drawn and in
// what colour.
class TextWindowRender : public GuiTest {
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        WriteBlockFont("blocks");
        UseFont("blocks");
    }
    // A window at (0, 0) whose rows start at (10, 10), 15 pixels apart.
    void OpenPlainWindow()
    {
        m_Window->Create(0, 0, 630, 350);
        m_Window->SetTextOffset(10, 10);
        m_Window->Toggle();
    }
    // The colour of row r's first glyph, and whether glyph k of the row is drawn.
    uint32_t GlyphColor(int row, int k = 0) const
    {
        // Worked: row 2, glyph 3 samples x = 10 + 3·kBlockGlyphWidth + 2 and y = 10 + 30 + 4 = 44,
        // a little inside the cell rather than on its edge.
        return m_Canvas.Pixel(10 + k * kBlockGlyphWidth + 2, 10 + row * 15 + 4);
    }
    void Frame()
    {
        // Clearing first means a pixel can be set only by this Render call.
        m_Canvas.Clear();
        m_Window->Render();
    }

    std::unique_ptr<kezTextWindow> m_Window = NewWindow();
};

TEST_F(TextWindowRender, RowsAreDrawnInTheColourOfTheirCode)
{
    OpenPlainWindow();
    m_Window->PrintLine("plain");
    m_Window->PrintLine("/c1green");
    m_Window->PrintLine("/c2red");
    m_Window->PrintLine("/c3x");
    // With 90 columns, the code and 90 glyphs fill row 4. The five left over start row 5 without
    // the code, so they fall back to grey.
    m_Window->PrintLine("/c1%s", std::string(95, 'w').c_str()); // wraps: the rest is plain
    // The text is an argument, not the format, so its % signs are not read as specifiers.
    m_Window->PrintLine("%s", "100% %s");
    Frame();

    EXPECT_EQ(GlyphColor(0), kGrey);
    EXPECT_EQ(GlyphColor(1), kYellowGreen);
    EXPECT_EQ(GlyphColor(2), kRed);
    // Code not drawn: "red" is three glyphs.
    EXPECT_EQ(GlyphColor(2, 2), kRed);
    // Black after the third glyph shows the three-character code is used up, not drawn.
    EXPECT_EQ(GlyphColor(2, 3), kezRgba(0, 0, 0));
    // "/c3x" is drawn whole, in the default colour.
    EXPECT_EQ(GlyphColor(3), kGrey);
    EXPECT_EQ(GlyphColor(3, 3), kGrey);
    EXPECT_EQ(GlyphColor(3, 4), kezRgba(0, 0, 0));
    EXPECT_EQ(GlyphColor(4), kYellowGreen);
    EXPECT_EQ(GlyphColor(4, 60), kYellowGreen);
    EXPECT_EQ(GlyphColor(5), kGrey);
    EXPECT_EQ(GlyphColor(5, 4), kGrey);
    // "100% %s" is seven glyphs, drawn as they stand.
    EXPECT_EQ(GlyphColor(6, 6), kGrey);
    EXPECT_EQ(GlyphColor(6, 7), kezRgba(0, 0, 0));

    // SetTextColor replaces the default grey for uncoded rows; a blue of 1.0 becomes 255.
    m_Window->SetTextColor(0.0f, 0.0f, 1.0f);
    Frame();
    EXPECT_EQ(GlyphColor(0), kezRgba(0, 0, 255));

    // Longer than DrawText's buffer: cut, drawn on one line.
    m_Canvas.Clear();
    m_Window->DrawText(10, 200, 1, 1, 1, 2, "%s", std::string(10000, '%').c_str());
    EXPECT_EQ(m_Canvas.Pixel(12, 204), kezRgba(255, 255, 255));
    // Row 0 lies at y 204; y 219 is one row lower and stays black, so nothing wrapped.
    EXPECT_EQ(m_Canvas.Pixel(12, 219), kezRgba(0, 0, 0));
}

TEST_F(TextWindowRender, ClosedWindowDrawsNothing)
{
    m_Window->Create(0, 0, 630, 350);
    m_Window->SetTextOffset(10, 10);
    m_Window->PrintLine("hidden");
    m_Window->DrawBox(0, 0, 50, 50, 1, 1, 1, 1);
    Frame();
    // The window is created but never toggled; 201 × 61 is every pixel of the inclusive region
    // 0..200 by 0..60.
    EXPECT_EQ(CountPixels(0, 0, 200, 60, kezRgba(0, 0, 0)), 201 * 61);
}

TEST_F(TextWindowRender, TypewriterTypesOneCharacterOrOneColourGroupPerFrame)
{
    OpenPlainWindow();
    // Worked: the first frame types "/c2" together with A. Each later frame adds one letter, and
    // the line feed takes the sixth frame, so m_TypeCount is 6 and the cursor moves to row 1.
    m_Window->Type("/c2Alarm\n");
    // 0.02 s is longer than one character's interval at 66 per second, so every frame types.
    g_FrameTime = 0.02f;

    Frame();
    EXPECT_EQ(std::string(m_Window->Row(0)), "/c2A");
    EXPECT_STREQ(m_Window->m_PendingText, "larm\n");
    EXPECT_EQ(GlyphColor(0), kRed);

    for (const char* expected : {"/c2Al", "/c2Ala", "/c2Alar", "/c2Alarm"}) {
        Frame();
        EXPECT_EQ(std::string(m_Window->Row(0)), expected);
    }
    Frame();
    EXPECT_EQ(m_Window->m_CursorRow, 1);
    EXPECT_STREQ(m_Window->m_PendingText, "");
    EXPECT_EQ(GlyphColor(0, 4), kRed);
    EXPECT_EQ(m_Window->m_TypeCount, 6);
}

TEST_F(TextWindowRender, TypewriterNeverTypesTwiceInOneFrame)
{
    OpenPlainWindow();
    m_Window->Type("abc");
    g_FrameTime = 0.5f; // a slow frame: the surplus carries over, one character still
    Frame();
    EXPECT_EQ(std::string(m_Window->Row(0)), "a");
    Frame();
    EXPECT_EQ(std::string(m_Window->Row(0)), "ab");

    // Faster than 66 per second: some frames type nothing.
    m_Window->m_TypeTimer = 0.0f;
    m_Window->Type("%s", std::string(100, 'q').c_str());
    // Worked: 40 frames at 1/132 s cover about 0.303 s, about 20 characters at 66 per second; the
    // 19 to 21 range allows for float rounding.
    g_FrameTime = 1.0f / 132.0f;
    const std::string before = m_Window->m_PendingText;
    for (int i = 0; i < 40; ++i)
        Frame();
    const size_t typed = before.size() - std::string(m_Window->m_PendingText).size();
    EXPECT_GE(typed, 19u);
    EXPECT_LE(typed, 21u);
}

TEST_F(TextWindowRender, TickComesWithTheFourteenthCharacterThenEveryThirteenth)
{
    OpenPlainWindow();
    m_Window->Type("%s", std::string(40, 't').c_str());
    // One character per frame, so frame i has typed i characters: ticks come at 14, 27 and 40.
    g_FrameTime = 0.02f;
    int firstTick = 0;
    for (int i = 1; i <= 40; ++i) {
        Frame();
        if (firstTick == 0 && m_Sounds.Count(kTick) == 1)
            firstTick = i;
    }
    EXPECT_EQ(firstTick, 14);
    EXPECT_EQ(m_Sounds.Count(kTick), 3); // characters 14, 27, 40
}

TEST_F(TextWindowRender, ToggleWaitsForTheTypewriter)
{
    OpenPlainWindow();
    m_Window->Type("hi");
    // "hi" is still pending, so Toggle leaves the window open. Once two frames have typed it, the
    // same call closes the window.
    m_Window->Toggle();
    EXPECT_EQ(m_Window->IsOpen(), 1);
    g_FrameTime = 0.02f;
    Frame();
    Frame();
    m_Window->Toggle();
    EXPECT_EQ(m_Window->IsOpen(), 0);
}

class BackgroundWindow : public TextWindowRender {
protected:
    void SetUp() override
    {
        TextWindowRender::SetUp();
        // The 200 × 120 background sizes the window, placed at (100, 50); SetBackground leaves it
        // closed.
        kezWriteSolidPng("frame.png", 200, 120, kezRgba(0, 0, 255));
        ASSERT_EQ(m_Frame.LoadFromFile("frame.png"), 1);
        m_Window->Create(100, 50, 10, 10);
        m_Window->SetBackground(m_Frame);
        m_Window->SetTextOffset(10, 10);
        m_Window->PrintLine("text");
        g_FrameTime = 0.125f; // exact in binary, so the animation lands on 0 and 1
    }
    // Any nonzero value in this byte counts, so a half-faded background still counts as drawn.
    bool BackgroundDrawn() const { return ((m_Canvas.Pixel(200, 110) >> 8) & 0xff) > 0; }
    // Worked: (112, 64) is 100 + 10 + 2 and 50 + 10 + 4, inside the first glyph of "text".
    bool TextDrawn() const { return m_Canvas.Pixel(112, 64) == kGrey; }

    kezImage m_Frame;
};

TEST_F(BackgroundWindow, OpensWithZoomAndFadeAndShowsContentsOnlyWhenFullyOpen)
{
    Frame();
    EXPECT_FALSE(BackgroundDrawn());
    EXPECT_EQ(m_Window->IsOpen(), 0);

    m_Window->Toggle();
    // The first step happens inside Toggle, so alpha is already above zero before any frame.
    EXPECT_GT(m_Frame.m_Alpha, 0.0f);
    EXPECT_EQ(m_Window->IsOpen(), 0);
    int framesToOpen = 0;
    while (m_Window->IsOpen() != 1 && framesToOpen < 50) {
        Frame();
        // DrawText is called every frame so the check can show it draws nothing while opening; its
        // text would land at (112, 84), which is 100 + 10 + 2 and 50 + 30 + 4.
        m_Window->DrawText(10, 30, 1, 1, 1, 2, "drawn?");
        ++framesToOpen;
        EXPECT_TRUE(BackgroundDrawn()) << framesToOpen;
        EXPECT_FALSE(TextDrawn()) << framesToOpen;
        if (m_Window->IsOpen() != 1) {
            EXPECT_NE(m_Canvas.Pixel(112, 84), kezRgba(255, 255, 255)) << "DrawText drew before the window was open";
        }
    }
    // The fade takes a second at 1/8 s per frame, and the toggle made the first step.
    EXPECT_EQ(framesToOpen, 7);
    // Rows and DrawText appear only on a frame that starts with the window fully open.
    Frame();
    EXPECT_EQ(m_Window->IsOpen(), 1);
    EXPECT_EQ(m_Window->m_Open, 1);
    EXPECT_TRUE(BackgroundDrawn());
    EXPECT_TRUE(TextDrawn());
    m_Window->DrawText(10, 30, 1, 1, 1, 2, "now");
    EXPECT_EQ(m_Canvas.Pixel(112, 84), kezRgba(255, 255, 255));
}

TEST_F(BackgroundWindow, ClosingHidesContentsAtOnceAndShrinksAway)
{
    // Show jumps straight to the open state, so the first frame already draws the rows.
    m_Window->Show();
    Frame();
    EXPECT_TRUE(TextDrawn());

    m_Window->Toggle();
    EXPECT_EQ(m_Window->IsOpen(), 0);
    Frame();
    EXPECT_TRUE(BackgroundDrawn());
    EXPECT_FALSE(TextDrawn());
    // Half a second of shrinking and the window is gone.
    for (int i = 0; i < 3; ++i)
        Frame();
    // Worked: four frames of 0.125 s at a scale speed of -2 take the scale from 1 down to 0.
    EXPECT_EQ(m_Frame.m_Scale, 0.0f);
    for (int i = 0; i < 10; ++i) {
        Frame();
        EXPECT_FALSE(BackgroundDrawn());
        EXPECT_FALSE(TextDrawn());
        EXPECT_EQ(m_Window->IsOpen(), 0);
    }

    // And it opens again.
    m_Window->Toggle();
    // Opening needs eight frames, so ten leave a margin.
    for (int i = 0; i < 10; ++i)
        Frame();
    EXPECT_EQ(m_Window->IsOpen(), 1);
    EXPECT_TRUE(TextDrawn());
}

TEST_F(TextWindowRender, WindowWhoseBackgroundDidNotLoadShowsNoRows)
{
    kezImage missing;
    ASSERT_EQ(missing.LoadFromFile("missing.png"), 0);
    m_Window->Create(0, 0, 630, 350);
    m_Window->SetBackground(missing);
    // A failed image gives the grid a negative row count; the window still opens but draws neither
    // background nor rows.
    EXPECT_EQ(m_Window->m_Rows, -4);
    m_Window->SetTextOffset(10, 10);
    // Short enough to stay on row 0 of the one-cell grid the writer falls back to.
    m_Window->Print("/c3");
    EXPECT_STREQ(m_Window->Row(0), "/c3");
    m_Window->Show();
    Frame();
    EXPECT_EQ(m_Window->IsOpen(), 1);
    EXPECT_EQ(CountPixels(0, 0, 300, 100, kezRgba(0, 0, 0)), 301 * 101);
}

TEST_F(BackgroundWindow, ShowAndHideJumpToTheEndStates)
{
    // Show and Hide set the end states without any frames; Hide sets alpha to 0 at once.
    m_Window->Show();
    EXPECT_EQ(m_Window->IsOpen(), 1);
    m_Window->Hide();
    EXPECT_EQ(m_Window->IsOpen(), 0);
    EXPECT_EQ(m_Frame.m_Alpha, 0.0f);
    Frame();
    EXPECT_FALSE(BackgroundDrawn());
}

TEST_F(BackgroundWindow, TypewriterWaitsUntilTheWindowIsOpen)
{
    // Clear empties only the grid, and no character is typed until Show opens the window.
    m_Window->Clear();
    m_Window->Type("abc");
    Frame();
    EXPECT_STREQ(m_Window->m_PendingText, "abc");
    m_Window->Show();
    Frame();
    EXPECT_STREQ(m_Window->m_PendingText, "bc");
    // Open but typing: toggling is held off.
    m_Window->Toggle();
    EXPECT_EQ(m_Window->IsOpen(), 1);
}

} // namespace
