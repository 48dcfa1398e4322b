// The top of the game: the screen state machine run once per frame by the main loop.
#pragma once

#include <cstdint>

class kezGameEngine {
public:
    void Initialize();
    void SetDisplaySize(int32_t width, int32_t height);
    // Stores the frame's input and applies the on-screen keyboard.
    void UpdateInput(int32_t mouseX, int32_t mouseY, int32_t clicked, int32_t mouseDown, int32_t key);
    // One frame; 0 asks the program to quit.
    int32_t RunFrame(int32_t frameMilliseconds);
    void ClearInput();

    int32_t m_MouseX = 0;
    int32_t m_MouseY = 0;
    int32_t m_Clicked = 0;
    int32_t m_MouseDown = 0;
    int32_t m_Key = 0;
};

extern kezGameEngine g_Engine;
