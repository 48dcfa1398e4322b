// A level played through the real program: the menu starts it, the engine runs the game frames, and the
// answers to the game's questions leave it as a player would.
#include "engine/kezEngineTestFixture.h"
#include "game/kezGameModes.h"
#include "support/kezTestSupport.h"

namespace {

class SessionTest : public EngineTest {
protected:
    // The first level gets a hidden server to hack, so that it is not completed at once.
    void WriteFixtures() override
    {
        EngineTest::WriteFixtures();
        const std::string folder = "kez-gamemods/TestMod/level-0/";
        Write(folder + "serverlist", "2\nlocalhost\ntarget.example.net\n");
        Write(folder + "target.example.net/info",
              "1700 800\n0\n0\n0\n10\n3\n2\n0\n0\n0\n0\n0 0\nN/A\n0 0\nN/A\n0 0\nN/A\n");
        Write(folder + "objectives", "1\n2 target.example.net\nHack it\nBreak in\n");
    }

    // A profile's first level, past its briefing.
    void EnterGame()
    {
        g_Profiles.AddProfile("hero", "TestMod", 0);
        g_Profiles.SaveProfile(0);
        Click(kRowX, RowY(2));
        Click(kRowX, RowY(0));
        Click(850, 345);
        Click(kRowX, RowY(0));
        ASSERT_EQ(g_Engine.m_ScreenState, SCREEN_LEVEL_INTRO);
        Key(SDLK_RETURN);
        Key(SDLK_RETURN);
        ASSERT_EQ(g_Engine.m_ScreenState, SCREEN_GAME);
    }
    // Runs frames until the window has finished opening; the windows animate with the frame time, so
    // the frames are given a few milliseconds each.
    void WaitOpen(const kezTextWindow& window)
    {
        for (int i = 0; i < 1000 && !window.IsOpen(); ++i) {
            SDL_Delay(3);
            Frame();
        }
        ASSERT_TRUE(window.IsOpen());
    }
    void ClickItem(const kezTextWindow& window, int item)
    {
        const int x = window.m_X + window.m_ItemX[item] + 10;
        const int y = window.m_Y + window.m_ItemY[item] + 10;
        Move(x, y);
        Click(x, y);
    }
};

TEST_F(SessionTest, FirstGameFrameSelectsTheLocalhost)
{
    EnterGame();
    Frame(2);
    EXPECT_EQ(g_Game.m_SelectedTarget, 0);
    EXPECT_EQ(g_Game.m_Mode, MODE_IDLE);
    EXPECT_NE(kezReadLog().find("m_WindowHelp("), std::string::npos);
}

TEST_F(SessionTest, EscapeAndYesQuitToTheMenu)
{
    EnterGame();
    Key(SDLK_ESCAPE);
    ASSERT_EQ(g_Game.m_Mode, MODE_SM_EXIT);
    WaitOpen(g_Game.m_WindowQuestion);
    ClickItem(g_Game.m_WindowQuestion, 0);
    EXPECT_EQ(g_Engine.m_ScreenState, SCREEN_MENU);
    EXPECT_EQ(Page(), -1);
    EXPECT_EQ(g_Game.m_CurrentLevel, 0);
    EXPECT_NE(kezReadLog().find("(kezGameEngine-Game)kezGame::UpdateGame() - quitting to menu"), std::string::npos);
}

TEST_F(SessionTest, TracedToTheEndTheNoticeReturnsToTheMenu)
{
    EnterGame();
    g_Game.m_Servers[0].m_TraceLevel = 100.0f;
    Frame();
    ASSERT_EQ(g_Game.m_Mode, MODE_SM_CONFIRM_FAILED);
    WaitOpen(g_Game.m_WindowNotice);
    ClickItem(g_Game.m_WindowNotice, 0);
    EXPECT_EQ(g_Engine.m_ScreenState, SCREEN_MENU);
}

TEST_F(SessionTest, CompletedLevelOpensTheMissionEnd)
{
    EnterGame();
    g_Game.m_AdvanceRequest = 2;
    Frame();
    EXPECT_EQ(g_Engine.m_ScreenState, SCREEN_MISSION_END);
    EXPECT_EQ(g_Profiles.Current().m_Level, 1);
}

} // namespace
