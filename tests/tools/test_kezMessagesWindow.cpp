// The messages window through whole game frames: the notifier and its READ button, the list, the selected
// message's text, the close button, and messages that wait while a tool is open.
#include "kezToolsITestFixture.h"

#include "tools/kezMessagesWindow.h"

#include <algorithm>

namespace {

// The incoming-transmission sound is counted to tell whether the notifier actually announced a
// message, since a received message can also sit silent.
constexpr const char* kIncoming = "kez-audio/kez-audiofx-incoming-transmission.wav";

class MessagesTest : public ToolsTest {
protected:
    // The writer lambda captures the vector by reference, so StartToolsLevel has to run it before
    // this call returns or it would read a dead argument.
    void StartWithMessages(const std::vector<kezFixtureMessage>& messages)
    {
        StartToolsLevel([&messages] { WriteMessages(messages); });
    }
    // All three share the same first field. The first message carries a blank row, which
    // ReadOpensTheNewestAndAClickChoosesAnother expects the pane to leave out.
    static std::vector<kezFixtureMessage> ThreeMessages()
    {
        return {
            {"1 0 - -", "first.txt", "Welcome\nFrom: Mira\n\nFirst text.\n"},
            {"1 0 - -", "second.txt", "Next step\nSecond text.\n"},
            {"1 0 - -", "third.txt", "Well done\nThird text.\n"},
        };
    }
    kezTextWindow& Window() { return g_Game.m_WindowMessages; }
    std::string Pane() { return WindowText(g_Game.m_WindowMessageText); }
    // Rows joined as they were before wrapping.
    std::string PaneJoined()
    {
        // The pane wraps long rows with newlines, so removing every newline lets a long path be
        // matched whole however it was split.
        std::string text = Pane();
        text.erase(std::remove(text.begin(), text.end(), '\n'), text.end());
        return text;
    }
    void OpenMessages()
    {
        Key('m');
        // The mode is asserted before waiting so that a refused key fails here, with the status
        // line shown, instead of stalling in WaitOpen.
        ASSERT_EQ(g_Game.m_Mode, MODE_MESSAGES) << StatusText();
        WaitOpen(Window());
    }
};

TEST_F(MessagesTest, RowUnderThePointer)
{
    // The cases put the rows 15 pixels tall from y 45, with x inside 20..219. For example, y 75
    // gives (75 - 45) / 15 = 2, and y 90 would be row 3, which is outside a count of 3. With a
    // count of 0, every point misses.
    struct Case {
        int32_t x, y, count, row;
    };
    const Case cases[] = {
        {30, 45, 3, 0},   {30, 59, 3, 0},  {30, 75, 3, 2},  {219, 75, 3, 2},
        {20, 60, 3, 1},   {30, 40, 3, -1}, // above the first row
        {230, 75, 3, -1}, {19, 75, 3, -1}, {30, 90, 3, -1}, {30, 45, 0, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MessagesRowAt(c.x, c.y, c.count), c.row) << c.x << "," << c.y;
}

TEST_F(MessagesTest, WithoutMessagesTheListSelectsNothing)
{
    // With an empty list, a click in the list area must leave the selection at -1 and the pane
    // blank, and item 0 still closes the window.
    StartToolsLevel();
    OpenMessages();
    ClickAt(Window(), 30, 50);
    ToolFrames(3);
    EXPECT_EQ(g_Game.m_LastReceived, -1);
    EXPECT_EQ(Pane(), "");
    ClickItem(Window(), 0);
    EXPECT_EQ(g_Game.m_Mode, MODE_IDLE);
}

TEST_F(MessagesTest, ReadOpensTheNewestAndAClickChoosesAnother)
{
    s_Sounds.clear();
    StartWithMessages(ThreeMessages());
    // Three messages arrive at once, but only one incoming sound plays.
    EXPECT_EQ(g_Game.m_ReceivedCount, 3);
    EXPECT_EQ(CountSound(kIncoming), 1);
    WaitOpen(g_Game.m_WindowNewMessage);

    ClickItem(g_Game.m_WindowNewMessage, 0);
    EXPECT_EQ(g_Game.m_Mode, MODE_MESSAGES);
    EXPECT_EQ(g_Game.m_WindowNewMessage.IsOpen(), 0);
    WaitOpen(Window());
    // READ selects the newest message, index 2, rather than the first.
    ToolFrame(200, 120);
    EXPECT_EQ(g_Game.m_LastReceived, 2);
    EXPECT_TRUE(Contains(Pane(), "Well done\nThird text.\n"));

    // y 47 falls in row 0. The clicks at y 40 (above the list) and x 230 (right of it) miss, so
    // the selection stays on 2.
    ClickAt(Window(), 30, 47);
    EXPECT_EQ(g_Game.m_LastReceived, 0);
    EXPECT_TRUE(Contains(Pane(), "Welcome\nFrom: Mira\nFirst text.\n")); // blank rows are not listed
    EXPECT_FALSE(Contains(Pane(), "Third text."));
    ClickAt(Window(), 30, 75);
    EXPECT_EQ(g_Game.m_LastReceived, 2);
    EXPECT_TRUE(Contains(Pane(), "Third text."));
    ClickAt(Window(), 30, 40);
    ClickAt(Window(), 230, 60);
    EXPECT_EQ(g_Game.m_LastReceived, 2);

    // The selection survives closing and reopening.
    ClickAt(Window(), 30, 62);
    ClickItem(Window(), 0);
    EXPECT_EQ(g_Game.m_Mode, MODE_IDLE);
    WaitClosed(Window());
    OpenMessages();
    EXPECT_EQ(g_Game.m_LastReceived, 1);
}

TEST_F(MessagesTest, MissingOrOutsideFilesShowAsNotFound)
{
    // gone.txt is given empty content, and the test expects it to show as not found under the
    // level's data_messages folder.
    StartWithMessages({{"1 0 - -", "gone.txt", ""}, {"1 0 - -", "here.txt", "Here\n"}});
    OpenMessages();
    ClickAt(Window(), 30, 47);
    EXPECT_TRUE(Contains(PaneJoined(), "File not found : " + LevelFolder() + "data_messages/gone.txt"));

    // The file really exists, so only the path's escape through "..", not a missing file, can
    // explain the not-found text that follows.
    kezWriteFile("kez-gamemods/secret.txt", "outside the mod\n");
    // The stored path is overwritten directly, bounded by kTextSize, to reach a file outside the
    // mod folder.
    snprintf(g_Game.m_Messages[1].m_Path, kTextSize, "%s", "kez-gamemods/GameTest/../secret.txt");
    ClickAt(Window(), 30, 62);
    EXPECT_TRUE(Contains(PaneJoined(), "File not found : kez-gamemods/GameTest/../secret.txt"));
    EXPECT_FALSE(Contains(Pane(), "outside the mod"));
}

TEST_F(MessagesTest, AMessageArrivingDuringAToolWaitsForIt)
{
    s_Sounds.clear();
    StartWithMessages({{"1 2 - -", "later.txt", "Later\nIt waited.\n"}});
    Key('h');
    ASSERT_EQ(g_Game.m_Mode, MODE_HARDWARE);
    // During those frames the message counts as received and is flagged new, but it is held: no
    // sound plays and no notifier opens.
    ToolFrames(90); // three seconds
    EXPECT_EQ(g_Game.m_ReceivedCount, 1);
    EXPECT_EQ(g_Game.m_NewMessage, 1);
    EXPECT_EQ(CountSound(kIncoming), 0);
    EXPECT_EQ(g_Game.m_WindowNewMessage.IsOpen(), 0);
    // READ can't be used while a tool is open either: the messages key is refused the same way.
    Key('m');
    EXPECT_EQ(g_Game.m_Mode, MODE_HARDWARE);

    // Closing the tool releases the held message, clearing the new flag and playing the sound
    // once.
    Key('h');
    EXPECT_EQ(g_Game.m_Mode, MODE_IDLE);
    EXPECT_EQ(g_Game.m_NewMessage, 0);
    EXPECT_EQ(CountSound(kIncoming), 1);
    WaitOpen(g_Game.m_WindowNewMessage);
    // The messages key opens the window and puts the notifier away.
    Key('m');
    EXPECT_EQ(g_Game.m_Mode, MODE_MESSAGES);
    WaitClosed(g_Game.m_WindowNewMessage);
    WaitOpen(Window());
    ToolFrame();
    EXPECT_TRUE(Contains(Pane(), "It waited."));
}

} // namespace
