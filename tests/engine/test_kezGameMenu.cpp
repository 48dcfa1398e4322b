/*
 * Drives the main menu through real pointer, key and text events and checks pages, globals and the
 * files saved to sys-kez-appdata. Each MenuTest starts from the EngineTest main page with one mod,
 * an open world and the settings fixture. The tests cover row hit areas, the new-profile flow and
 * its name rules, the profile limit, options sliders and toggles, the profile level list with its
 * scrolling and deletion, the open-world flow and exit. BadSettingsMenuTest swaps in a settings
 * file with out-of-range values.
 */
#include "engine/kezEngineTestFixture.h"
#include "engine/kezGameMenu.h"
#include "system/kezKeys.h"

#include <SDL.h>

namespace {

class MenuTest : public EngineTest {};

} // namespace

TEST_F(MenuTest, MainPageHitAreaOn1280x800)
{
    const kezGameMenu& menu = g_Engine.m_Menu;
    EXPECT_EQ(menu.m_BackgroundX, -80);
    EXPECT_EQ(menu.m_BackgroundY, -50);
    // Row 0 is hit for x 461 to 759 and y 297 to 326; each next row is 30 pixels lower, so y 327
    // is row 1 and y 492 is row 6, and -1 means no row.
    struct Case {
        int x, y, row;
    } cases[] = {{461, 297, 0},  {759, 326, 0}, {460, 300, -1}, {760, 300, -1},
                 {600, 296, -1}, {600, 327, 1}, {600, 492, 6}};
    for (const Case& c : cases)
        EXPECT_EQ(menu.RowAt(c.x, c.y), c.row) << c.x << "," << c.y;

    // The highlight follows the pointer and the row change cross-fades.
    Move(kRowX, RowY(2));
    // The old row fades out at -2 while the new highlight fades in at +2, so the change is a
    // cross-fade at equal and opposite rates.
    Move(kRowX, RowY(3));
    EXPECT_EQ(menu.m_Selected, 3);
    EXPECT_EQ(menu.m_FadingRow, 2);
    EXPECT_FLOAT_EQ(menu.m_FadeImage.m_AlphaSpeed, -2.0f);
    EXPECT_FLOAT_EQ(menu.m_HighlightImage.m_AlphaSpeed, 2.0f);

    // A click just above row 0 hits nothing.
    Click(kRowX, 296);
    EXPECT_EQ(Page(), MENU_MAIN);
}

TEST_F(MenuTest, NewProfileFlowStartsTheLevelIntro)
{
    // Main row 0 opens the mod list, its row 0 picks TestMod, and difficulty row 2 opens the name
    // page with g_Difficulty at 2 and the default name.
    Click(kRowX, RowY(0));
    ASSERT_EQ(Page(), MENU_MODS);
    Click(kRowX, RowY(0));
    ASSERT_EQ(Page(), MENU_NEW_PROFILE_DIFFICULTY);
    EXPECT_STREQ(g_NewProfileMod, "TestMod");
    Click(kRowX, RowY(2));
    ASSERT_EQ(Page(), MENU_NEW_PROFILE_NAME);
    EXPECT_FLOAT_EQ(g_Difficulty, 2.0f);
    EXPECT_STREQ(g_NewProfileName, "kezPlayer");

    // Editing: Backspace on an empty name does nothing, "!" is ignored, the 13th letter is dropped.
    for (int i = 0; i < 10; ++i)
        Key(SDLK_BACKSPACE);
    // Nine backspaces clear "kezPlayer" and the tenth lands on an empty name; Return on an empty
    // name stays on the page.
    EXPECT_STREQ(g_NewProfileName, "");
    Key(SDLK_RETURN);
    EXPECT_EQ(Page(), MENU_NEW_PROFILE_NAME);
    Type("abcdefghijklm!");
    // Twelve letters are kept, so "m" is dropped and "!" is ignored; seven backspaces then leave
    // "abcde".
    EXPECT_STREQ(g_NewProfileName, "abcdefghijkl");
    for (int i = 0; i < 7; ++i)
        Key(SDLK_BACKSPACE);
    EXPECT_STREQ(g_NewProfileName, "abcde");

    Key(SDLK_RETURN);
    EXPECT_EQ(g_Engine.m_ScreenState, SCREEN_LEVEL_INTRO);
    EXPECT_EQ(Page(), MENU_MAIN);
    // Return writes the profile list and the profile file and starts the first level of TestMod,
    // and the menu goes back to its main page.
    EXPECT_EQ(Data("profiles"), "1\nabcde\n");
    EXPECT_EQ(Data("abcde.profile"), "TestMod\n0\n0\n0\n2\n");
    EXPECT_STREQ(g_Game.m_ModName, "TestMod");
    EXPECT_EQ(g_Game.m_CurrentLevel, 0);
}

TEST_F(MenuTest, UsedNicknameIsRefused)
{
    g_Profiles.AddProfile("taken", "TestMod", 0);
    Click(kRowX, RowY(0));
    Click(kRowX, RowY(0));
    Click(kRowX, RowY(0));
    ASSERT_EQ(Page(), MENU_NEW_PROFILE_NAME);
    for (int i = 0; i < 9; ++i)
        Key(SDLK_BACKSPACE);
    // "TAKEN" is refused although the stored name is "taken", so the check ignores letter case.
    Type("TAKEN");
    Key(SDLK_RETURN);
    EXPECT_EQ(Page(), MENU_NEW_PROFILE_NAME);
    EXPECT_EQ(g_Profiles.m_ProfileCount, 1);
    // Escape from the name page goes straight back to the main page.
    Key(SDLK_ESCAPE);
    EXPECT_EQ(Page(), MENU_MAIN);
}

TEST_F(MenuTest, SixProfilesBlockANewGameFiveDoNot)
{
    for (const char* name : {"p1", "p2", "p3", "p4", "p5"})
        g_Profiles.AddProfile(name, "TestMod", 0);
    Click(kRowX, RowY(0));
    EXPECT_EQ(Page(), MENU_MODS);
    Key(SDLK_ESCAPE);
    ASSERT_EQ(Page(), MENU_MAIN);
    g_Profiles.AddProfile("p6", "TestMod", 0);
    // With six profiles, main row 0 leaves the menu on the main page and adds nothing.
    Click(kRowX, RowY(0));
    EXPECT_EQ(Page(), MENU_MAIN);
    EXPECT_EQ(g_Profiles.m_ProfileCount, 6);
}

TEST_F(MenuTest, OptionsSlidersAndTogglesAreSaved)
{
    // Row 3 opens the options window at (410, 245); slider 5 is the music knob, at 120 for the
    // saved volume 60.
    Click(kRowX, RowY(3));
    ASSERT_EQ(Page(), MENU_OPTIONS);
    const kezTextWindow& window = g_Engine.m_Menu.m_OptionsWindow;
    ASSERT_EQ(window.m_X, 410);
    ASSERT_EQ(window.m_Y, 245);
    EXPECT_EQ(window.m_SliderPos[5], 120);

    // Drag the music knob one pixel at a time: 121 still saves 60.
    kezFrameLoopHarness::PushMouseMove(605, 370);
    // The pointer move and the button press are queued before one frame, so the press lands on the
    // knob at x 605.
    kezFrameLoopHarness::PushButton(true);
    Frame();
    Move(606, 370);
    EXPECT_EQ(window.m_SliderPos[5], 121);
    // Settings are written during the drag, before the button is released; the knob has to move on
    // to 608 before the saved value steps to 61.
    EXPECT_NE(Data("settings.ini").find("sound_volume_music 60\n"), std::string::npos);
    Move(608, 370);
    EXPECT_NE(Data("settings.ini").find("sound_volume_music 61\n"), std::string::npos);
    kezFrameLoopHarness::PushButton(false);
    Frame();

    // Full-screen on, autosubmit on; leaving with "Return" saves them.
    Click(500, 305);
    // (500, 305) and (500, 455) flip toggles 0 and 8; hovering (500, 492) lights Return, and
    // clicking it leaves the page and saves, while the untouched fx volume stays 50.
    Click(500, 455);
    EXPECT_EQ(window.m_ToggleState[0], 1);
    EXPECT_EQ(window.m_ToggleState[8], 1);
    Move(500, 492);
    EXPECT_EQ(g_ReturnHovered, 1);
    Click(500, 492);
    EXPECT_EQ(Page(), MENU_MAIN);
    const std::string settings = Data("settings.ini");
    EXPECT_NE(settings.find("video_fullscreen 1\n"), std::string::npos);
    EXPECT_NE(settings.find("game_autosubmit 1\n"), std::string::npos);
    EXPECT_NE(settings.find("sound_volume_fx 50\n"), std::string::npos);
}

TEST_F(MenuTest, ProfileLevelListScrollsToTheHighestLevel)
{
    g_Profiles.AddProfile("runner", "TestMod", 1);
    // Level and max level 9 put the profile on the last of ten levels; the difficulty 1 it was
    // added with shows as g_Difficulty 1.0 on the level page.
    g_Profiles.m_Profiles[0].m_MaxLevel = 9;
    g_Profiles.m_Profiles[0].m_Level = 9;
    g_Profiles.SaveProfile(0);

    Click(kRowX, RowY(2));
    ASSERT_EQ(Page(), MENU_PROFILES);
    Click(kRowX, RowY(0));
    EXPECT_EQ(g_Engine.m_Menu.m_Selected, 0);
    Click(850, 345);
    ASSERT_EQ(Page(), MENU_PROFILE_LEVELS);
    EXPECT_FLOAT_EQ(g_Difficulty, 1.0f);
    EXPECT_EQ(g_Engine.m_Menu.RowCount(), 7);

    // Each move from row 5 to row 6 scrolls the list one level, stopping at 3; moving up to row 0
    // scrolls back one, to 2.
    for (int expected = 1; expected <= 4; ++expected) {
        Move(kRowX, RowY(5));
        Move(kRowX, RowY(6));
        EXPECT_EQ(g_LevelListScroll, expected < 3 ? expected : 3);
    }
    Move(kRowX, RowY(0));
    EXPECT_EQ(g_LevelListScroll, 2);

    // Row 1 is level 3: the intro of that level follows.
    Click(kRowX, RowY(1));
    // With scroll 2, row 1 is level 2 + 1 = 3, which becomes both the game's level and the
    // profile's level.
    EXPECT_EQ(g_Engine.m_ScreenState, SCREEN_LEVEL_INTRO);
    EXPECT_EQ(g_Game.m_CurrentLevel, 3);
    EXPECT_EQ(g_Profiles.Current().m_Level, 3);
}

TEST_F(MenuTest, ProfileListDeletesByButtonAndBackspace)
{
    for (const char* name : {"one", "two", "three"})
        g_Profiles.AddProfile(name, "TestMod", 0);
    Click(kRowX, RowY(2));
    // Profile row 1 is "two"; the button at (850, 465) deletes it and its file, and "three" moves
    // up to index 1.
    Click(kRowX, RowY(1));
    Click(850, 465);
    ASSERT_EQ(g_Profiles.m_ProfileCount, 2);
    EXPECT_STREQ(g_Profiles.m_Profiles[1].m_Name, "three");
    EXPECT_FALSE(kezFileExists("sys-kez-appdata/two.profile"));
    // Backspace deletes the row still selected, now "three", and rewrites the profile list.
    Key(SDLK_BACKSPACE);
    EXPECT_EQ(g_Profiles.m_ProfileCount, 1);
    EXPECT_EQ(Data("profiles"), "1\none\n");
    // Row 1 is now the return row.
    Click(kRowX, RowY(1));
    EXPECT_EQ(Page(), MENU_MAIN);
}

TEST_F(MenuTest, OpenWorldFlowAndEscapeFromItsDifficulty)
{
    // Main row 1 opens the open-world name page, filled from game_ow_name, and sets
    // g_Game.m_OpenWorld.
    Click(kRowX, RowY(1));
    ASSERT_EQ(Page(), MENU_OPENWORLD_NAME);
    EXPECT_STREQ(g_OpenWorldName, "owplayer");
    EXPECT_EQ(g_Game.m_OpenWorld, 1);
    Key(SDLK_RETURN);
    ASSERT_EQ(Page(), MENU_OPENWORLD_DIFFICULTY);
    // Escape on the open-world difficulty page goes to the mod list, not back to the name page.
    Key(SDLK_ESCAPE);
    EXPECT_EQ(Page(), MENU_MODS);
    Key(SDLK_ESCAPE);

    Click(kRowX, RowY(1));
    // "z" is appended to the loaded name, and Return saves "owplayerz" to settings before the
    // difficulty page opens.
    Type("z");
    Key(SDLK_RETURN);
    EXPECT_NE(Data("settings.ini").find("game_ow_name owplayerz\n"), std::string::npos);
    Click(kRowX, RowY(0));
    ASSERT_EQ(Page(), MENU_OPENWORLD_LEVELS);
    // Row 0 sets difficulty 0; on the level page row 1 is ow-b, level index 1.
    EXPECT_FLOAT_EQ(g_Difficulty, 0.0f);
    Click(kRowX, RowY(1));
    EXPECT_EQ(g_Engine.m_ScreenState, SCREEN_LEVEL_INTRO);
    EXPECT_EQ(g_Game.m_CurrentLevel, 1);
}

TEST_F(MenuTest, ExitQuitsTheLoop)
{
    // Row 6 is the last main-page row; clicking it sets g_Quit.
    Click(kRowX, RowY(6));
    EXPECT_EQ(g_Quit, 1);
}

namespace {

// A hand-edited settings file: volumes out of range, no open-world nickname.
class BadSettingsMenuTest : public EngineTest {
protected:
    void WriteFixtures() override
    {
        EngineTest::WriteFixtures();
        // Calls the base first, then overwrites settings.ini alone.
        kezWriteFile("sys-kez-appdata/settings.ini",
                     "video_fullscreen 0\nsound_volume_music 2000000000\nsound_volume_fx -7\ninput_softtouch 1\n"
                     "game_autosubmit 0\ngame_openworld_state ynnnnnnnn\n");
    }
};

} // namespace

TEST_F(BadSettingsMenuTest, KnobsStayOnTheirTracksAndAMissingNicknameStartsEmpty)
{
    const kezTextWindow& window = g_Engine.m_Menu.m_OptionsWindow;
    // Music 2000000000 is held to the top of its track, 200, and fx -7 to the bottom, 0, in both
    // the knob and the stored value.
    EXPECT_EQ(window.m_SliderPos[5], 200);
    EXPECT_EQ(window.m_SliderPos[7], 0);
    EXPECT_EQ(g_MusicSliderValue, 200);
    EXPECT_EQ(g_FxSliderValue, 0);

    Click(kRowX, RowY(1));
    ASSERT_EQ(Page(), MENU_OPENWORLD_NAME);
    // Without game_ow_name the name starts empty, and Return on an empty name stays on the page.
    EXPECT_STREQ(g_OpenWorldName, "");
    Key(SDLK_RETURN);
    EXPECT_EQ(Page(), MENU_OPENWORLD_NAME);
}
