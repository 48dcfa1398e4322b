/*
 * Runs the real start-up and frame loop headless and checks what each frame passes on. Pushed SDL
 * events should become per-frame keys and clicks, a quit request should end the loop, and the
 * settings file should set the window mode. The touch keyboard, turning clicks into keys, is
 * tested directly on the engine, and frame pacing is tested both as a formula and by timing the
 * loop.
 */
#include "engine/kezGameEngine.h"
#include "persist/kezGameSettings.h"
#include "support/kezFrameLoopHarness.h"
#include "system/kezKeys.h"
#include "system/kezSystem.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class MainLoopTest : public testing::Test {
protected:
    // Settings are reset before start-up so a value left by an earlier test cannot change which
    // settings file gets written or what window mode starts.
    void SetUp() override
    {
        g_Settings.Reset();
        ASSERT_TRUE(m_Loop.Start());
    }
    // Runs one frame with whatever was pushed and returns what reached the engine.
    kezFrameEvents Frame()
    {
        m_Loop.RunFrames(1);
        return sysLastFrameEvents();
    }

    // Declared before m_Loop, so the scratch folder exists before start-up runs in it and is
    // removed only after the loop has shut down.
    kezScratchDir m_Dir;
    kezFrameLoopHarness m_Loop;
};

} // namespace

TEST_F(MainLoopTest, FirstStartLogsAndCreatesDefaultSettings)
{
    const std::string log = kezReadFile("sys-kez-appdata/Kestrune.log");
    // rfind from position 0 tests that the log starts with this line, so the old log was not kept.
    EXPECT_EQ(log.rfind("(kezSystem) sysInit() - system init\n", 0), 0u);
    EXPECT_NE(log.find("(sys_main): Starting Kestrune - morvail.4.kez.5.001-"), std::string::npos);
    EXPECT_EQ(kezReadFile("sys-kez-appdata/settings.ini"),
              "video_fullscreen 1\nvideo_windowed_width 1024\nvideo_windowed_height 600\nsound_volume_music 60\n"
              "sound_volume_fx 50\ninput_softtouch 1\ngame_autosubmit 0\ngame_ow_name kezPlayer\n"
              "game_openworld_state nnnnnnnnn\n");
    // The default is full-screen at the desktop size.
    SDL_DisplayMode desktop;
    ASSERT_EQ(SDL_GetCurrentDisplayMode(0, &desktop), 0);
    EXPECT_EQ(g_Fullscreen, 1);
    // Full-screen takes the desktop's size, not the windowed width and height written to the
    // settings.
    EXPECT_EQ(g_ScreenWidth, desktop.w);
    EXPECT_EQ(g_ScreenHeight, desktop.h);
    EXPECT_NE(g_Renderer, nullptr);
}

TEST_F(MainLoopTest, TypedCharactersAreFilteredAndTheLastOneWins)
{
    kezFrameLoopHarness::PushText("A");
    EXPECT_EQ(Frame().m_Key, 'a');
    kezFrameLoopHarness::PushText("!");
    EXPECT_EQ(Frame().m_Key, 0);
    kezFrameLoopHarness::PushText("/");
    EXPECT_EQ(Frame().m_Key, 0);
    kezFrameLoopHarness::PushText("x");
    kezFrameLoopHarness::PushText("y");
    // Two texts in one frame: the second overwrites the first.
    EXPECT_EQ(Frame().m_Key, 'y');
    // An untranslated key leaves the frame's key alone.
    kezFrameLoopHarness::PushText("k");
    kezFrameLoopHarness::PushKey(SDLK_F5);
    // F5 translates to nothing, so the 'k' typed in the same frame survives.
    EXPECT_EQ(Frame().m_Key, 'k');
    kezFrameLoopHarness::PushKey(SDLK_F10);
    EXPECT_EQ(Frame().m_Key, KEY_UP);
    // With nothing pushed the key is back to 0, so keys last one frame only.
    EXPECT_EQ(Frame().m_Key, 0);
}

TEST_F(MainLoopTest, PressAndReleaseInOneFrameIsAClickWithTheButtonUp)
{
    kezFrameLoopHarness::PushClick(100, 200);
    const kezFrameEvents frame = Frame();
    EXPECT_EQ(frame.m_Clicked, 1);
    // A release in the same frame as the press leaves the button up while still reporting the
    // click.
    EXPECT_EQ(g_MouseDown, 0);
    EXPECT_EQ(g_MouseX, 100);
    EXPECT_EQ(g_MouseY, 200);

    kezFrameLoopHarness::PushButton(true);
    EXPECT_EQ(Frame().m_Clicked, 0);
    EXPECT_EQ(g_MouseDown, 1);
    EXPECT_EQ(Frame().m_Clicked, 0);
    // Holding the button gives no click on any frame; only the release frame does.
    EXPECT_EQ(g_MouseDown, 1); // held across frames
    kezFrameLoopHarness::PushButton(false, SDL_BUTTON_RIGHT);
    // A right-button release does not end the held left press and gives no click.
    EXPECT_EQ(Frame().m_Clicked, 0);
    kezFrameLoopHarness::PushButton(false);
    EXPECT_EQ(Frame().m_Clicked, 1);
    EXPECT_EQ(Frame().m_Clicked, 0);
}

TEST_F(MainLoopTest, CloseRequestEndsTheLoopThroughShutdown)
{
    m_Loop.RunFrames(3);
    EXPECT_EQ(g_Quit, 0);
    kezFrameLoopHarness::PushQuit();
    m_Loop.RunFrames(1);
    // RunFrames stops early once g_Quit is set, so further frames after a quit do nothing.
    EXPECT_EQ(g_Quit, 1);
}

TEST(EngineInput, TouchKeyboardTurnsClicksIntoKeys)
{
    // The hit test depends on screen size, so the globals are set to 1280 x 800 and restored at
    // the end.
    const int32_t savedWidth = g_ScreenWidth, savedHeight = g_ScreenHeight;
    g_ScreenWidth = 1280;
    g_ScreenHeight = 800;
    const struct {
        int x, y, clicked;
        int32_t key;
    } cases[] = {
        {281, 556, 1, '1'}, {321, 556, 1, 0}, {891, 560, 1, KEY_BACKSPACE}, {281, 556, 0, 0}, {761, 676, 1, 'L'},
    };
    g_TouchKeyboard = 1;
    for (const auto& c : cases) {
        g_Engine.UpdateInput(c.x, c.y, c.clicked, 0, 0);
        EXPECT_EQ(g_Engine.m_Key, c.key) << c.x << "," << c.y;
        EXPECT_EQ(g_Engine.m_Clicked, 0);
    }
    g_TouchKeyboard = 0;
    // With the keyboard off, the click and the passed key go through unchanged.
    g_Engine.UpdateInput(281, 556, 1, 0, 'q');
    EXPECT_EQ(g_Engine.m_Key, 'q');
    EXPECT_EQ(g_Engine.m_Clicked, 1);
    g_ScreenWidth = savedWidth;
    g_ScreenHeight = savedHeight;
}

TEST(FullScreenSetting, AnyValueButZeroStartsFullScreen)
{
    const struct {
        const char* m_Settings;
        int32_t m_Fullscreen;
    } cases[] = {
        {"video_fullscreen 1\n", 1},  {"video_fullscreen 2\n", 1},
        {"video_fullscreen -3\n", 1}, {"sound_volume_fx 50\n", 1}, // no line: -1
        {"video_fullscreen 0\n", 0},  {"video_fullscreen 0.5\n", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.m_Settings);
        kezScratchDir dir;
        kezWriteFile("sys-kez-appdata/settings.ini", c.m_Settings);
        g_Settings.Reset();
        kezFrameLoopHarness loop;
        ASSERT_TRUE(loop.Start());
        SDL_DisplayMode desktop;
        ASSERT_EQ(SDL_GetCurrentDisplayMode(0, &desktop), 0);
        EXPECT_EQ(g_Fullscreen, c.m_Fullscreen);
        // Windowed starts here are expected at 1280 x 800.
        EXPECT_EQ(g_ScreenWidth, c.m_Fullscreen ? desktop.w : 1280);
        EXPECT_EQ(g_ScreenHeight, c.m_Fullscreen ? desktop.h : 800);
    }
    g_Settings.Reset();
}

TEST(FramePacing, APresentThatDidNotWaitWaitsOutTheRefreshInterval)
{
    const struct {
        int64_t m_SinceLastFrame, m_Wait;
    } cases[] = {
        {0, 16666}, {4000, 12666}, {15000, 1666}, {15666, 0}, {16666, 0}, {40000, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(sysFrameWaitMicroseconds(16666, c.m_SinceLastFrame), c.m_Wait) << c.m_SinceLastFrame;
}

TEST(FramePacing, TheLoopRunsNoFasterThanTheDisplay)
{
    kezScratchDir dir;
    kezWriteFile("sys-kez-appdata/settings.ini", "video_fullscreen 0\n");
    g_Settings.Reset();
    kezFrameLoopHarness loop;
    ASSERT_TRUE(loop.Start());
    sysSetFramePacing(true);
    SDL_DisplayMode mode;
    ASSERT_EQ(SDL_GetCurrentDisplayMode(0, &mode), 0);
    const uint64_t interval = 1000000 / static_cast<uint64_t>(mode.refresh_rate > 0 ? mode.refresh_rate : 60);
    // One untimed frame first, so the timed frames follow a paced one.
    loop.RunFrames(1);
    const uint64_t start = SDL_GetPerformanceCounter();
    loop.RunFrames(10);
    const uint64_t elapsed = (SDL_GetPerformanceCounter() - start) * 1000000 / SDL_GetPerformanceFrequency();
    sysSetFramePacing(false);
    // A lower bound only: a busy machine can make the frames slower, never faster.
    EXPECT_GE(elapsed, 9 * interval);
    g_Settings.Reset();
}
