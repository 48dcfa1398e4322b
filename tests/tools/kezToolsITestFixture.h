// A fixture level for the firewall attack, the hardware, the server interface and the messages: the game
// fixture's level plus files, switches, a camera picture and scripted messages, played through whole game
// frames with pushed input.
#pragma once

#include "game/kezGame.h"
#include "game/kezGameModes.h"
#include "game/kezGameTestFixture.h"
#include "system/kezKeys.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

// The game's 630-wide tool windows sit here on a 1280 x 800 screen.
constexpr int kToolX = (1280 - 630) / 2;
constexpr int kToolY = (800 - 530) / 2 + 50;

struct kezFixtureMessage {
    std::string trigger;  // the message's type line, e.g. "1 0 - -" (at once)
    std::string fileName; // in data_messages/
    std::string text;     // the file's content, subject first; empty: the file is not written
};

class ToolsTest : public GameTest {
protected:
    static constexpr const char* kLevel = "level-a";

    static std::string LevelFolder() { return std::string("kez-gamemods/GameTest/") + kLevel + "/"; }
    static std::string FilePath(const std::string& server, const std::string& name)
    {
        return LevelFolder() + server + "/files/" + name;
    }

    // Writes the level, lets `extra` add to it (files, switches, messages), then starts it as the engine does.
    void StartToolsLevel(const std::function<void()>& extra = nullptr,
                         const std::vector<kezFixtureServer>& servers = DefaultServers(),
                         const std::string& objectives = kDefaultObjectives)
    {
        WriteLevel("GameTest", kLevel, servers, objectives);
        if (extra)
            extra();
        kezWriteFile("kez-gamemods/GameTest.mod", std::string("Game test\n1\n") + kLevel + "\nThe level\n");
        g_Game.SetGameMod("GameTest", 0);
        g_Game.SetupGame();
        g_Game.ResetGame();
        g_Game.LoadLevel(0);
        g_Game.LevelIntro(1);
        for (int32_t i = 0; i < g_Game.m_ServerCount; ++i)
            g_Game.m_Servers[i].m_LastClickTime = -100000;
        Frame(); // the localhost is selected at the first frame
    }

    // A server's file list with the files' contents.
    static void WriteFiles(const std::string& server, const std::vector<std::pair<std::string, std::string>>& files)
    {
        std::string list = std::to_string(files.size()) + "\n";
        kezMakeDirs(LevelFolder() + server + "/files");
        for (const auto& [name, content] : files) {
            list += name + "\n";
            kezWriteFile(FilePath(server, name), content);
        }
        kezWriteFile(LevelFolder() + server + "/filelist", list);
    }

    // Rewrites a server's info with three switches, each "type state" and its caption.
    static void WriteSwitches(const kezFixtureServer& s,
                              const std::vector<std::pair<std::string, std::string>>& switches)
    {
        char info[512];
        snprintf(info, sizeof info, "%d %d\n%d\n%d\n%d\n%d\n%d\n%d\n%d\n%d\n%d\n%d\n", s.x, s.y, s.labelRight, s.ai,
                 s.revealed, s.integrity, s.firewall, s.cpu, s.voice, s.retina, s.key, s.money);
        std::string text = info;
        for (const auto& [typeState, caption] : switches)
            text += typeState + "\n" + caption + "\n";
        text += "voice\nretina\nkey\n";
        kezWriteFile(LevelFolder() + s.name + "/info", text);
    }

    static void WriteMessages(const std::vector<kezFixtureMessage>& messages)
    {
        kezMakeDirs(LevelFolder() + "data_messages");
        std::string list = std::to_string(messages.size()) + "\n";
        for (const kezFixtureMessage& m : messages) {
            list += m.trigger + "\n" + m.fileName + "\n";
            if (!m.text.empty())
                kezWriteFile(LevelFolder() + "data_messages/" + m.fileName, m.text);
        }
        kezWriteFile(LevelFolder() + "messages", list);
    }

    // A frame whose drawing is only the tool windows, in the game screen's order: the map and the HUD cost
    // most of a whole frame, and long attacks and transfers take hundreds of frames.
    int32_t ToolFrame(int32_t x = 640, int32_t y = 400, int32_t clicked = 0, int32_t key = 0)
    {
        g_FrameTime = kFrameMs / 1000.0f;
        g_Game.UpdateGame(x, y, clicked, 0, key);
        const int32_t outcome = g_Game.UpdateWorld(kFrameMs);
        RenderToolWindows();
        return outcome;
    }
    void ToolFrames(int count)
    {
        for (int i = 0; i < count; ++i)
            ToolFrame();
    }
    static void RenderToolWindows()
    {
        kezGame& game = g_Game;
        auto tool = [&game](int32_t mode, kezTextWindow& window, void (kezGame::*run)()) {
            if (game.m_Mode == mode && window.IsOpen())
                (game.*run)();
            else
                window.Render();
        };
        tool(MODE_ATTACK_FIREWALL, game.m_WindowFirewall, &kezGame::RunFirewallAttack);
        tool(MODE_INTERFACE, game.m_WindowInterface, &kezGame::RunInterface);
        tool(MODE_MESSAGES, game.m_WindowMessages, &kezGame::RunMessages);
        tool(MODE_HARDWARE, game.m_WindowHardware, &kezGame::RunHardware);
        game.m_WindowNewMessage.Render();
    }

    void ClickServer(int32_t i)
    {
        // Never the second half of a double-click on the wall clock.
        for (int32_t k = 0; k < g_Game.m_ServerCount; ++k)
            Server(k).m_LastClickTime = -100000;
        const kezServer& server = Server(i);
        Frame(server.GetScreenX(), server.GetScreenY());
        Click(server.GetScreenX(), server.GetScreenY());
    }
    static void Hack(int32_t i)
    {
        Server(0).m_KnownAccessCode[i] = Server(i).m_AccessCode;
        Server(i).m_AccessTimer = 360.0f;
    }
    // Frames until the window has finished opening (the tool runs from the next frame on).
    void WaitOpen(const kezTextWindow& window)
    {
        for (int i = 0; i < 120 && window.IsOpen() != 1; ++i)
            ToolFrame();
        ASSERT_EQ(window.IsOpen(), 1);
    }
    void WaitClosed(const kezTextWindow& window)
    {
        // Until the closing animation has run out, too.
        auto closed = [&window] {
            const kezImage* background = window.m_Background;
            return window.IsOpen() == 0 && (!background || background->m_Alpha <= 0.0f || background->m_Scale <= 0.0f);
        };
        for (int i = 0; i < 120 && !closed(); ++i)
            ToolFrame();
        ASSERT_TRUE(closed());
    }
    // Whole frames with the pointer resting at a point of the window (window-relative).
    void FramesAt(const kezTextWindow& window, int32_t x, int32_t y, int count)
    {
        for (int i = 0; i < count; ++i)
            Frame(window.m_X + x, window.m_Y + y);
    }
    void ClickAt(const kezTextWindow& window, int32_t x, int32_t y)
    {
        Frame(window.m_X + x, window.m_Y + y);
        Click(window.m_X + x, window.m_Y + y);
    }
    static std::string WindowText(const kezTextWindow& window)
    {
        std::string text;
        for (int32_t r = 0; r < kezTextWindow::kGridSize; ++r)
            if (window.Row(r)[0]) {
                text += window.Row(r);
                text += "\n";
            }
        return text;
    }
    static bool Contains(const std::string& text, const std::string& part)
    {
        return text.find(part) != std::string::npos;
    }
    // Loads a one-colour stand-in into a skin slot, so that tests can see where the picture lands.
    static void MarkSkinImage(int32_t skinIndex, int w, int h, uint32_t rgba)
    {
        const std::string path = "marker-" + std::to_string(skinIndex) + ".png";
        kezWriteSolidPng(path, w, h, rgba);
        ASSERT_EQ(g_Skin.Image(skinIndex)->LoadFromFile(path.c_str()), 1);
    }
};
