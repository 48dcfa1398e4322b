/*
 * Tests the engine's screen states and its background drawing. ScreenTest walks the real menu into
 * a profile's level intro, then forces m_ScreenState to mission end to check where the next click
 * leads. BackgroundTest loads three solid-colour pictures into the global engine, runs one frame
 * into a software canvas and reads pixels back. From those pixels it tells where the centred
 * picture, the side strips and the pattern land.
 */
#include "engine/kezEngineTestFixture.h"
#include "render/kezFrameTime.h"
#include "system/kezSystem.h"

#include <SDL.h>
#include <SDL_image.h>

#include <utility>

namespace {

class ScreenTest : public EngineTest {
protected:
    // Main page "Load profile", the profile's load button, then its first level.
    void StartProfileLevel()
    {
        // Score 700 is saved with the profile, so the intro test can see it reach
        // g_Game.m_Servers[0].
        g_Profiles.AddProfile("hero", "TestMod", 0);
        g_Profiles.m_Profiles[0].m_Score = 700;
        g_Profiles.SaveProfile(0);
        // Main row 2 opens the profile list, row 0 selects "hero", the button at (850, 345) opens
        // its levels, and row 0 starts the first level.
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
    // The window corner centres the 1024 x 600 frame picture: (1280 - 1024) / 2 = 128 and (800 -
    // 600) / 2 = 100.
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
    // Rows are matched with find, so characters around the briefing words still pass.
    EXPECT_NE(std::string(intro.Row(0)).find("Briefing line one"), std::string::npos);
    EXPECT_NE(std::string(intro.Row(1)).find("line two"), std::string::npos);

    // The second input, a click anywhere, starts the level and clears g_IntroShownInFull;
    // difficulty 0 is the one "hero" was added with.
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
    // Forcing mission end on the last level index makes the next click end the mod.
    g_Engine.m_ScreenState = SCREEN_MISSION_END;
    g_Game.m_CurrentLevel = g_Game.m_LevelCount - 1;
    Click(10, 10);
    ASSERT_EQ(g_Engine.m_ScreenState, SCREEN_MOD_END);
    ASSERT_NE(g_Engine.m_ModEndWindow, nullptr);
    Frame(2);
    // Frame(2) lets the mod-end screen run before Return leaves it; the window and picture are
    // then released, and the level index goes back to 0.
    Key(SDLK_RETURN);
    EXPECT_EQ(g_Engine.m_ScreenState, SCREEN_MENU);
    EXPECT_EQ(g_Engine.m_ModEndWindow, nullptr);
    EXPECT_EQ(g_Engine.m_ModEndImage, nullptr);
    EXPECT_EQ(g_Game.m_CurrentLevel, 0);
}

TEST_F(ScreenTest, OpenWorldMissionEndReturnsToTheMainPage)
{
    // Main row 1 opens the open-world name page, Return accepts the name from settings, and two
    // row-0 clicks pick a difficulty and the first world level.
    Click(kRowX, RowY(1));
    Key(SDLK_RETURN);
    Click(kRowX, RowY(0));
    Click(kRowX, RowY(0));
    ASSERT_EQ(g_Engine.m_ScreenState, SCREEN_LEVEL_INTRO);
    g_Engine.m_ScreenState = SCREEN_MISSION_END;
    // With the menu still on the open-world level page, a mission-end click leads back to the main
    // page.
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
        // The search restarts one past each hit, so every occurrence of the line in the whole log
        // is counted.
        for (size_t at = log.find(line); at != std::string::npos; at = log.find(line, at + 1))
            ++n;
        return n;
    };
    const size_t before = count();
    // Heights 599 and 601 add no line; of these three calls only 1024 x 600 writes the low-quality
    // line.
    g_Engine.SetDisplaySize(1024, 599);
    g_Engine.SetDisplaySize(1024, 601);
    EXPECT_EQ(count(), before);
    g_Engine.SetDisplaySize(1024, 600);
    EXPECT_EQ(count(), before + 1);
}

TEST_F(ScreenTest, ModEndTextShowsWhenTheModHasNoPicture)
{
    Write("kez-gamemods/TestMod/TestMod-end.txt", "The end of the test campaign\n");
    StartProfileLevel();
    g_Engine.m_ScreenState = SCREEN_MISSION_END;
    g_Game.m_CurrentLevel = g_Game.m_LevelCount - 1;
    Click(10, 10);
    ASSERT_EQ(g_Engine.m_ScreenState, SCREEN_MOD_END);
    ASSERT_NE(g_Engine.m_ModEndWindow, nullptr);
    kezTextWindow& window = *g_Engine.m_ModEndWindow;
    EXPECT_EQ(window.m_X, 128);
    EXPECT_EQ(window.m_Y, 100);
    EXPECT_EQ(window.m_TextX, 20);
    EXPECT_EQ(window.m_TextY, 60);
    // Type the whole text out.
    g_FrameTime = 0.02f;
    // One hundred renders at a g_FrameTime of 0.02 give the window two seconds of frame time to
    // type the text out; row 0 then holds the line without its newline.
    for (int i = 0; i < 100; ++i)
        window.Render();
    EXPECT_EQ(window.IsOpen(), 1);
    EXPECT_EQ(std::string(window.Row(0)), "The end of the test campaign");
}

namespace {

// The animated background alone, drawn on a software canvas from plain coloured pictures.
class BackgroundTest : public testing::Test {
protected:
    // Three distinct opaque RGBA8888 colours, so each checked pixel tells which picture drew it.
    static constexpr uint32_t kPattern = 0x0000ffff;
    static constexpr uint32_t kStrip = 0x00ff00ff;
    static constexpr uint32_t kBackdrop = 0xff0000ff;

    void SetUp() override { sysInit(); }
    void TearDown() override
    {
        // DrawBackground leaves the global engine in SCREEN_MOD_END; resetting it keeps later
        // tests from starting there.
        g_Engine.m_ScreenState = SCREEN_MENU;
        sysCloseLogs();
    }

    static void WritePicture(const char* path, int width, int height, uint32_t rgba)
    {
        // Makes kez-graphics whatever folder the path names.
        kezMakeDirs("kez-graphics");
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA8888);
        SDL_FillRect(surface, nullptr, rgba);
        IMG_SavePNG(surface, path);
        SDL_FreeSurface(surface);
    }

    // One frame of the end-of-mod state without its window: the background and nothing else.
    static void DrawBackground()
    {
        kezGameEngine& engine = g_Engine;
        WritePicture("kez-graphics/res-background-main.png", 1440, 900, kBackdrop);
        WritePicture("kez-graphics/res-background-main-leftright.png", 11, 900, kStrip);
        WritePicture("kez-graphics/kez-main-bgpattern.png", 352, 352, kPattern);
        engine.m_BackgroundImage.LoadFromFile("kez-graphics/res-background-main.png");
        engine.m_BackgroundSideImage.LoadFromFile("kez-graphics/res-background-main-leftright.png");
        engine.m_BackgroundPatternImage.LoadFromFile("kez-graphics/kez-main-bgpattern.png");
        for (kezImage* unused : {&engine.m_MouseCursorImage, &engine.m_KeyboardImage, &engine.m_SpinningLogoImage,
                                 &engine.m_SlidingBarImage, &engine.m_SlidingWorldMapImage})
            unused->LoadFromFile("kez-graphics/none.png");
        // Centres the 1440 x 900 picture: on 1920 x 1080 the corner is (240, 90), on 1280 x 800 it
        // is (-80, -50).
        engine.m_BackgroundX = (g_ScreenWidth - 1440) / 2;
        engine.m_BackgroundY = (g_ScreenHeight - 900) / 2;
        engine.m_ModEndWindow.reset();
        engine.m_ScreenState = SCREEN_MOD_END;
        engine.RunFrame(16);
    }

    kezScratchDir m_Dir;
};

} // namespace

TEST_F(BackgroundTest, TwentyTwoStripsEachSideAt1920x1080)
{
    kezSoftwareCanvas canvas(1920, 1080);
    DrawBackground();
    // 22 strips from x = -2 to 240 and from 1680 to 1922 leave no pattern beside the picture.
    EXPECT_EQ(canvas.Pixel(0, 500), kStrip);
    // Twenty-two copies of the 11-pixel strip cover 242 pixels, so they run from 240 - 242 = -2 on
    // the left and from 1680 = 240 + 1440 to 1680 + 242 = 1922 on the right.
    EXPECT_EQ(canvas.Pixel(239, 500), kStrip);
    EXPECT_EQ(canvas.Pixel(240, 500), kBackdrop);
    EXPECT_EQ(canvas.Pixel(1680, 500), kStrip);
    EXPECT_EQ(canvas.Pixel(1919, 500), kStrip);
    // Above and below the picture the pattern shows.
    EXPECT_EQ(canvas.Pixel(0, 50), kPattern);
    // The picture spans y 90 to 990, so y 50 and y 1070 fall on the pattern.
    EXPECT_EQ(canvas.Pixel(960, 1070), kPattern);
}

TEST_F(BackgroundTest, PictureOverhangsA1280x800SurfaceWithoutStrips)
{
    kezSoftwareCanvas canvas(1280, 800);
    DrawBackground();
    // The picture at (-80, -50) reaches x 1360 and y 850, past every corner of the surface, so all
    // four corners are backdrop.
    for (const auto& [x, y] : {std::pair{0, 0}, {1279, 0}, {0, 799}, {1279, 799}})
        EXPECT_EQ(canvas.Pixel(x, y), kBackdrop) << x << "," << y;
}
