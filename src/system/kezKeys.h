// The game's key codes: ASCII for filtered text input, negative for special keys, 0 for none.
#pragma once

#include <SDL_keycode.h>

#include <cstdint>

enum : int32_t {
    KEY_NONE = 0,
    KEY_BACKSPACE = -1,
    KEY_TAB = -2,
    KEY_ENTER = -3,
    KEY_LEFT = -4,
    KEY_RIGHT = -5,
    KEY_DELETE = -6,
    KEY_HOME = -7,
    KEY_END = -8,
    KEY_ESCAPE = -9,
    KEY_F1 = -10,
    KEY_F2 = -11,
    KEY_F8 = -12,
    KEY_F9 = -13,
    KEY_F11 = -14,
    KEY_F12 = -15,
    KEY_UP = -16, // F10 gives the same code
    KEY_DOWN = -17,
    KEY_PAUSE = -22,
};

// The code of a pressed key, or KEY_NONE for keys the game does not use.
int32_t sysTranslateKey(SDL_Keycode key);
// The code of a text-input event: its first byte lower-cased, if it is a letter, digit, or one of " :_.-".
int32_t sysFilterTextInput(const char* text);
// The on-screen keyboard's key under (x, y) for a surface of the given size, or KEY_NONE.
int32_t sysTouchKeyboardKeyAt(int32_t x, int32_t y, int32_t screenWidth, int32_t screenHeight);
