// A small scene for people to look at: a framed window opening and then open, with coloured rows, a
// hovered button and a slider. Written as PNG files into the build folder.
#include "gui/kezGuiSkin.h"
#include "gui/kezGuiTestSupport.h"

#include "render/kezFrameTime.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const std::string kShotDir = KEZ_GAME_DIR "/..";
// The row colours of "/c1", "/c2" and the default grey, as the renderer turns them into bytes.
const uint32_t kGreen = kezRgba(170, 221, 0);
const uint32_t kRed = kezRgba(204, 0, 0);
const uint32_t kGrey = kezRgba(204, 204, 204);

class GuiDemo : public GuiTest {
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        WriteLetterFont("letters");
        UseFont("letters");
        kezWritePng("frame.png", 440, 280, [](int x, int y) {
            const bool border = x < 3 || y < 3 || x >= 437 || y >= 277;
            const bool titleBar = y < 26;
            if (border)
                return kezRgba(90, 160, 220);
            if (titleBar)
                return kezRgba(30, 60, 100);
            return kezRgba(12, 18, 28, 235);
        });
        kezWritePng("button.png", 100, 26, [](int x, int y) {
            return (x == 0 || y == 0 || x == 99 || y == 25) ? kezRgba(120, 120, 120) : kezRgba(40, 40, 40);
        });
        kezWritePng("button-over.png", 100, 26, [](int x, int y) {
            return (x == 0 || y == 0 || x == 99 || y == 25) ? kezRgba(255, 255, 255) : kezRgba(40, 110, 170);
        });
        kezWritePng("knob.png", 16, 16, [](int x, int y) {
            const int dx = x - 8;
            const int dy = y - 8;
            return dx * dx + dy * dy < 56 ? kezRgba(230, 200, 60) : kezRgba(0, 0, 0, 0);
        });
        ASSERT_EQ(m_Frame.LoadFromFile("frame.png"), 1);
        ASSERT_EQ(m_Button.LoadFromFile("button.png"), 1);
        ASSERT_EQ(m_ButtonOver.LoadFromFile("button-over.png"), 1);
        kezWriteSolidPng("track.png", 136, 2, kezRgba(100, 100, 115));
        ASSERT_EQ(m_Knob.LoadFromFile("knob.png"), 1);
        ASSERT_EQ(m_Track.LoadFromFile("track.png"), 1);

        m_Window->Create(100, 60, 0, 0);
        m_Window->SetBackground(m_Frame);
        m_Window->SetTextOffset(16, 40);
        m_Window->PrintLine("/c1ACCESS GRANTED: 10.4.77.2");
        m_Window->PrintLine("Firewall bypassed in 12.5 seconds.");
        m_Window->PrintLine("/c2TRACE LEVEL: 87%%");
        m_Window->PrintLine("/c3 is not a colour code.");
        m_Window->PrintLine("%s", "A long line wraps at the window's column count and goes on in grey.");
        m_Window->SetItem(0, m_Button, 30, 220, 1);
        m_Window->SetItem(1, m_ButtonOver, 30, 220, 0);
        m_Window->SetHoverPartner(0, 1);
        m_Window->SetItem(2, m_Button, 150, 220, 1);
        m_Window->SetItem(3, m_ButtonOver, 150, 220, 0);
        m_Window->SetHoverPartner(2, 3);
        m_Window->SetItem(4, m_Track, 280, 197, 1);
        m_Window->SetItem(5, m_Knob, 280, 190, 1);
        m_Window->SetSlider(5, 120, 70);
    }

    void Frame()
    {
        m_Canvas.Clear(20, 24, 30);
        m_Window->Render();
        m_Window->DrawText(60, 225, 1, 1, 1, 2, "LOGIN");
        m_Window->DrawText(176, 225, 1, 1, 1, 2, "CANCEL");
        m_Window->DrawText(280, 170, 0.8f, 0.8f, 0.8f, 2, "VOLUME %d", m_Window->m_SliderPos[5]);
    }

    kezImage m_Frame;
    kezImage m_Button;
    kezImage m_ButtonOver;
    kezImage m_Knob;
    kezImage m_Track;
    std::unique_ptr<kezTextWindow> m_Window = NewWindow();
};

TEST_F(GuiDemo, WindowOpensWithRowsButtonAndSlider)
{
    g_FrameTime = 1.0f / 60.0f;
    m_Window->Toggle();
    for (int i = 0; i < 15; ++i)
        Frame();
    EXPECT_EQ(m_Window->IsOpen(), 0);
    ASSERT_TRUE(m_Canvas.SavePng((kShotDir + "/gui-demo-opening.png").c_str()));
    // While it opens, the frame is drawn from the centre out, and no text, button or knob yet.
    EXPECT_NE(m_Canvas.Pixel(100 + 220, 60 + 140), kezRgba(20, 24, 30));
    EXPECT_EQ(m_Canvas.Pixel(100 + 2, 60 + 2), kezRgba(20, 24, 30));
    EXPECT_EQ(CountPixels(100, 60, 539, 339, kGreen) + CountPixels(100, 60, 539, 339, kRed) +
                  CountPixels(100, 60, 539, 339, kGrey),
              0);

    for (int i = 0; i < 60 && m_Window->IsOpen() != 1; ++i)
        Frame();
    // Hover the first button and drag the knob a little.
    m_Window->HandleInput(100 + 80, 60 + 230, 0, 0);
    m_Window->HandleInput(100 + 280 + 70 + 8, 60 + 198, 0, 1);
    m_Window->HandleInput(100 + 280 + 70 + 8 + 25, 60 + 198, 0, 1);
    m_Window->HandleInput(100 + 80, 60 + 230, 0, 0);
    Frame();
    EXPECT_EQ(m_Window->IsOpen(), 1);
    EXPECT_EQ(m_Window->m_SliderPos[5], 95);
    EXPECT_EQ(m_Window->m_ItemVisible[1], 1);
    EXPECT_EQ(m_Window->m_ItemVisible[3], 0);
    ASSERT_TRUE(m_Canvas.SavePng((kShotDir + "/gui-demo-open.png").c_str()));

    // What the picture shows: the frame's border, the hovered and the plain button, the knob where it
    // was dragged, and each text row in its own colour (glyph pixels of the colour, none of the others).
    EXPECT_EQ(m_Canvas.Pixel(100, 60), kezRgba(90, 160, 220));
    EXPECT_EQ(m_Canvas.Pixel(100 + 439, 60 + 279), kezRgba(90, 160, 220));
    EXPECT_EQ(m_Canvas.Pixel(100 + 30 + 5, 60 + 220 + 3), kezRgba(40, 110, 170));
    EXPECT_EQ(m_Canvas.Pixel(100 + 150 + 5, 60 + 220 + 3), kezRgba(40, 40, 40));
    EXPECT_EQ(m_Canvas.Pixel(100 + 280 + 95 + 8, 60 + 190 + 8), kezRgba(230, 200, 60));
    EXPECT_NE(m_Canvas.Pixel(100 + 280 + 70 + 8, 60 + 190 + 8), kezRgba(230, 200, 60));
    struct Row {
        int m_Row;
        uint32_t m_Colour;
    } rows[] = {{0, kGreen}, {1, kGrey}, {2, kRed}, {3, kGrey}, {4, kGrey}, {5, kGrey}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.m_Row);
        const int top = 60 + 40 + 15 * row.m_Row;
        for (uint32_t colour : {kGreen, kRed, kGrey}) {
            const int count = CountPixels(100 + 16, top, 100 + 439, top + 6, colour);
            if (colour == row.m_Colour)
                EXPECT_GT(count, 20);
            else
                EXPECT_EQ(count, 0);
        }
    }
    // The long line wraps after the window's 57 columns: row 5 holds only its last words.
    EXPECT_GT(CountPixels(100 + 16 + 50 * 7, 60 + 40 + 60, 100 + 439, 60 + 40 + 66, kGrey), 0);
    EXPECT_EQ(CountPixels(100 + 16 + 20 * 7, 60 + 40 + 75, 100 + 439, 60 + 40 + 81, kGrey), 0);
}

} // namespace
