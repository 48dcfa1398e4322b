/*
 * Lists the subjects of the messages received so far and tracks the row under the pointer. A click
 * stores that row in the level's m_LastReceived, and the message on that row fills the side pane
 * every frame. The received count is clamped to 0..kMaxMessages. Each row maps through
 * m_ReceivedMessages to an index into m_Messages, and rows with out-of-range indices are skipped.
 * The close button ends the tool's mode.
 */
#include "tools/kezMessagesWindow.h"

#include "gui/kezGuiSkin.h"
#include "gui/kezTextWindow.h"
#include "render/kezImage.h"
#include "tools/kezToolContext.h"
#include "tools/kezToolFileText.h"
#include "world/kezGameLevel.h"

namespace {

constexpr float kListGrey = 0.65f;
constexpr int32_t kListFont = 2;
constexpr int32_t kFirstRowY = 45;
constexpr int32_t kRowHeight = 15;
constexpr int32_t kCloseButton = 0;

int32_t ReceivedCount(const kezGameLevel& level)
{
    // A negative or too-large count never drives array reads.
    if (level.m_ReceivedCount < 0)
        return 0;
    return level.m_ReceivedCount < kMaxMessages ? level.m_ReceivedCount : kMaxMessages;
}

// The message shown on a list row, or null.
const kezMessage* RowMessage(const kezGameLevel& level, int32_t row)
{
    if (row < 0 || row >= ReceivedCount(level))
        return nullptr;
    // Rows index the received list, not m_Messages directly. An out-of-range entry gives null, so
    // its row stays blank.
    const int32_t index = level.m_ReceivedMessages[row];
    return index >= 0 && index < kMaxMessages ? &level.m_Messages[index] : nullptr;
}

} // namespace

int32_t MessagesRowAt(int32_t localX, int32_t localY, int32_t receivedCount)
{
    // The list spans local x 20 to 219 from y 45, in 15-pixel rows. Local y 80 gives row (80 - 45)
    // / 15 = 2.
    if (localX < 20 || localX >= 220 || localY < kFirstRowY)
        return -1;
    const int32_t row = (localY - kFirstRowY) / kRowHeight;
    return row < receivedCount ? row : -1;
}

void RunMessages(kezToolContext& context, kezTextWindow& textPane)
{
    kezTextWindow& window = context.m_Window;
    kezGameLevel& level = context.m_Level;
    window.Render();
    if (!window.IsOpen())
        return;

    const int32_t count = ReceivedCount(level);
    for (int32_t i = 0; i < count; ++i)
        if (const kezMessage* message = RowMessage(level, i))
            window.DrawText(25, kFirstRowY + kRowHeight * i, kListGrey, kListGrey, kListGrey, kListFont, "%s",
                            message->m_Subject);
    if (count == 0)
        window.DrawText(25, kFirstRowY, kListGrey, kListGrey, kListGrey, kListFont, "You have no messages.");

    const int32_t row = MessagesRowAt(window.LocalX(context.m_Input.m_X), window.LocalY(context.m_Input.m_Y), count);
    if (row != -1 && context.m_Input.m_Clicked == 1)
        level.m_LastReceived = row;

    if (row != -1)
        g_Skin.Image(kSkinFileMarker0)->Render(window.m_X + 20, window.m_Y + kFirstRowY + kRowHeight * row);
    // A stale or -1 selection gives null, so then no marker or pane is drawn.
    if (const kezMessage* selected = RowMessage(level, level.m_LastReceived)) {
        g_Skin.Image(kSkinFileMarker1)
            ->Render(window.m_X + 20, window.m_Y + kFirstRowY + kRowHeight * level.m_LastReceived);
        // Read again every frame: the pane shows the whole file at once, without the typewriter.
        textPane.Clear();
        toolLoadModText(textPane, level, selected->m_Path);
        textPane.Render();
    }

    if (window.WasClicked(kCloseButton)) {
        context.m_Mode = 0;
        window.Toggle();
    }
}
