// The 64 image items of a window and the widgets made of them: buttons with a hover image, sliders whose
// knob is dragged sideways, and two-image toggles.
#include "gui/kezTextWindow.h"

#include "gui/kezGuiSound.h"

#include <algorithm>

namespace {
// Hover area of an item with a partner: 100 wide unless m_HoverWidth is changed, always 26 high,
// measured from the item's position inside the window.
constexpr int32_t kDefaultHoverWidth = 100;
constexpr int32_t kHoverHeight = 26;
// A slider knob is a 16-by-16 square whose left edge sits m_SliderPos pixels right of the slider
// item; grabbing it needs the pointer strictly inside.
constexpr int32_t kKnobSize = 16;
// Click area of a toggle row, measured from the toggle's own item.
constexpr int32_t kToggleRowWidth = 590;
constexpr int32_t kToggleRowHeight = 15;
const char* const kHoverSound = "kez-audio/soundfx-tick.wav";
const char* const kToggleSound = "kez-audio/kez-soundfx-click.wav";

bool ValidItem(int32_t index)
{
    return index >= 0 && index < kezTextWindow::kMaxItems;
}

// Strictly inside: the edges don't count.
bool Inside(int32_t value, int32_t low, int32_t size)
{
    return low < value && value < low + size;
}
} // namespace

// -1 marks an item as no slider, no hover partner and no toggle, so HandleInput skips it for that
// role.
void kezTextWindow::ClearItems()
{
    for (int32_t i = 0; i < kMaxItems; ++i) {
        m_ItemImage[i] = nullptr;
        m_ItemVisible[i] = 0;
        m_SliderMax[i] = -1;
        m_HoverPartner[i] = -1;
        m_ItemClicked[i] = 0;
        m_HoverWidth[i] = kDefaultHoverWidth;
        m_ToggleState[i] = -1;
    }
    m_DragItem = -1;
    m_DragLastX = -1;
}

void kezTextWindow::SetItem(int32_t index, kezImage* image, int32_t x, int32_t y, int32_t visible)
{
    if (!ValidItem(index))
        return;
    m_ItemImage[index] = image;
    m_ItemX[index] = x;
    m_ItemY[index] = y;
    m_ItemVisible[index] = visible;
}

void kezTextWindow::SetSlider(int32_t index, int32_t maximum, int32_t position)
{
    if (!ValidItem(index))
        return;
    m_SliderMax[index] = maximum;
    m_SliderPos[index] = position;
}

void kezTextWindow::SetHoverPartner(int32_t index, int32_t partner)
{
    if (!ValidItem(index))
        return;
    m_HoverPartner[index] = ValidItem(partner) ? partner : -1;
}

void kezTextWindow::SetToggle(int32_t index, int32_t state)
{
    if (!ValidItem(index))
        return;
    m_ToggleState[index] = state;
    // A nonzero state shows this item and hides the next one; state 0 does the reverse, so a
    // toggle occupies two neighbouring items.
    const int32_t shownFirst = state != 0 ? 0 : 1;
    m_ItemVisible[index] = shownFirst;
    if (ValidItem(index + 1))
        m_ItemVisible[index + 1] = 1 - shownFirst;
}

// A one-shot read: returns 1 once per click that HandleInput recorded, then clears the flag.
int32_t kezTextWindow::WasClicked(int32_t index)
{
    if (!ValidItem(index) || m_ItemClicked[index] != 1)
        return 0;
    m_ItemClicked[index] = 0;
    return 1;
}

void kezTextWindow::HandleInput(int32_t mouseX, int32_t mouseY, int32_t clicked, int32_t buttonDown)
{
    // Releasing the button ends any drag before the knob is moved.
    if (!buttonDown)
        m_DragItem = -1;

    if (ValidItem(m_DragItem) && m_SliderMax[m_DragItem] != -1) {
        int32_t& position = m_SliderPos[m_DragItem];
        // The knob follows the horizontal movement since the last frame, then is clamped to
        // 0..max; e.g. position 10, last x 200, mouse 230 with max 30 gives 30.
        position += mouseX - m_DragLastX;
        m_DragLastX = mouseX;
        position = std::max(position, 0);
        position = std::min(position, m_SliderMax[m_DragItem]);
    } else {
        m_DragItem = -1;
    }

    // A new drag begins only when none is running; the first slider whose knob holds the pointer
    // wins.
    if (buttonDown && m_DragItem == -1) {
        for (int32_t i = 0; i < kMaxItems; ++i) {
            if (m_SliderMax[i] == -1)
                continue;
            if (Inside(mouseX, m_X + m_ItemX[i] + m_SliderPos[i], kKnobSize) &&
                Inside(mouseY, m_Y + m_ItemY[i], kKnobSize)) {
                m_DragItem = i;
                m_DragLastX = mouseX;
                break;
            }
        }
    }

    for (int32_t i = 0; i < kMaxItems; ++i) {
        const int32_t partner = m_HoverPartner[i];
        if (ValidItem(partner)) {
            const bool hovered =
                Inside(mouseX, m_X + m_ItemX[i], m_HoverWidth[i]) && Inside(mouseY, m_Y + m_ItemY[i], kHoverHeight);
            if (hovered) {
                m_ItemVisible[partner] = 1;
                // The tick plays when the pointer enters a different button's hover; m_LastHover
                // is kept after leaving, so re-entering the same button is silent.
                if (partner != m_LastHover) {
                    guiPlaySound(kHoverSound);
                    m_LastHover = partner;
                }
            } else {
                m_ItemVisible[partner] = 0;
            }
            // A click counts only while the hover image is shown, which the lines above just set
            // from this frame's pointer.
            if (clicked == 1 && m_ItemVisible[partner])
                m_ItemClicked[i] = 1;
        }

        if (m_ToggleState[i] != -1 && clicked == 1 && Inside(mouseX, m_X + m_ItemX[i], kToggleRowWidth) &&
            Inside(mouseY, m_Y + m_ItemY[i], kToggleRowHeight)) {
            // A click in the row flips the state and swaps the visibility of the item pair.
            m_ToggleState[i] = m_ToggleState[i] ? 0 : 1;
            m_ItemVisible[i] = m_ItemVisible[i] ? 0 : 1;
            if (ValidItem(i + 1))
                m_ItemVisible[i + 1] = m_ItemVisible[i + 1] ? 0 : 1;
            guiPlaySound(kToggleSound);
        }
    }
}
