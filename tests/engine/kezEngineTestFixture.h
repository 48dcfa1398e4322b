// A scratch game tree with a small campaign of ten levels and a two-level open world, a windowed
// 1280 x 800 surface, and the real frame loop driven frame by frame.
#pragma once

#include "engine/kezGameEngine.h"
#include "game/kezGame.h"
#include "persist/kezGameSettings.h"
#include "persist/kezPlayerProfileManager.h"
#include "support/kezFrameLoopHarness.h"
#include "system/kezScreen.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <string>

// Fixture for engine tests: each test starts on the main menu of a started frame loop, over a
// freshly written scratch tree, with settings and profiles reset.
class EngineTest : public testing::Test {
protected:
    // Rows of the list pages on a 1280 x 800 surface (layout corner -80, -50).
    static constexpr int kRowX = 600;
    // Row n of a list page is aimed at y = 312 + 30n, so row 0 is 312, row 2 is 372 and row 6 is
    // 492; kRowX is the matching x.
    static int RowY(int row) { return 312 + 30 * row; }

    void SetUp() override
    {
        // Settings and profiles are reset and the files written before m_Loop.Start(), so
        // everything is in place when the loop starts; the size asserts stop the test early if the
        // surface is not the 1280 x 800 that the row and window numbers assume.
        g_Settings.Reset();
        g_Profiles.Reset();
        WriteFixtures();
        ASSERT_TRUE(m_Loop.Start());
        ASSERT_EQ(g_ScreenWidth, 1280);
        ASSERT_EQ(g_ScreenHeight, 800);
    }

    static void Write(const std::string& path, const std::string& content)
    {
        // Creates the folder part before the last '/', e.g. "kez-gamemods" for
        // "kez-gamemods/TestMod.mod", before writing the file.
        kezMakeDirs(path.substr(0, path.rfind('/')));
        kezWriteFile(path, content);
    }

    // Virtual so that a subclass can call this and then overwrite single files, as
    // BadSettingsMenuTest does with settings.ini.
    virtual void WriteFixtures()
    {
        kezWriteFile("sys-kez-appdata/settings.ini",
                     "video_fullscreen 0\nsound_volume_music 60\nsound_volume_fx 50\ninput_softtouch 1\n"
                     "game_autosubmit 0\ngame_ow_name owplayer\ngame_openworld_state ynnnnnnnn\n");
        // Mod list format: a title line, a level count, then a folder line and a title line per
        // level, giving ten levels from level-0 to level-9.
        std::string mod = "Test campaign\n10\n";
        for (int i = 0; i < 10; ++i)
            mod += "level-" + std::to_string(i) + "\nLevel " + std::to_string(i) + "\n";
        Write("kez-gamemods/TestMod.mod", mod);
        Write("kez-gamemods/OpenWorld.mod", "Open\n2\now-a\nWorld A\now-b\nWorld B\n");
        // The intro window takes its text grid from its frame picture.
        WritePicture("kez-skins/kez-black/kezgui-window-levelintro.png", 1024, 600);
        // Only level-0, level-3 and ow-b get level folders and briefings.
        WriteLevel("kez-gamemods/TestMod/level-0/", "/c1Briefing line one\nline two\n");
        WriteLevel("kez-gamemods/TestMod/level-3/", "Level three briefing\n");
        WriteLevel("kez-gamemods/OpenWorld/ow-b/", "Open world briefing\n");
    }

    static void WritePicture(const std::string& path, int width, int height)
    {
        kezMakeDirs(path.substr(0, path.rfind('/')));
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA8888);
        SDL_FillRect(surface, nullptr, 0x202020ff);
        IMG_SavePNG(surface, path.c_str());
        SDL_FreeSurface(surface);
    }

    static void WriteLevel(const std::string& folder, const std::string& briefing)
    {
        Write(folder + "serverlist", "1\nlocalhost\n");
        Write(folder + "localhost/info", "512 256\n1\n0\n1\n10\n2\n3\n0\n0\n0\n500\n0 0\nN/A\n0 0\nN/A\n0 0\nN/A\n");
        Write(folder + "objectives", "0\n");
        Write(folder + "levelintro.txt", briefing);
    }

    void Frame(int count = 1) { m_Loop.RunFrames(count); }
    void Move(int x, int y)
    {
        kezFrameLoopHarness::PushMouseMove(x, y);
        Frame();
    }
    void Click(int x, int y)
    {
        kezFrameLoopHarness::PushClick(x, y);
        Frame();
    }
    void Key(SDL_Keycode key)
    {
        kezFrameLoopHarness::PushKey(key);
        Frame();
    }
    void Type(const char* text)
    {
        // Pushes one character per text event and runs one frame per character, so the menu
        // filters and caps each letter on its own.
        for (const char* c = text; *c; ++c) {
            const char one[2] = {*c, '\0'};
            kezFrameLoopHarness::PushText(one);
            Frame();
        }
    }
    static int32_t Page() { return g_Engine.m_Menu.m_Page; }
    static std::string Data(const std::string& name) { return kezReadFile("sys-kez-appdata/" + name); }

    // Declared before m_Loop, so the scratch tree is built before the loop and torn down after it.
    kezScratchDir m_Dir;
    kezFrameLoopHarness m_Loop;
};
