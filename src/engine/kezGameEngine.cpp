#include "engine/kezGameEngine.h"

#include "render/kezFrameTime.h"
#include "system/kezKeys.h"
#include "system/kezScreen.h"
#include "system/kezSystem.h"

kezGameEngine g_Engine;

void kezGameEngine::Initialize()
{
    sysLog("(kezGameEngine)kezGameEngine::Initialize() - initializing engine");
}

void kezGameEngine::SetDisplaySize(int32_t, int32_t height)
{
    if (height == 600)
        sysLog("(kezGameEngine)kezGameEngine::SetDisplaySize() - switching to low quality graphics");
}

void kezGameEngine::UpdateInput(int32_t mouseX, int32_t mouseY, int32_t clicked, int32_t mouseDown, int32_t key)
{
    m_MouseX = mouseX;
    m_MouseY = mouseY;
    m_Clicked = clicked;
    m_MouseDown = mouseDown;
    m_Key = key;
    if (g_TouchKeyboard != 1)
        return;
    if (m_Clicked == 1) {
        const int32_t touched = sysTouchKeyboardKeyAt(m_MouseX, m_MouseY, g_ScreenWidth, g_ScreenHeight);
        if (touched != KEY_NONE)
            m_Key = touched;
    }
    // While the on-screen keyboard is shown, screens take their input as keys only.
    m_Clicked = 0;
}

int32_t kezGameEngine::RunFrame(int32_t frameMilliseconds)
{
    g_FrameTime = static_cast<float>(frameMilliseconds) / 1000.0f;
    ClearInput();
    return 1;
}

void kezGameEngine::ClearInput()
{
    m_Clicked = 0;
    m_Key = 0;
}
