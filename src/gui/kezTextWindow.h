// The panel every window of the interface is made of: an optional skin background that zooms and fades
// open and closed, a scrolling grid of text rows coloured by "/c1" and "/c2" prefixes, a typewriter queue,
// and 64 image items that form buttons, sliders and toggles.
#pragma once

#include <cstdint>

class kezImage;

class kezTextWindow {
public:
    static constexpr int32_t kMaxItems = 64;
    static constexpr int32_t kGridSize = 1024;      // rows kept and columns per row, at most
    static constexpr int32_t kPendingSize = 262144; // typewriter queue, terminator included
    static constexpr int32_t kFormatSize = 1024;    // Print, PrintLine and Type format into this much
    static constexpr int32_t kDrawTextSize = 4096;  // DrawText formats into this much
    static constexpr int32_t kCellWidth = 7;        // wrapping rule only; the font is proportional
    static constexpr int32_t kCellHeight = 15;

    kezTextWindow();
    ~kezTextWindow() = default;
    kezTextWindow(const kezTextWindow&) = delete;
    kezTextWindow& operator=(const kezTextWindow&) = delete;

    // Set-up.
    void Create(int32_t x, int32_t y, int32_t width, int32_t height);
    void SetBackground(kezImage* image);
    void SetBackground(kezImage& image) { SetBackground(&image); }
    void SetTextOffset(int32_t x, int32_t y);
    void SetTextColor(float red, float green, float blue);

    // Text into the grid at once.
    void Print(const char* format, ...) __attribute__((format(printf, 2, 3)));
    void PrintLine(const char* format, ...) __attribute__((format(printf, 2, 3)));
    void LoadText(const char* path);
    // Text into the typewriter queue, typed out by Render.
    void Type(const char* format, ...) __attribute__((format(printf, 2, 3)));
    void TypeFile(const char* path);
    void Clear();

    // Visibility.
    void Show();
    void Hide();
    void Toggle();
    int32_t IsOpen() const;

    // Every frame.
    void Render();
    void DrawBox(int32_t x1, int32_t y1, int32_t x2, int32_t y2, float red, float green, float blue, float alpha);
    void DrawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, float red, float green, float blue, float width);
    void DrawText(int32_t x, int32_t y, float red, float green, float blue, int32_t font, const char* format, ...)
        __attribute__((format(printf, 8, 9)));

    // Widgets (buttons, sliders, toggles) on the item table.
    void SetItem(int32_t index, kezImage* image, int32_t x, int32_t y, int32_t visible);
    void SetItem(int32_t index, kezImage& image, int32_t x, int32_t y, int32_t visible)
    {
        SetItem(index, &image, x, y, visible);
    }
    void SetSlider(int32_t index, int32_t maximum, int32_t position);
    void SetHoverPartner(int32_t index, int32_t partner);
    void SetToggle(int32_t index, int32_t state);
    int32_t WasClicked(int32_t index);
    void HandleInput(int32_t mouseX, int32_t mouseY, int32_t clicked, int32_t buttonDown);
    int32_t LocalX(int32_t mouseX) const { return mouseX - m_X; }
    int32_t LocalY(int32_t mouseY) const { return mouseY - m_Y; }

    // Row r of the grid as a string ("" outside the grid).
    const char* Row(int32_t row) const;

    int32_t m_Open = 0;
    int32_t m_CursorColumn = 0;
    int32_t m_CursorRow = 0;
    int32_t m_X = 0;
    int32_t m_Y = 0;
    int32_t m_Columns = 0;
    int32_t m_Rows = 0;

    // Item tables.
    kezImage* m_ItemImage[kMaxItems] = {};
    int32_t m_ItemX[kMaxItems] = {};
    int32_t m_ItemY[kMaxItems] = {};
    int32_t m_ItemVisible[kMaxItems] = {};
    int32_t m_SliderMax[kMaxItems] = {};
    int32_t m_SliderPos[kMaxItems] = {};
    int32_t m_HoverPartner[kMaxItems] = {};
    int32_t m_ItemClicked[kMaxItems] = {};
    int32_t m_HoverWidth[kMaxItems] = {};
    int32_t m_ToggleState[kMaxItems] = {};
    int32_t m_DragItem = -1;
    int32_t m_DragLastX = -1;
    int32_t m_LastHover = -1;

    int32_t m_Font = 2;
    int32_t m_LineHeight = 15;
    kezImage* m_Background = nullptr;
    int32_t m_HasBackground = 0;
    char m_PendingText[kPendingSize] = {};
    float m_TypeTimer = 0.0f;
    int32_t m_TypeCount = 0;
    // Stored row by row so that each row is one string starting at column 0.
    char m_Text[kGridSize][kGridSize] = {};
    int32_t m_Width = 0;
    int32_t m_Height = 0;
    int32_t m_TextX = 20;
    int32_t m_TextY = 35;
    float m_TextColor[3] = {0.8f, 0.8f, 0.8f};

private:
    void PrintText(const char* text);
    void AppendPending(const char* text);
    void TypeStep();
    void ClearItems();
    void SetClosedState();
    void DrawItems();
    void DrawRows();
    // The grid's usable extent: owners may set m_Rows and m_Columns directly.
    int32_t UsableRows() const;
    int32_t UsableColumns() const;

    // The last character wrapped the row: a line feed right after it starts no further row.
    bool m_JustWrapped = false;
};
