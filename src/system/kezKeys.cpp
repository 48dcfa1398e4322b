/*
 * Turns SDL input into the game's key codes: special keys through a fixed switch, typed text
 * through a character filter, and taps on the on-screen keyboard through a hit test on a grid
 * placed from the surface size. The three functions keep no state and don't call each other.
 */
#include "system/kezKeys.h"

#include <cctype>

int32_t sysTranslateKey(SDL_Keycode key)
{
    switch (key) {
    case SDLK_BACKSPACE: return KEY_BACKSPACE;
    case SDLK_TAB: return KEY_TAB;
    case SDLK_RETURN: return KEY_ENTER;
    case SDLK_LEFT: return KEY_LEFT;
    case SDLK_RIGHT: return KEY_RIGHT;
    case SDLK_DELETE: return KEY_DELETE;
    case SDLK_HOME: return KEY_HOME;
    case SDLK_END: return KEY_END;
    case SDLK_ESCAPE: return KEY_ESCAPE;
    case SDLK_F1: return KEY_F1;
    case SDLK_F2: return KEY_F2;
    case SDLK_F8: return KEY_F8;
    case SDLK_F9: return KEY_F9;
    case SDLK_F10: return KEY_UP;
    case SDLK_F11: return KEY_F11;
    case SDLK_F12: return KEY_F12;
    case SDLK_UP: return KEY_UP;
    case SDLK_DOWN: return KEY_DOWN;
    case SDLK_PAUSE: return KEY_PAUSE;
    default: return KEY_NONE;
    }
}

int32_t sysFilterTextInput(const char* text)
{
    // Only the first byte counts; a byte above 127, as UTF-8 begins non-ASCII characters with,
    // fails every check and gives KEY_NONE. "A" gives 'a'.
    const int c = tolower(static_cast<unsigned char>(text[0]));
    const bool allowed =
        (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == ' ' || c == ':' || c == '_' || c == '.' || c == '-';
    return allowed ? c : KEY_NONE;
}

namespace {

constexpr int kKeyboardWidth = 770;
constexpr int kKeyboardRaise = 265;
constexpr int kCell = 60;
constexpr int kKey = 40;

// Row by row, column 0 to 9; 0 is a cell without a key.
constexpr char kTouchKeys[4][10] = {
    {'1', '2', '3', '4', '5', '6', '7', '8', '9', '0'},
    {'Q', 'W', 'E', 'R', 'T', 'Y', 'U', 'I', 'O', 'P'},
    {'A', 'S', 'D', 'F', 'G', 'H', 'J', 'K', 'L', 0},
    {'Z', 'X', 'C', 'V', 'B', 'N', 'M', ',', '.', '-'},
};

} // namespace

int32_t sysTouchKeyboardKeyAt(int32_t x, int32_t y, int32_t screenWidth, int32_t screenHeight)
{
    // For a 1280 x 800 surface the keyboard block starts at ox 255, oy 535.
    const int32_t ox = (screenWidth - kKeyboardWidth) / 2;
    const int32_t oy = screenHeight - kKeyboardRaise;
    const int32_t rx = x - ox;
    const int32_t ry = y - oy;
    if (rx >= 625 && rx <= 745 && ry >= 20 && ry <= 60)
        return KEY_BACKSPACE;
    if (rx >= 625 && rx <= 745 && ry >= 140 && ry <= 180)
        return KEY_ENTER;

    // Each cell is 60 pixels with a 40-pixel key in its top-left, so a tap in the gap gives
    // KEY_NONE. Tap (300, 560) on 1280 x 800: gx 20, gy 5, column 0, row 0, key '1'.
    const int32_t gx = x - (ox + 25);
    const int32_t gy = y - (oy + 20);
    // Checked before dividing because division rounds toward zero: gx from -59 to -1 would
    // otherwise land in column 0.
    if (gx < 0 || gy < 0)
        return KEY_NONE;
    const int32_t column = gx / kCell;
    const int32_t row = gy / kCell;
    if (column >= 10 || row >= 4 || gx % kCell >= kKey || gy % kCell >= kKey)
        return KEY_NONE;
    // The empty cell at row 2, column 9 holds 0, which is KEY_NONE.
    return kTouchKeys[row][column];
}
