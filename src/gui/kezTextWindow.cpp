// Set-up, visibility with the background's zoom-and-fade, and the per-frame drawing of a text window.
#include "gui/kezTextWindow.h"

#include "render/kezFrameTime.h"
#include "render/kezImage.h"
#include "render/kezRendererOpenGL.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace {
constexpr float kCodeColor1[3] = {0.67f, 0.87f, 0.003f};
constexpr float kCodeColor2[3] = {0.8f, 0.0f, 0.0f};

// Opening speeds of a background: the zoom takes half a second, the fade a whole one.
constexpr float kOpenAlphaSpeed = 1.0f;
constexpr float kOpenScaleSpeed = 2.0f;
} // namespace

kezTextWindow::kezTextWindow()
{
    // Widget tables start as after Create, so input before Create finds no sliders or buttons.
    ClearItems();
    m_LastHover = -1;
}

void kezTextWindow::Create(int32_t x, int32_t y, int32_t width, int32_t height)
{
    m_CursorColumn = 0;
    m_CursorRow = 0;
    m_JustWrapped = false;
    m_X = x;
    m_Y = y;
    m_Columns = width / kCellWidth;
    m_Rows = height / kCellHeight;
    m_TextX = 20;
    m_TextY = 35;
    m_Width = width;
    m_Height = height;
    SetTextColor(0.8f, 0.8f, 0.8f);
    ClearItems();
    m_LineHeight = 15;
    m_Font = 2;
    m_Background = nullptr;
    m_HasBackground = 0;
    m_Open = 0;
    m_PendingText[0] = '\0';
    m_TypeTimer = 0.0f;
    m_TypeCount = 0;
}

void kezTextWindow::SetClosedState()
{
    m_Background->m_AlphaSpeed = -kOpenAlphaSpeed;
    m_Background->m_ScaleSpeed = -kOpenScaleSpeed;
    m_Background->m_Alpha = 0.0f;
    m_Background->m_Scale = 0.0f;
}

void kezTextWindow::SetBackground(kezImage* image)
{
    if (!image) {
        m_Background = nullptr;
        m_HasBackground = 0;
        return;
    }
    m_Background = image;
    m_HasBackground = 1;
    m_Width = image->m_Width;
    m_Height = image->m_Height;
    m_Columns = (image->m_Width - 40) / kCellWidth;
    m_Rows = image->m_Height / kCellHeight - 4;
    SetClosedState();
}

void kezTextWindow::SetTextOffset(int32_t x, int32_t y)
{
    m_TextX = x;
    m_TextY = y;
}

void kezTextWindow::SetTextColor(float red, float green, float blue)
{
    m_TextColor[0] = red;
    m_TextColor[1] = green;
    m_TextColor[2] = blue;
}

void kezTextWindow::Show()
{
    m_Open = 1;
    if (!m_HasBackground || !m_Background)
        return;
    m_Background->m_AlphaSpeed = kOpenAlphaSpeed;
    m_Background->m_ScaleSpeed = kOpenScaleSpeed;
    m_Background->m_Alpha = 1.0f;
    m_Background->m_Scale = 1.0f;
}

void kezTextWindow::Hide()
{
    m_Open = 0;
    if (m_HasBackground && m_Background)
        SetClosedState();
}

void kezTextWindow::Toggle()
{
    // The typewriter must finish before the window may close or reopen.
    if (m_PendingText[0] != '\0')
        return;
    if (!m_HasBackground || !m_Background) {
        m_Open = m_Open ? 0 : 1;
        return;
    }
    kezImage& image = *m_Background;
    image.m_AlphaSpeed = -image.m_AlphaSpeed;
    image.m_ScaleSpeed = -image.m_ScaleSpeed;
    // One step at once, so the window has left its end state before the next Render looks at it; at
    // least a millisecond's, or a toggle in a frame that took no time would be lost.
    const float step = std::max(g_FrameTime, 0.001f);
    image.m_Alpha = std::clamp(image.m_Alpha + image.m_AlphaSpeed * step, 0.0f, 1.0f);
    image.m_Scale = std::clamp(image.m_Scale + image.m_ScaleSpeed * step, 0.0f, 1.0f);
}

int32_t kezTextWindow::IsOpen() const
{
    if (!m_HasBackground || !m_Background)
        return m_Open;
    const kezImage& image = *m_Background;
    if (image.m_Alpha == 0.0f && image.m_Scale == 0.0f)
        return 0;
    if (image.m_Alpha == 1.0f && image.m_Scale == 1.0f)
        return 1;
    if ((image.m_Alpha > 0.0f && image.m_Scale > 0.0f) || (image.m_Alpha > 0.0f && image.m_AlphaSpeed < 0.0f))
        return 0;
    return m_Open;
}

void kezTextWindow::Render()
{
    kezImage* background = (m_HasBackground && m_Background) ? m_Background : nullptr;
    if (background) {
        if (background->m_Alpha == 0.0f && background->m_Scale == 0.0f)
            m_Open = 0;
        if (background->m_Alpha == 1.0f && background->m_Scale == 1.0f)
            m_Open = 1;
        if (background->m_Alpha > 0.0f && background->m_Scale > 0.0f)
            background->Render(m_X, m_Y, -1, -1, 1.0f);
        // Closing: the contents went away with the first step.
        if (background->m_Alpha > 0.0f && background->m_AlphaSpeed < 0.0f)
            return;
    }
    if (!m_Open)
        return;

    TypeStep();

    if (background) {
        if (background->m_Alpha <= 0.0f)
            m_Open = 0;
        // Contents show only once the window has fully faded in.
        if (background->m_Alpha != 1.0f)
            return;
    }
    DrawItems();
    DrawRows();
}

void kezTextWindow::DrawItems()
{
    for (int32_t i = 0; i < kMaxItems; ++i) {
        if (!m_ItemVisible[i] || !m_ItemImage[i])
            continue;
        const int32_t slide = m_SliderMax[i] != -1 ? m_SliderPos[i] : 0;
        m_ItemImage[i]->Render(m_X + m_ItemX[i] + slide, m_Y + m_ItemY[i], -1, -1, 1.0f);
    }
}

void kezTextWindow::DrawRows()
{
    // Rows 0 to m_Rows inclusive; a window too small for any row (a background that didn't load) shows none.
    const int32_t lastRow = std::min(m_Rows, kGridSize - 1);
    for (int32_t r = 0; r <= lastRow; ++r) {
        const char* text = m_Text[r];
        if (text[0] == '\0')
            continue;
        const float* color = m_TextColor;
        if (text[0] == '/' && text[1] == 'c' && (text[2] == '1' || text[2] == '2')) {
            color = text[2] == '1' ? kCodeColor1 : kCodeColor2;
            text += 3;
        }
        g_KezRenderer.RenderText(m_X + m_TextX, m_Y + m_TextY + r * m_LineHeight, color[0], color[1], color[2], m_Font,
                                 "%s", text);
    }
}

void kezTextWindow::DrawBox(int32_t x1, int32_t y1, int32_t x2, int32_t y2, float red, float green, float blue,
                            float alpha)
{
    if (IsOpen() != 1)
        return;
    g_KezRenderer.RenderFilledBox(m_X + x1, m_Y + y1, m_X + x2, m_Y + y2, red, green, blue, alpha);
}

void kezTextWindow::DrawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, float red, float green, float blue,
                             float width)
{
    if (IsOpen() != 1)
        return;
    g_KezRenderer.RenderThickLine(m_X + x1, m_Y + y1, m_X + x2, m_Y + y2, red, green, blue, width);
}

void kezTextWindow::DrawText(int32_t x, int32_t y, float red, float green, float blue, int32_t font, const char* format,
                             ...)
{
    if (IsOpen() != 1)
        return;
    char text[kDrawTextSize];
    va_list args;
    va_start(args, format);
    vsnprintf(text, sizeof(text), format, args);
    va_end(args);
    g_KezRenderer.RenderText(m_X + x, m_Y + y, red, green, blue, font, "%s", text);
}
