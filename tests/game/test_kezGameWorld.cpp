// The level's clock: tracing and its countdown, the questions that end a level, the bounced link, pause.
#include "game/kezGameModes.h"
#include "kezGameTestFixture.h"

namespace {

// Adds two helpers to the fixture: one selects a server through the map as a player would, the
// other grants access without playing out an attack.
class GameWorldTest : public GameTest {
protected:
    // Selects server i by clicking it on the map.
    void Select(int32_t i)
    {
        // A plain frame runs first, then a frame with the pointer on the server's screen position,
        // so the pointer already rests there when the click lands; the assertion stops the test if
        // the click picked another server.
        Frame();
        const kezServer& server = Server(i);
        Frame(server.GetScreenX(), server.GetScreenY());
        Click(server.GetScreenX(), server.GetScreenY());
        ASSERT_EQ(g_Game.m_SelectedTarget, i);
    }
    // Gives the player access to server i as a firewall attack would.
    static void Hack(int32_t i)
    {
        // The localhost learns the server's current access code, so a later ChangeAccessCode on
        // that server makes this copy stale.
        Server(0).m_KnownAccessCode[i] = Server(i).m_AccessCode;
        Server(i).m_AccessTimer = 360.0f;
    }
};

TEST_F(GameWorldTest, FirstFrameSelectsTheLocalhostAndNothingIsTraced)
{
    StartLevel();
    Frames(60);
    EXPECT_EQ(g_Game.m_SelectedTarget, 0);
    EXPECT_EQ(Server(0).m_TraceLevel, 0.0f);
}

TEST_F(GameWorldTest, TracingRisesByDifficultyOnceTheDelayHasRunOut)
{
    // Each difficulty starts a fresh level, so no trace carries over; 60 frames at this step must
    // give 3 % at difficulty 0, 4.5 % at 1 and 6 % at 2, within 0.05.
    for (const float difficulty : {0.0f, 1.0f, 2.0f}) {
        SCOPED_TRACE(difficulty);
        g_Difficulty = difficulty;
        StartLevel();
        Select(1);
        g_Game.m_TraceDelay = 0.0f;
        for (int i = 0; i < 60; ++i)
            Frame(640, 400, 0, 0, 50.0f);
        EXPECT_NEAR(Server(0).m_TraceLevel, 3.0f * (1.0f + 0.5f * difficulty), 0.05f);
    }
}

TEST_F(GameWorldTest, CountdownAnnouncesTheLastTenSeconds)
{
    StartLevel();
    Select(1);
    // The delay starts just above 15 seconds with 16 as the last announced second; frames run
    // until it reaches zero, capped at 200 in case it never does.
    g_Game.m_TraceDelay = 15.5f;
    g_Game.m_CountdownSecond = 16;
    s_Sounds.clear();
    for (int i = 0; i < 200 && g_Game.m_TraceDelay > 0.0f; ++i)
        Frame(640, 400, 0, 0, 100.0f);
    for (int second = 0; second <= 10; ++second)
        EXPECT_EQ(CountSound("kez-audio/countdown/" + std::to_string(second) + ".wav"), 1) << second;
    for (int second = 11; second <= 16; ++second)
        EXPECT_EQ(CountSound("kez-audio/countdown/" + std::to_string(second) + ".wav"), 0) << second;
}

TEST_F(GameWorldTest, FullyTracedOnHardLosesTheGameAndItsPoints)
{
    g_Difficulty = 2.0f;
    StartLevel();
    Select(1);
    // With 3000 points and a 5000-point loss, the score is expected to end at 0, not -2000.
    Server(0).m_Score = 3000;
    Server(0).m_TraceLevel = 99.5f;
    g_Game.m_TraceDelay = 0.0f;
    Frame(640, 400, 0, 0, 500.0f);
    // Half a percent short, one long frame overshoots, yet the level is expected to stop exactly
    // at 100.
    EXPECT_EQ(Server(0).m_TraceLevel, 100.0f);
    EXPECT_EQ(g_Game.m_Mode, MODE_SM_CONFIRM_FAILED);
    EXPECT_EQ(Server(0).m_Score, 0);
    EXPECT_NE(StatusText().find("You have lost 5000 score points."), std::string::npos);

    // OK on the notice returns to the menu.
    Settle();
    EXPECT_EQ(ClickItem(g_Game.m_WindowNotice, 0), 1);
    EXPECT_NE(kezReadLog().find("kezGame::UpdateGame() - player integrity = 0. quitting to menu"), std::string::npos);
}

// Hacking server 2 meets the objective in the same frame that the localhost's integrity hits 0;
// the completed question is expected to win.
TEST_F(GameWorldTest, CompletedAndDestroyedInOneFrameAsksTheCompletedQuestion)
{
    StartLevel();
    Frame();
    Hack(2);
    Server(0).m_Integrity = 0;
    Frame();
    EXPECT_EQ(g_Game.m_Mode, MODE_COMPLETED);
}

TEST_F(GameWorldTest, FailedQuestionIsAskedOnce)
{
    // Objective type 1 with value 1 is a one-second time limit, so 60 frames run it out.
    StartLevel("level-a", DefaultServers(), std::string("2\n1 1\nBe quick\nOne second\n") + (kDefaultObjectives + 2));
    Server(0).m_Score = 9000;
    Frames(60);
    ASSERT_EQ(g_Game.m_Mode, MODE_FAILED);
    EXPECT_EQ(Server(0).m_Score, 4000);
    Settle();
    // Answering NO keeps playing; the next 60 frames must neither ask again nor take another 5000
    // points.
    ClickItem(g_Game.m_WindowQuestion, 2); // NO: play on
    EXPECT_EQ(g_Game.m_Mode, MODE_IDLE);
    Frames(60);
    EXPECT_EQ(g_Game.m_Mode, MODE_IDLE);
    EXPECT_EQ(Server(0).m_Score, 4000);
}

TEST_F(GameWorldTest, BounceAddAndRemoveMoveCpuAndTraceDelay)
{
    StartLevel();
    Frame();
    Hack(1);
    g_Game.BounceAdd(1);
    // The localhost's 2 CPU plus the bounced relay's 3; BounceFind gives the server's place in the
    // link.
    EXPECT_EQ(g_Game.GetCPUPower(), 2 + 3);
    EXPECT_EQ(g_Game.BounceFind(1), 0);
    g_Game.m_TraceDelay = 12.0f;
    g_Game.BounceRemove(1);
    // Removing a server clears any running trace delay and empties the link.
    EXPECT_EQ(g_Game.m_TraceDelay, 0.0f);
    EXPECT_EQ(g_Game.m_BounceCount, 0);
    // A second removal of the same server only logs an error.
    g_Game.BounceRemove(1);
    EXPECT_NE(kezReadLog().find("[ERROR] Trying to remove a server that is not in the bouncelink?"), std::string::npos);
}

TEST_F(GameWorldTest, DoubleClickBouncesOnlyThroughHackedLiveServers)
{
    struct Case {
        bool hacked;
        int integrity;
        int bounced;
        const char* error;
    };
    // Bouncing needs both held access and integrity above 0; each refusal has its own status text.
    const Case cases[] = {
        {true, 10, 1, nullptr},
        {false, 10, 0, "Unable to bounce through [relay.example.net]"},
        {true, 0, 0, "Unable to bounce through [relay.example.net] (Integrity = 0)."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bounced);
        StartLevel();
        Frame();
        if (c.hacked)
            Hack(1);
        // Arming the double click directly stands for the player's double click, which the next
        // frame acts on.
        Server(1).m_DoubleClickArmed = 1;
        Server(1).m_Integrity = c.integrity;
        Frame();
        EXPECT_EQ(g_Game.m_BounceCount, c.bounced);
        if (c.error) {
            EXPECT_NE(StatusText().find(c.error), std::string::npos) << StatusText();
        }
    }
}

TEST_F(GameWorldTest, ExpiredAccessDropsAServerFromTheLink)
{
    StartLevel();
    Frame();
    Hack(1);
    g_Game.BounceAdd(1);
    // The new code no longer matches the localhost's copy, so the next frame drops the server from
    // the link.
    Server(1).ChangeAccessCode();
    Frame();
    EXPECT_EQ(g_Game.m_BounceCount, 0);
}

TEST_F(GameWorldTest, PauseFreezesTraceTimersAndTheClock)
{
    StartLevel();
    Select(1);
    g_Game.m_TraceDelay = 0.0f;
    Frames(10);
    Key('p');
    ASSERT_EQ(g_Game.m_Mode, MODE_PAUSED);
    const float trace = Server(0).m_TraceLevel;
    const float played = g_Game.m_PlayTime;
    // Server 3's hostility countdown is checked alongside the trace and the play clock, and all
    // three must stay exactly equal over 90 paused frames.
    const float hostile = Server(3).m_HostileCountDown;
    Frames(90);
    EXPECT_EQ(Server(0).m_TraceLevel, trace);
    EXPECT_EQ(g_Game.m_PlayTime, played);
    EXPECT_EQ(Server(3).m_HostileCountDown, hostile);
    Key('p');
    EXPECT_EQ(g_Game.m_Mode, MODE_IDLE);
    Frames(10);
    // Once unpaused, tracing resumes from the value it was frozen at.
    EXPECT_GT(Server(0).m_TraceLevel, trace);
}

TEST_F(GameWorldTest, LowIntegrityIsWarnedOncePerNewLow)
{
    StartLevel();
    Server(0).m_Integrity = 3;
    Frame();
    // Two frames at the same low must give one warning and one click, not one per frame.
    Frame();
    EXPECT_EQ(g_Game.m_LowestIntegrity, 3);
    EXPECT_EQ(CountSound("kez-audio/kez-soundfx-click.wav"), 1);
    EXPECT_NE(StatusText().find("[WARNING] Your integrity level is low (3)"), std::string::npos);
}

TEST_F(GameWorldTest, AdvanceRequestCompletesTheLevelAndSavesTheProfile)
{
    g_Profiles.AddProfile("tester", "GameTest", 0);
    StartLevel();
    Frame();
    Server(0).m_Score = 1234;
    g_Game.m_AdvanceRequest = 2;
    EXPECT_EQ(Frame(), 2);
    // The mod has a single level, so finishing it completes the mod.
    EXPECT_EQ(g_ModCompleted, 1); // the mod's only level
    EXPECT_EQ(g_Profiles.Current().m_Score, 1234);
    // The score must reach both the loaded profile and its file on disk.
    EXPECT_NE(kezReadFile("sys-kez-appdata/tester.profile").find("1234"), std::string::npos);
}

} // namespace
