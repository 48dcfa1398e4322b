// The player's input in game: target selection and its hints, double-clicks, Escape and the questions,
// the toolbar's refusals, the console's keyboard focus, and the map scroll.
#include "game/kezGameModes.h"
#include "kezGameTestFixture.h"
#include "system/kezKeys.h"

namespace {

// Two helpers on top of the game fixture: a click on a server's own screen point, and a shortcut
// that gives the player access to a server without playing the hack through.
class GameInputTest : public GameTest {
protected:
    // Spends one frame hovering at the server's screen point before the click, as ClickItem does
    // for window items, so the click lands on a server the pointer is already over.
    void ClickServer(int32_t i)
    {
        const kezServer& server = Server(i);
        Frame(server.GetScreenX(), server.GetScreenY());
        Click(server.GetScreenX(), server.GetScreenY());
    }
    static void Hack(int32_t i)
    {
        // Writes server i's access code into the localhost's (server 0) known codes and sets i's
        // access timer; the tests treat this as a finished hack, so with the default objectives
        // Hack(2) and one frame complete the level.
        Server(0).m_KnownAccessCode[i] = Server(i).m_AccessCode;
        Server(i).m_AccessTimer = 360.0f;
    }
};

TEST_F(GameInputTest, SelectingATargetStartsItsTraceDelayAndPrintsHints)
{
    StartLevel("level-a", DefaultServers(), "1\n2 ai.example.com\nHack the AI\nBreak in\n");
    Frame();
    ClickServer(1);
    EXPECT_EQ(g_Game.m_SelectedTarget, 1);
    EXPECT_NEAR(g_Game.m_TraceDelay, 20.0f, 0.05f); // localhost firewall 4 x 5 s, one frame gone
    EXPECT_NE(StatusText().find("Press the FIREWALL button to hack this server's firewall."), std::string::npos);

    // Access already held triples the delay.
    Hack(2);
    ClickServer(2);
    EXPECT_EQ(g_Game.m_SelectedTarget, 2);
    EXPECT_NEAR(g_Game.m_TraceDelay, 60.0f, 0.05f);
    // Picking a new target clears the selected flag of the one picked before.
    EXPECT_EQ(Server(1).m_Selected, 0);
}

TEST_F(GameInputTest, TooStrongAFirewallHintsOnlyAtTheChargedAttack)
{
    StartLevel();
    Frame();
    Server(0).m_CPU = 3; // against firewall 5
    Server(0).m_EmpCharge = 75.0f;
    Server(0).m_DosCharge = 37.0f;
    ClickServer(2);
    // CPU 3 cannot beat firewall 5. With the EMP charged to 75 and the DOS only to 37, the hint
    // names the EMP alone, and neither the DOS nor the FIREWALL button appears.
    const std::string status = StatusText();
    EXPECT_NE(status.find("Not enough CPU power. Use the EMP to attack this server."), std::string::npos);
    EXPECT_EQ(status.find("Use the DOS"), std::string::npos);
    EXPECT_EQ(status.find("Press the FIREWALL"), std::string::npos);
}

TEST_F(GameInputTest, TraceTimeCountsBouncedCpuAndTriplesInTheFirstLevels)
{
    // Each pass starts its level afresh with StartLevel. The same bounce should take 45 s in
    // level-a and three times that, 135 s, in the tutorial and money levels.
    for (const char* level : {"level-a", "level-0-tutorial", "level-1-money"}) {
        SCOPED_TRACE(level);
        StartLevel(level);
        Frame();
        Hack(1);
        Hack(3);
        Server(3).m_CPU = 2; // bounced CPU 3 and 2
        g_Game.BounceAdd(1);
        g_Game.BounceAdd(3);
        // The comparison is exact, so the trace time must come out as a whole number of seconds.
        EXPECT_EQ(g_Game.GetTraceTime(), std::string(level) == "level-a" ? 45.0f : 135.0f);
    }
}

TEST_F(GameInputTest, DoubleClickArmsTheBounceWithoutSelecting)
{
    StartLevel();
    Frame();
    Hack(1);
    ClickServer(1);
    ASSERT_EQ(g_Game.m_SelectedTarget, 1);
    ClickServer(1); // within 800 ms of the first
    // The second click inside the double-click window adds server 1 to the bounce and leaves the
    // selection where the first click put it.
    EXPECT_EQ(g_Game.m_BounceCount, 1);
    EXPECT_EQ(g_Game.m_SelectedTarget, 1);

    // On the localhost a double-click only selects it.
    ClickServer(0);
    ClickServer(0);
    EXPECT_EQ(g_Game.m_SelectedTarget, 0);
    EXPECT_EQ(Server(0).m_DoubleClickArmed, 0);
}

TEST_F(GameInputTest, HitBoxEdgesFollowTheLabelSide)
{
    StartLevel();
    Frame();
    // server is the server index, dx and dy are the offset from its screen point, and hit is the
    // expected MapHitTest result.
    struct Case {
        int server, dx, dy, hit;
    };
    // Server 1 has its label to the right (box x - 25 .. x + 285), server 2 to the left (x - 285 .. x + 25);
    // both y - 25 .. y + 50, strictly inside.
    const Case cases[] = {
        {1, -24, 0, 1}, {1, -25, 0, 0}, {1, 284, 0, 1},  {1, 285, 0, 0},  {1, 0, -24, 1}, {1, 0, -25, 0},
        {1, 0, 49, 1},  {1, 0, 50, 0},  {2, -284, 0, 1}, {2, -285, 0, 0}, {2, 24, 0, 1},  {2, 25, 0, 0},
    };
    for (const Case& c : cases) {
        // Each case clears the selection and click state, so an earlier case's click cannot turn
        // this one into a double-click.
        kezServer& server = Server(c.server);
        server.m_Selected = 0;
        server.m_ClickPending = 0;
        server.m_DoubleClickArmed = 0;
        server.m_LastClickTime = -100000;
        EXPECT_EQ(g_Game.MapHitTest(server, server.GetScreenX() + c.dx, server.GetScreenY() + c.dy, 1), c.hit)
            << c.server << " " << c.dx << "," << c.dy;
    }
}

TEST_F(GameInputTest, EscapeOpensAndClosesTheExitQuestion)
{
    StartLevel();
    Frame();
    Key(KEY_ESCAPE);
    EXPECT_EQ(g_Game.m_Mode, MODE_SM_EXIT);
    // Settle lets the question window finish opening, so the second Escape closes a question that
    // is fully shown.
    Settle();
    Key(KEY_ESCAPE);
    EXPECT_EQ(g_Game.m_Mode, MODE_IDLE);
    Settle();

    // NO plays on, YES quits to the menu with its log line.
    Key(KEY_ESCAPE);
    Settle();
    // Item 2 is NO: it closes the question and leaves the level outcome at 0.
    ClickItem(g_Game.m_WindowQuestion, 2);
    EXPECT_EQ(g_Game.m_Mode, MODE_IDLE);
    EXPECT_EQ(g_Game.m_LevelOutcome, 0);
    Settle();
    Key(KEY_ESCAPE);
    Settle();
    // Item 0 is YES. The frame's world outcome 1 means quitting to the menu.
    EXPECT_EQ(ClickItem(g_Game.m_WindowQuestion, 0), 1);
    EXPECT_NE(kezReadLog().find("(kezGameEngine-Game)kezGame::UpdateGame() - quitting to menu"), std::string::npos);
}

TEST_F(GameInputTest, CompletedQuestionAnsweredNoLetsEscapeOfferTheAdvance)
{
    StartLevel();
    Frame();
    Hack(2);
    Frame();
    // The mail server is the default objective, so a single frame after Hack(2) switches the mode
    // to the completed question.
    ASSERT_EQ(g_Game.m_Mode, MODE_COMPLETED);
    Settle();
    ClickItem(g_Game.m_WindowQuestion, 2);
    // Answering NO still marks the level as completed.
    EXPECT_EQ(g_Game.m_LevelCompleted, 1);
    Settle();
    EXPECT_EQ(g_Game.m_Mode, MODE_IDLE); // not asked again
    Key(KEY_ESCAPE);
    EXPECT_EQ(g_Game.m_Mode, MODE_SM_EXIT_2);
    Settle();
    // After completion, YES on the exit question returns outcome 2, the same value the deathmatch
    // exit yields below.
    EXPECT_EQ(ClickItem(g_Game.m_WindowQuestion, 0), 2);
}

TEST_F(GameInputTest, DeathmatchExitEndsAsCompleted)
{
    StartLevel();
    g_Game.m_AISetting_Deathmatch = 1;
    Frame();
    Key(KEY_ESCAPE);
    Settle();
    ASSERT_EQ(g_Game.m_Mode, MODE_SM_EXIT);
    EXPECT_EQ(ClickItem(g_Game.m_WindowQuestion, 0), 2) << g_Game.m_Mode;
}

TEST_F(GameInputTest, ToolbarRefusalsReportTheirErrors)
{
    struct Case {
        int target;
        int key;
        const char* error;
    };
    // A target of 0 skips the click, so no server is selected. The keys are the toolbar shortcuts,
    // and each case expects its error prefixed with [ERROR] in the status window.
    const Case cases[] = {
        {0, 'f', "Please select a target. (Click a server on the map)"},
        {2, 'f', "You don't have enough CPU power to hack this server."},
        {1, 'd', "DOS not yet ready."},
        {1, 'e', "EMP not yet ready."},
        {1, 'v', "[Voiceprint Password Authentication] not present."},
        {3, 'v', "Access denied. Firewall needs to be hacked first."},
        {1, 'r', "[Retinal scan authentication] not present."},
        {1, 'k', "[Encryption Key] not present."},
        {1, 'i', "Access denied. You need to hack this server first."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        StartLevel();
        Frame();
        if (c.target != 0)
            ClickServer(c.target);
        Key(c.key);
        EXPECT_NE(StatusText().find(std::string("[ERROR] ") + c.error), std::string::npos) << StatusText();
        // A refused action opens no mode and leaves the game idle.
        EXPECT_EQ(g_Game.m_Mode, MODE_IDLE);
    }
}

TEST_F(GameInputTest, BusyAndBouncedTargetsAreRefused)
{
    StartLevel();
    Frame();
    Hack(1);
    ClickServer(1);
    g_Game.BounceAdd(1);
    Key('f');
    // A server already in the bounced link is refused as a FIREWALL target until a double-click
    // removes it.
    EXPECT_NE(StatusText().find("Please remove the server from the bounced link (double-click)"), std::string::npos);
    Key('m'); // the messages window makes the game busy
    ASSERT_EQ(g_Game.m_Mode, MODE_MESSAGES);
    Key('d');
    EXPECT_NE(StatusText().find("Please wait for the current action to complete..."), std::string::npos);
}

TEST_F(GameInputTest, ConsoleTakesTheKeysButEscapeStillClosesIt)
{
    StartLevel();
    Frame();
    Key('c');
    Settle();
    ASSERT_TRUE(g_Game.m_WindowConsole.IsOpen());
    // With the console open, these letters are taken as typing, so neither the messages mode nor
    // the objectives window opens.
    Key('p');
    Key('o');
    EXPECT_EQ(g_Game.m_Mode, MODE_IDLE);
    EXPECT_FALSE(g_Game.m_WindowObjectives.IsOpen());
    Key(KEY_ESCAPE);
    Settle();
    EXPECT_FALSE(g_Game.m_WindowConsole.IsOpen());
    EXPECT_EQ(g_Game.m_Mode, MODE_IDLE); // Escape closed the console, it opened no question
}

TEST_F(GameInputTest, WindowsToggleFromTheToolbarKeys)
{
    StartLevel();
    Frame();
    // Each key must open its window once the window has settled, and Escape must close it again.
    for (auto [key, window] :
         {std::pair{int('o'), &g_Game.m_WindowObjectives}, std::pair{int('a'), &g_Game.m_WindowAchievements},
          std::pair{int(KEY_F1), &g_Game.m_WindowHelp}}) {
        Key(key);
        Settle();
        EXPECT_TRUE(window->IsOpen()) << key;
        Key(KEY_ESCAPE);
        Settle();
        EXPECT_FALSE(window->IsOpen()) << key;
    }
}

TEST_F(GameInputTest, MapScrollStopsAtItsRange)
{
    StartLevel();
    Frame();
    const float range = g_Game.MapScrollRange();
    // The pointer at x 1279, the right edge of the 1280-wide canvas, scrolls the map. Two hundred
    // frames are enough to reach the limit.
    for (int i = 0; i < 200; ++i)
        Frame(1279, 400);
    // The check is exact, so scrolling must clamp to the range and never overshoot it.
    EXPECT_EQ(g_Game.m_MapScroll, range);
    for (int i = 0; i < 400; ++i)
        Key(KEY_LEFT);
    // Four hundred Left presses carry the map from +range all the way to -range.
    EXPECT_EQ(g_Game.m_MapScroll, -range);
    // Space selects the localhost and centres the map.
    Key(' ');
    EXPECT_EQ(g_Game.m_MapScroll, 0.0f);
    EXPECT_EQ(g_Game.m_SelectedTarget, 0);
}

TEST_F(GameInputTest, MusicVolumeKeysStayWithinRange)
{
    StartLevel();
    Frame();
    g_Settings.SetInt("sound_volume_music", 98);
    // Starting from 98, F11 ends at 100 and not 102, and the status window reports the new volume.
    Key(KEY_F11);
    EXPECT_EQ(g_Settings.GetInt("sound_volume_music"), 100);
    EXPECT_NE(StatusText().find("[MUSIC] Volume: 100"), std::string::npos);
    g_Settings.SetInt("sound_volume_music", 2);
    Key(KEY_UP);
    // Starting from 2, KEY_UP ends at 0, so the music volume's lower bound holds as well.
    EXPECT_EQ(g_Settings.GetInt("sound_volume_music"), 0);
}

} // namespace
