// A level for the login tools and the attacks: the localhost and a vault carrying a voiceprint, a retinal
// scan and an encryption key, played through whole game frames with pushed input.
#pragma once

#include "game/kezGameModes.h"
#include "game/kezGameTestFixture.h"
#include "system/kezKeys.h"

#include <vector>

class ToolsIITest : public GameTest {
protected:
    static constexpr int32_t kVault = 1;
    // A place on the map away from every tool window, where the mouse rests between clicks.
    static constexpr int32_t kParkX = 100;
    static constexpr int32_t kParkY = 120;

    // The vault has the given defences; a far server stands for the level's objective, so that breaking
    // into the vault does not end the level.
    void StartVaultLevel(int voice = 1, int retina = 1, int key = 1, int integrity = 5, int firewall = 3)
    {
        const std::vector<kezFixtureServer> servers = {
            {"localhost", 512, 256, 1, 0, 1, 10, 4, 2, 0, 0, 0, 1000},
            {"vault.example.com", 200, 150, 1, 0, 1, integrity, firewall, 2, voice, retina, key, 0},
            {"far.example.org", 800, 300, 0, 0, 1, 10, 9, 1, 0, 0, 0, 0},
        };
        StartLevel("level-a", servers, "1\n2 far.example.org\nHack the far server\nBreak in\n");
        Frame();
        SelectServer(kVault);
        ASSERT_EQ(g_Game.m_SelectedTarget, kVault);
    }

    void SelectServer(int32_t i)
    {
        const kezServer& server = Server(i);
        Frame(server.GetScreenX(), server.GetScreenY());
        Click(server.GetScreenX(), server.GetScreenY());
    }

    // The firewall is broken, as a finished firewall attack leaves it.
    static void Hack(int32_t i)
    {
        Server(0).m_KnownAccessCode[i] = Server(i).m_AccessCode;
        Server(i).m_AccessTimer = 360.0f;
    }

    // Presses the tool's key and lets its window open fully.
    void OpenTool(int32_t key, kezTextWindow& window, int32_t mode)
    {
        Key(key);
        ASSERT_EQ(g_Game.m_Mode, mode) << StatusText();
        Settle();
        ASSERT_EQ(window.IsOpen(), 1);
    }

    void Park(int frames = 1)
    {
        for (int i = 0; i < frames; ++i)
            Frame(kParkX, kParkY);
    }
    // Tenth-of-a-second frames with the mouse resting, for that many seconds of play.
    void ParkFor(float seconds)
    {
        for (int i = static_cast<int>(seconds * 10.0f + 0.5f); i > 0; --i)
            Frame(kParkX, kParkY, 0, 0, 100.0f);
    }

    // A click at a window-relative point.
    void ClickLocal(const kezTextWindow& window, int32_t x, int32_t y) { Click(window.m_X + x, window.m_Y + y); }

    // One frame with the left button as given (held for a drag).
    void ButtonFrame(int32_t x, int32_t y, int32_t down, int32_t clicked = 0)
    {
        g_FrameTime = kFrameMs / 1000.0f;
        g_Game.UpdateGame(x, y, clicked, down, 0);
        g_Game.UpdateWorld(kFrameMs);
        m_Canvas.Clear();
        g_Game.RenderGame();
    }
    // Drags a slider's knob by dx pixels as a player does: press on it, move, release.
    void DragKnob(const kezTextWindow& window, int32_t item, int32_t dx)
    {
        const int32_t x = window.m_X + window.m_ItemX[item] + window.m_SliderPos[item] + 8;
        const int32_t y = window.m_Y + window.m_ItemY[item] + 8;
        ButtonFrame(x, y, 1);
        ButtonFrame(x + dx, y, 1);
        ButtonFrame(x + dx, y, 0, 1);
    }

    // Sum of the colour channels of a screen pixel.
    int Brightness(int x, int y) const
    {
        const uint32_t p = m_Canvas.Pixel(x, y);
        return static_cast<int>((p >> 24) & 255) + static_cast<int>((p >> 16) & 255) + static_cast<int>((p >> 8) & 255);
    }
    uint32_t LocalPixel(const kezTextWindow& window, int32_t x, int32_t y) const
    {
        return m_Canvas.Pixel(window.m_X + x, window.m_Y + y);
    }
};
