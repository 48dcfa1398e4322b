// A level being played: a scratch folder that borrows the built game's skin, pictures and sounds, a small
// fixture mod written by the test, a software canvas, and whole game frames (input, world, drawing) with a
// fixed frame time.
#pragma once

#include "game/kezGame.h"
#include "gui/kezGuiSkin.h"
#include "online/kezGameAchievements.h"
#include "persist/kezGameSettings.h"
#include "persist/kezPlayerProfileManager.h"
#include "render/kezFrameTime.h"
#include "render/kezImage.h"
#include "render/kezRendererOpenGL.h"
#include "support/kezTestSupport.h"
#include "system/kezScreen.h"
#include "system/kezSystem.h"
#include "world/kezWorldSound.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

// One server line of a fixture level: name, raw map position, label side, AI, revealed, integrity,
// firewall, CPU, voiceprint, retina, key, money.
struct kezFixtureServer {
    std::string name;
    int x, y, labelRight, ai, revealed, integrity, firewall, cpu, voice, retina, key, money;
};

class GameTest : public testing::Test {
protected:
    static constexpr float kFrameMs = 1000.0f / 30.0f;
    // The level is won by hacking the mail server (server 2).
    static constexpr const char* kDefaultObjectives = "1\n2 mail.example.org\nHack the mail server\nBreak in\n";

    void SetUp() override
    {
        for (const char* folder : {"kez-skins", "kez-graphics", "kez-audio", "kez-text"})
            ASSERT_EQ(symlink((std::string(KEZ_GAME_DIR) + "/" + folder).c_str(), folder), 0);
        kezMakeDirs("kez-gamemods");
        sysInit();
        g_Settings.Reset();
        kezWriteFile("sys-kez-appdata/settings.ini", "video_fullscreen 0\nsound_volume_music 60\nsound_volume_fx 50\n");
        g_Settings.Load(sysDataPath("settings.ini"));
        g_Profiles.Reset();
        g_Achievements.Reset();
        g_Difficulty = 0.0f;
        g_FrameTime = kFrameMs / 1000.0f;
        s_Sounds.clear();
        worldSetSoundHook([](const char* path) { s_Sounds.push_back(path); });
        g_KezRenderer.Init();
        g_KezRenderer.LoadFonts();
        g_Skin.Load("kez-black");
        // An earlier test's intro or mission end left the window framed by a skin picture freed since.
        g_Game.m_WindowLevelIntro.Create(0, 0, 1024, 600);
    }

    void TearDown() override
    {
        worldSetSoundHook(nullptr);
        g_Game.ResetLevel();
        g_Skin.Reset();
        g_KezRenderer.Reset();
        kezImage::ForgetRenderer(m_Canvas.Renderer());
        sysCloseLogs();
    }

    // The default level: the localhost, a relay the player can hack, a mail server too strong for the
    // localhost alone, an AI server, and a hidden one.
    static std::vector<kezFixtureServer> DefaultServers()
    {
        return {
            {"localhost", 512, 256, 1, 0, 1, 10, 4, 2, 0, 0, 0, 1000},
            {"relay.example.net", 200, 150, 1, 0, 1, 10, 2, 3, 0, 0, 0, 0},
            {"mail.example.org", 800, 300, 0, 0, 1, 10, 5, 1, 0, 0, 0, 500},
            {"ai.example.com", 600, 420, 1, 1, 1, 10, 3, 2, 1, 0, 1, 0},
            {"hidden.example.com", 300, 400, 1, 0, 0, 10, 2, 2, 0, 0, 0, 0},
        };
    }

    static void WriteLevel(const std::string& mod, const std::string& level,
                           const std::vector<kezFixtureServer>& servers,
                           const std::string& objectives = kDefaultObjectives)
    {
        const std::string folder = "kez-gamemods/" + mod + "/" + level + "/";
        kezMakeDirs(folder);
        std::string list = std::to_string(servers.size()) + "\n";
        for (const kezFixtureServer& s : servers) {
            list += s.name + "\n";
            kezMakeDirs(folder + s.name);
            char info[512];
            snprintf(info, sizeof info,
                     "%d %d\n%d\n%d\n%d\n%d\n%d\n%d\n%d\n%d\n%d\n%d\n0 0\nN/A\n0 0\nN/A\n0 0\nN/A\n"
                     "voice\nretina\nkey\n",
                     s.x, s.y, s.labelRight, s.ai, s.revealed, s.integrity, s.firewall, s.cpu, s.voice, s.retina, s.key,
                     s.money);
            kezWriteFile(folder + s.name + "/info", info);
        }
        kezWriteFile(folder + "serverlist", list);
        kezWriteFile(folder + "objectives", objectives);
        kezWriteFile(folder + "levelintro.txt", "Briefing\n");
        kezWritePng(folder + "targetmap-1-512.png", 1024, 512, [](int, int) { return kezRgba(10, 20, 30); });
        kezWritePng(folder + "targetmap-0.png", 512, 512, [](int, int) { return kezRgba(5, 5, 5); });
    }

    // Writes a one-level mod and starts its level as the engine does.
    void StartLevel(const std::string& level = "level-a",
                    const std::vector<kezFixtureServer>& servers = DefaultServers(),
                    const std::string& objectives = kDefaultObjectives)
    {
        WriteLevel("GameTest", level, servers, objectives);
        kezWriteFile("kez-gamemods/GameTest.mod", "Game test\n1\n" + level + "\nThe level\n");
        g_Game.SetGameMod("GameTest", 0);
        g_Game.SetupGame();
        g_Game.ResetGame();
        g_Game.LoadLevel(0);
        g_Game.LevelIntro(1); // the briefing has been read
        // The first click of a test is never the second half of a double-click.
        for (int32_t i = 0; i < g_Game.m_ServerCount; ++i)
            g_Game.m_Servers[i].m_LastClickTime = -100000;
    }

    // One whole game frame; returns the world update's outcome.
    int32_t Frame(int32_t x = 640, int32_t y = 400, int32_t clicked = 0, int32_t key = 0, float ms = kFrameMs)
    {
        g_FrameTime = ms / 1000.0f;
        g_Game.UpdateGame(x, y, clicked, 0, key);
        const int32_t outcome = g_Game.UpdateWorld(ms);
        m_Canvas.Clear();
        g_Game.RenderGame();
        return outcome;
    }
    void Frames(int count)
    {
        for (int i = 0; i < count; ++i)
            Frame();
    }
    int32_t Key(int32_t key) { return Frame(640, 400, 0, key); }
    int32_t Click(int32_t x, int32_t y) { return Frame(x, y, 1, 0); }
    // Lets windows finish opening or closing.
    void Settle() { Frames(45); }
    // Clicks a window's item (its top-left corner plus a few pixels), hovering first as a player does.
    int32_t ClickItem(const kezTextWindow& window, int32_t item)
    {
        const int32_t x = window.m_X + window.m_ItemX[item] + 10;
        const int32_t y = window.m_Y + window.m_ItemY[item] + 10;
        Frame(x, y);
        return Click(x, y);
    }
    static kezServer& Server(int32_t i) { return g_Game.m_Servers[i]; }
    static std::string StatusText()
    {
        std::string text;
        for (int32_t r = 0; r < kezTextWindow::kGridSize; ++r)
            if (g_Game.m_WindowStatus.Row(r)[0])
                text += g_Game.m_WindowStatus.Row(r); // wrapped rows join up again
        return text;
    }
    static int CountSound(const std::string& path)
    {
        int count = 0;
        for (const std::string& sound : s_Sounds)
            count += sound == path;
        return count;
    }

    static inline std::vector<std::string> s_Sounds;
    kezScratchDir m_Dir;
    kezSoftwareCanvas m_Canvas{1280, 800};
};
