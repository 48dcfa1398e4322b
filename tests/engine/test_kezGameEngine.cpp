#include "engine/kezEngineTestFixture.h"
#include "system/kezSystem.h"

#include <SDL.h>

namespace {

class ScreenTest : public EngineTest {
protected:
    // Main page "Load profile", the profile's load button, then its first level.
    void StartProfileLevel()
    {
        g_Profiles.AddProfile("hero", "TestMod", 0);
        g_Profiles.m_Profiles[0].m_Score = 700;
        g_Profiles.SaveProfile(0);
        Click(kRowX, RowY(2));
        Click(kRowX, RowY(0));
        Click(850, 345);
        Click(kRowX, RowY(0));
        ASSERT_EQ(g_Engine.m_ScreenState, SCREEN_LEVEL_INTRO);
    }
};

} // namespace

TEST_F(ScreenTest, IntroNeedsTwoClicksAndShowsTheBriefingInFull)
{
    StartProfileLevel();
    EXPECT_EQ(g_Game.m_Servers[0].m_Score, 700);
    const kezTextWindow& intro = g_Game.m_WindowLevelIntro;
    EXPECT_EQ(intro.m_X, 128);
    EXPECT_EQ(intro.m_Y, 100);
    EXPECT_EQ(intro.m_ItemX[0], 20);
    EXPECT_EQ(intro.m_ItemY[0], 65);
    EXPECT_EQ(intro.m_TextX, 330);
    EXPECT_EQ(intro.m_TextY, 60);

    // While typing, a key completes the text and does not start the level.
    Key(SDLK_RETURN);
    EXPECT_EQ(g_Engine.m_ScreenState, SCREEN_LEVEL_INTRO);
    EXPECT_EQ(g_IntroShownInFull, 1);
    EXPECT_STREQ(intro.m_PendingText, "");
    EXPECT_NE(std::string(intro.Row(0)).find("Briefing line one"), std::string::npos);
    EXPECT_NE(std::string(intro.Row(1)).find("line two"), std::string::npos);

    Click(10, 10);
    EXPECT_EQ(g_Engine.m_ScreenState, SCREEN_GAME);
    EXPECT_EQ(g_IntroShownInFull, 0);
    EXPECT_EQ(g_Profiles.Current().m_Difficulty, 0);
    Frame(3);
    EXPECT_EQ(g_Engine.m_ScreenState, SCREEN_GAME);
}

TEST_F(ScreenTest, LastLevelEndsTheModAndAClickReturnsToTheMenu)
{
    StartProfileLevel();
    g_Engine.m_ScreenState = SCREEN_MISSION_END;
    g_Game.m_CurrentLevel = g_Game.m_LevelCount - 1;
    Click(10, 10);
    ASSERT_EQ(g_Engine.m_ScreenState, SCREEN_MOD_END);
    ASSERT_NE(g_Engine.m_ModEndWindow, nullptr);
    Frame(2);
    Key(SDLK_RETURN);
    EXPECT_EQ(g_Engine.m_ScreenState, SCREEN_MENU);
    EXPECT_EQ(g_Engine.m_ModEndWindow, nullptr);
    EXPECT_EQ(g_Engine.m_ModEndImage, nullptr);
    EXPECT_EQ(g_Game.m_CurrentLevel, 0);
}

TEST_F(ScreenTest, OpenWorldMissionEndReturnsToTheMainPage)
{
    Click(kRowX, RowY(1));
    Key(SDLK_RETURN);
    Click(kRowX, RowY(0));
    Click(kRowX, RowY(0));
    ASSERT_EQ(g_Engine.m_ScreenState, SCREEN_LEVEL_INTRO);
    g_Engine.m_ScreenState = SCREEN_MISSION_END;
    g_Engine.m_Menu.m_Page = MENU_OPENWORLD_LEVELS;
    Click(10, 10);
    EXPECT_EQ(g_Engine.m_ScreenState, SCREEN_MENU);
    EXPECT_EQ(g_Engine.m_Menu.m_Page, MENU_MAIN);
}

TEST_F(ScreenTest, LayoutCornerAndLowQualityLine)
{
    EXPECT_EQ(g_Engine.m_BackgroundX, -80);
    EXPECT_EQ(g_Engine.m_BackgroundY, -50);
    const char* line = "(kezGameEngine)kezGameEngine::SetDisplaySize() - switching to low quality graphics";
    const auto count = [&] {
        const std::string log = kezReadFile("sys-kez-appdata/Kestrune.log");
        size_t n = 0;
        for (size_t at = log.find(line); at != std::string::npos; at = log.find(line, at + 1))
            ++n;
        return n;
    };
    const size_t before = count();
    g_Engine.SetDisplaySize(1024, 599);
    g_Engine.SetDisplaySize(1024, 601);
    EXPECT_EQ(count(), before);
    g_Engine.SetDisplaySize(1024, 600);
    EXPECT_EQ(count(), before + 1);
}
