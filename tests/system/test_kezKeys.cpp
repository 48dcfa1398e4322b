/*
 * Table-driven checks of the input translation: SDL keycodes to game key codes, typed text to one
 * filtered character, and screen points on the touch keyboard to the keys drawn there.
 */
#include "system/kezKeys.h"
#include <SDL.h>

#include <gtest/gtest.h>

TEST(Keys, SpecialKeyTable)
{
    const struct {
        SDL_Keycode key;
        int32_t code;
    } cases[] = {
        {SDLK_BACKSPACE, KEY_BACKSPACE},
        {SDLK_TAB, KEY_TAB},
        {SDLK_RETURN, KEY_ENTER},
        {SDLK_KP_ENTER, KEY_NONE},
        {SDLK_LEFT, KEY_LEFT},
        {SDLK_RIGHT, KEY_RIGHT},
        {SDLK_DELETE, KEY_DELETE},
        {SDLK_HOME, KEY_HOME},
        {SDLK_END, KEY_END},
        {SDLK_ESCAPE, KEY_ESCAPE},
        {SDLK_F1, KEY_F1},
        {SDLK_F2, KEY_F2},
        {SDLK_F5, KEY_NONE},
        {SDLK_F8, KEY_F8},
        {SDLK_F9, KEY_F9},
        {SDLK_F10, -16},
        {SDLK_UP, -16},
        {SDLK_F11, KEY_F11},
        {SDLK_F12, KEY_F12},
        {SDLK_DOWN, KEY_DOWN},
        {SDLK_PAUSE, KEY_PAUSE},
        {SDLK_a, KEY_NONE},
    };
    for (const auto& c : cases)
        EXPECT_EQ(sysTranslateKey(c.key), c.code) << SDL_GetKeyName(c.key);
}

TEST(Keys, TextInputFilter)
{
    const struct {
        const char* text;
        int32_t code;
    } cases[] = {
        {"A", 'a'}, {"z", 'z'}, {"7", '7'}, {" ", ' '}, {":", ':'},      {"_", '_'},  {".", '.'},
        {"-", '-'}, {"!", 0},   {"/", 0},   {",", 0},   {"\xc3\xa9", 0}, {"Ab", 'a'},
    };
    for (const auto& c : cases)
        EXPECT_EQ(sysFilterTextInput(c.text), c.code) << c.text;
}

TEST(Keys, TouchKeyboardHitTestOn1280x800)
{
    // Keyboard origin (255, 535), key grid from (280, 555).
    const struct {
        int x, y;
        int32_t code;
    } cases[] = {
        {281, 556, '1'},           {319, 594, '1'},           {320, 556, KEY_NONE},
        {321, 556, KEY_NONE},      {340, 556, '2'},           {279, 556, KEY_NONE},
        {281, 554, KEY_NONE},      {281, 616, 'Q'},           {761, 676, 'L'},
        {821, 676, KEY_NONE},      {821, 736, '-'},           {821, 796, KEY_NONE},
        {891, 560, KEY_BACKSPACE}, {880, 555, KEY_BACKSPACE}, {1000, 595, KEY_BACKSPACE},
        {1001, 595, KEY_NONE},     {891, 675, KEY_ENTER},     {891, 715, KEY_ENTER},
        {891, 716, KEY_NONE},
    };
    for (const auto& c : cases)
        EXPECT_EQ(sysTouchKeyboardKeyAt(c.x, c.y, 1280, 800), c.code) << c.x << "," << c.y;
}
