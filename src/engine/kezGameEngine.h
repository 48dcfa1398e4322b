// The top of the game: the screen state machine run once per frame by the main loop, with the animated
// menu background, the drawn mouse cursor and the on-screen keyboard.
#pragma once

#include "engine/kezGameMenu.h"
#include "render/kezImage.h"

#include <cstdint>
#include <memory>

class kezTextWindow;

enum : int32_t {
    SCREEN_MENU = 1,
    SCREEN_LEVEL_INTRO = 2,
    SCREEN_MISSION_END = 3,
    SCREEN_MOD_END = 4,
    SCREEN_GAME = 5,
};

// 1 once the first click or key has shown the level intro's briefing in full.
extern int32_t g_IntroShownInFull;

class kezGameEngine {
public:
    kezGameEngine();
    ~kezGameEngine();
    kezGameEngine(const kezGameEngine&) = delete;
    kezGameEngine& operator=(const kezGameEngine&) = delete;

    void Initialize();
    void SetDisplaySize(int32_t width, int32_t height);
    // Stores the frame's input and applies the on-screen keyboard.
    void UpdateInput(int32_t mouseX, int32_t mouseY, int32_t clicked, int32_t mouseDown, int32_t key);
    // One frame; 0 asks the program to quit.
    int32_t RunFrame(int32_t frameMilliseconds);
    void ClearInput();

    kezGameMenu m_Menu;
    kezImage m_MouseCursorImage;
    kezImage m_BackgroundImage;
    kezImage m_BackgroundSideImage;
    kezImage m_BackgroundPatternImage;
    kezImage m_SpinningLogoImage;
    kezImage m_SlidingBarImage;
    kezImage m_SlidingWorldMapImage;
    kezImage m_KeyboardImage;
    kezImage m_ButtonsImage;
    std::unique_ptr<kezTextWindow> m_ModEndWindow;
    std::unique_ptr<kezImage> m_ModEndImage;
    int32_t m_ScreenState = SCREEN_MENU;
    int32_t m_BackgroundX = 0;
    int32_t m_BackgroundY = 0;
    int32_t m_SteamAvailable = 0;

    int32_t m_MouseX = 0;
    int32_t m_MouseY = 0;
    int32_t m_Clicked = 0;
    int32_t m_MouseDown = 0;
    int32_t m_Key = 0;

    // Frames run since Initialize (the first one is logged for start-up timing).
    int32_t m_FrameCount = 0;

private:
    void RenderBackground();
    // Returns 0 when the menu asked to quit.
    int32_t RunMenu();
    void RunLevelIntro();
    void RunModEnd();
    void RunMissionEnd();
    void RunGame(int32_t frameMilliseconds);
    // Loads a level of the current mod and shows its intro.
    void StartLevel(int32_t level, bool introMusic);
    void BuildModEndScreen();
    void OpenOverlayPage(const char* url);
};

extern kezGameEngine g_Engine;
