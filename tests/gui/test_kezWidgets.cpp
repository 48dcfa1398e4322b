// Buttons, sliders and toggles on a window's item table.
#include "gui/kezGuiTestSupport.h"

#include <gtest/gtest.h>

namespace {

// Played when the mouse moves onto a button other than the last one hovered.
const char* const kHoverTick = "kez-audio/soundfx-tick.wav";
// Played once for each flip of a toggle.
const char* const kToggleClick = "kez-audio/kez-soundfx-click.wav";

class Widgets : public GuiTest {
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        // The window sits at (405, 235); mouse positions in these tests are screen coordinates,
        // that is, local plus 405 and 235.
        m_Window->Create(405, 235, 630, 350);
    }
    // A button of items i (normal) and i + 1 (hover) at (x, y).
    void AddButton(int i, int x, int y)
    {
        m_Window->SetItem(i, m_Image, x, y, 1);
        m_Window->SetItem(i + 1, m_Image, x, y, 0);
        // The partner link shows item i + 1 while the mouse is over item i.
        m_Window->SetHoverPartner(i, i + 1);
    }
    // A clicked value of 1 means the button was released on this call; down means it is held.
    void Mouse(int x, int y, int clicked = 0, int down = 0) { m_Window->HandleInput(x, y, clicked, down); }

    kezImage m_Image;
    std::unique_ptr<kezTextWindow> m_Window = NewWindow();
};

TEST_F(Widgets, CreateClearsTheItems)
{
    AddButton(0, 1, 1);
    m_Window->SetSlider(5, 100, 10);
    m_Window->SetToggle(8, 1);
    m_Window->m_LastHover = 1;
    // Create resets every per-item table and the drag, but leaves m_LastHover, which only a new
    // window sets to -1.
    m_Window->Create(0, 0, 100, 100);
    for (int i = 0; i < kezTextWindow::kMaxItems; ++i) {
        EXPECT_EQ(m_Window->m_ItemImage[i], nullptr);
        EXPECT_EQ(m_Window->m_ItemVisible[i], 0);
        EXPECT_EQ(m_Window->m_SliderMax[i], -1);
        EXPECT_EQ(m_Window->m_HoverPartner[i], -1);
        EXPECT_EQ(m_Window->m_HoverWidth[i], 100);
        EXPECT_EQ(m_Window->m_ToggleState[i], -1);
    }
    EXPECT_EQ(m_Window->m_DragItem, -1);
    EXPECT_EQ(m_Window->m_LastHover, 1); // not reset by Create
    EXPECT_EQ(NewWindow()->m_LastHover, -1);
}

TEST_F(Widgets, HoverAreaExcludesItsEdges)
{
    // Worked: the button starts at screen (915, 289). It is hovered only strictly inside x
    // 915..1015 (the default width of 100) and y 289..315.
    AddButton(0, 510, 54);
    struct Case {
        int x, y;
        int hovered;
    } cases[] = {
        {916, 290, 1}, {1014, 314, 1}, {960, 300, 1}, {915, 300, 0},  {1015, 300, 0},
        {960, 289, 0}, {960, 315, 0},  {916, 314, 1}, {1014, 290, 1},
    };
    for (const Case& c : cases) {
        Mouse(c.x, c.y);
        EXPECT_EQ(m_Window->m_ItemVisible[1], c.hovered) << c.x << "," << c.y;
        EXPECT_EQ(m_Window->m_ItemVisible[0], 1);
    }
    // A narrowed button.
    m_Window->m_HoverWidth[0] = 40;
    // With a width of 40 the right edge is 915 + 40 = 955, which is excluded.
    Mouse(954, 300);
    EXPECT_EQ(m_Window->m_ItemVisible[1], 1);
    Mouse(955, 300);
    EXPECT_EQ(m_Window->m_ItemVisible[1], 0);
}

TEST_F(Widgets, AClickIsDeliveredOnce)
{
    AddButton(0, 510, 54);
    // Pressing alone registers nothing; the release over the button does, and WasClicked clears
    // the flag as it reads it.
    Mouse(960, 300, 0, 1);
    EXPECT_EQ(m_Window->WasClicked(0), 0);
    Mouse(960, 300, 1, 0);
    EXPECT_EQ(m_Window->WasClicked(0), 1);
    EXPECT_EQ(m_Window->WasClicked(0), 0);
    // Released away from the button: nothing.
    Mouse(100, 100, 1, 0);
    EXPECT_EQ(m_Window->WasClicked(0), 0);
    // Indexes outside the item table read as not clicked.
    EXPECT_EQ(m_Window->WasClicked(-1), 0);
    EXPECT_EQ(m_Window->WasClicked(64), 0);
}

TEST_F(Widgets, TicksOncePerNewlyHoveredButton)
{
    AddButton(0, 10, 10);
    AddButton(2, 10, 50);
    AddButton(4, 10, 90);
    for (int y : {20, 60, 100})
        Mouse(405 + 20, 235 + y);
    EXPECT_EQ(m_Sounds.Count(kHoverTick), 3);
    // Off and back onto the same button: silent.
    Mouse(0, 0);
    Mouse(405 + 20, 235 + 100);
    EXPECT_EQ(m_Sounds.Count(kHoverTick), 3);
    Mouse(405 + 20, 235 + 20);
    EXPECT_EQ(m_Sounds.Count(kHoverTick), 4);
}

// The knob is sampled 8 pixels into its 16-pixel image, at local x 100 + 180.
TEST_F(Widgets, SliderDragsAndClampsToItsRange)
{
    m_Window->SetItem(3, m_Image, 100, 40, 1);
    m_Window->SetSlider(3, 200, 180);
    const int knobX = 405 + 100 + 180 + 8;
    const int knobY = 235 + 40 + 8;

    Mouse(knobX, knobY, 0, 1);
    EXPECT_EQ(m_Window->m_DragItem, 3);
    // The position moves by the mouse's change since the last call and is clamped to 0..200: 180 +
    // 50 gives 200, then -450 gives 0, then +10 gives 10.
    Mouse(knobX + 50, knobY + 30, 0, 1); // leaving the knob keeps the drag
    EXPECT_EQ(m_Window->m_SliderPos[3], 200);
    Mouse(knobX - 400, knobY, 0, 1);
    EXPECT_EQ(m_Window->m_SliderPos[3], 0);
    Mouse(knobX - 390, knobY, 0, 1);
    EXPECT_EQ(m_Window->m_SliderPos[3], 10);
    // The release ends the drag before any move is applied, so the +490 is ignored.
    Mouse(knobX + 100, knobY, 1, 0); // released: no more dragging
    EXPECT_EQ(m_Window->m_DragItem, -1);
    EXPECT_EQ(m_Window->m_SliderPos[3], 10);
    Mouse(knobX + 200, knobY, 0, 0);
    EXPECT_EQ(m_Window->m_SliderPos[3], 10);
}

TEST_F(Widgets, HoldingTheButtonOntoAKnobGrabsIt)
{
    m_Window->SetItem(0, m_Image, 0, 0, 1);
    m_Window->SetSlider(0, 300, 0);
    m_Window->SetItem(1, m_Image, 0, 100, 1);
    m_Window->SetSlider(1, 300, 50);

    // A press that starts off every knob grabs nothing, but holding and moving onto one grabs it.
    Mouse(10, 10, 0, 1); // pressed far away
    EXPECT_EQ(m_Window->m_DragItem, -1);
    // Knob 1 spans x 405+50 .. 405+66 and y 335 .. 351, exclusive.
    Mouse(455, 340, 0, 1);
    EXPECT_EQ(m_Window->m_DragItem, -1);
    Mouse(456, 340, 0, 1);
    EXPECT_EQ(m_Window->m_DragItem, 1);
    // Dragging moves only knob 1, from 50 by +10 to 60.
    Mouse(466, 340, 0, 1);
    EXPECT_EQ(m_Window->m_SliderPos[1], 60);
    EXPECT_EQ(m_Window->m_SliderPos[0], 0);
}

TEST_F(Widgets, SliderKnobIsDrawnAtItsPosition)
{
    kezWriteSolidPng("knob.png", 16, 16, kezRgba(0, 255, 0));
    kezImage knob;
    ASSERT_EQ(knob.LoadFromFile("knob.png"), 1);
    m_Window->Create(10, 10, 300, 100);
    m_Window->SetItem(0, knob, 20, 30, 1);
    m_Window->SetSlider(0, 200, 70);
    m_Window->Toggle();
    m_Window->Render();
    // Worked: the knob is drawn at window 10 + item 20 + position 70 = x 100; with 16 pixels it
    // spans 100..115, so x 99 stays black.
    EXPECT_EQ(m_Canvas.Pixel(10 + 20 + 70, 40), kezRgba(0, 255, 0));
    EXPECT_EQ(m_Canvas.Pixel(10 + 20 + 70 + 15, 40 + 15), kezRgba(0, 255, 0));
    EXPECT_EQ(m_Canvas.Pixel(10 + 20 + 69, 40), kezRgba(0, 0, 0));
}

TEST_F(Widgets, ToggleFlipsOnAClickInItsRow)
{
    m_Window->SetItem(6, m_Image, 100, 60, 1);
    m_Window->SetItem(7, m_Image, 100, 60, 0);
    m_Window->SetToggle(6, 0);
    EXPECT_EQ(m_Window->m_ItemVisible[6], 1);
    EXPECT_EQ(m_Window->m_ItemVisible[7], 0);

    // The hit area is strictly inside left..left + 590 and top..top + 15; each flip swaps which of
    // items 6 and 7 is visible and plays one click.
    const int left = 405 + 100;
    const int top = 235 + 60;
    struct Case {
        int x, y, clicked;
        int flips;
    } cases[] = {
        {left + 1, top + 1, 1, 1},   {left + 589, top + 14, 1, 1}, {left + 300, top + 5, 0, 0},  {left, top + 5, 1, 0},
        {left + 590, top + 5, 1, 0}, {left + 300, top, 1, 0},      {left + 300, top + 15, 1, 0},
    };
    // state tracks the expected value by applying each case's flip with XOR.
    int state = 0;
    for (const Case& c : cases) {
        const size_t clicksBefore = m_Sounds.m_Played.size();
        Mouse(c.x, c.y, c.clicked, 0);
        state ^= c.flips;
        EXPECT_EQ(m_Window->m_ToggleState[6], state) << c.x << "," << c.y;
        EXPECT_EQ(m_Window->m_ItemVisible[6], 1 - state);
        EXPECT_EQ(m_Window->m_ItemVisible[7], state);
        EXPECT_EQ(m_Sounds.m_Played.size() - clicksBefore, static_cast<size_t>(c.flips));
    }
    EXPECT_EQ(m_Sounds.Count(kToggleClick), 2);

    // SetToggle sets the state directly and swaps the two images to match it.
    m_Window->SetToggle(6, 1);
    EXPECT_EQ(m_Window->m_ItemVisible[6], 0);
    EXPECT_EQ(m_Window->m_ItemVisible[7], 1);
}

TEST_F(Widgets, BadIndexesAreIgnored)
{
    m_Window->SetItem(64, m_Image, 0, 0, 1);
    m_Window->SetItem(-1, m_Image, 0, 0, 1);
    m_Window->SetSlider(99, 10, 10);
    m_Window->SetHoverPartner(0, 64);
    m_Window->SetToggle(63, 1); // its second image would be item 64
    m_Window->SetToggle(-3, 1);
    EXPECT_EQ(m_Window->m_HoverPartner[0], -1);
    EXPECT_EQ(m_Window->m_ItemVisible[63], 0);
    // An out-of-range drag item must not be used as an index.
    m_Window->m_DragItem = 500;
    Mouse(405 + 10, 235 + 5, 1, 1);
    EXPECT_EQ(m_Window->m_ToggleState[63], 0);
    // LocalX and LocalY subtract the window's corner and may go negative: 500 - 405 = 95, 200 -
    // 235 = -35.
    EXPECT_EQ(m_Window->LocalX(500), 95);
    EXPECT_EQ(m_Window->LocalY(200), -35);
}

} // namespace
