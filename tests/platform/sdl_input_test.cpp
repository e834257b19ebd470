/*
 * Checks the translation from SDL key codes to the game's own keys, both for keys that have a
 * counterpart and for keys that must give no result.
 */
#include "platform/sdl/sdl_input.h"

#include <gtest/gtest.h>

namespace tarvenia {
namespace {

TEST(KeyCodeFromSdl, MapsTheKeysTheGameNames) {
    // Several SDL keys may share one game key: the keypad digits match the main row, and semicolon
    // counts as Colon just as the colon itself does.
    const std::pair<SDL_Keycode, const char*> cases[] = {
        {SDLK_ESCAPE, "Escape"}, {SDLK_AC_BACK, "Escape"}, {SDLK_SPACE, "Space"},  {SDLK_RETURN, "Enter"},
        {SDLK_KP_ENTER, "Enter"}, {SDLK_BACKSPACE, "Backspace"}, {SDLK_TAB, "Tab"}, {SDLK_LEFT, "Left"},
        {SDLK_RIGHT, "Right"},   {SDLK_UP, "Up"},          {SDLK_DOWN, "Down"},     {SDLK_F11, "F11"},
        {SDLK_a, "A"},           {SDLK_p, "P"},            {SDLK_z, "Z"},          {SDLK_0, "0"},
        {SDLK_9, "9"},           {SDLK_KP_0, "0"},         {SDLK_KP_1, "1"},       {SDLK_KP_9, "9"},
        {SDLK_PERIOD, "Period"}, {SDLK_KP_PERIOD, "Period"}, {SDLK_COLON, "Colon"}, {SDLK_SEMICOLON, "Colon"},
    };
    for (auto [sdl, name] : cases) {
        auto key = keyCodeFromSdl(sdl);
        // Stops at the first unmapped key, because the next line dereferences the result.
        ASSERT_TRUE(key) << name;
        EXPECT_EQ(*key, KeyCode::fromName(name)) << name;
    }
}

TEST(KeyCodeFromSdl, IgnoresKeysTheGameDoesNotUse) {
    const SDL_Keycode unused[] = {SDLK_F1, SDLK_LSHIFT, SDLK_COMMA, SDLK_DELETE, SDLK_UNKNOWN, SDLK_BACKQUOTE};
    for (SDL_Keycode sdl : unused)
        EXPECT_FALSE(keyCodeFromSdl(sdl)) << sdl;
}

}  // namespace
}  // namespace tarvenia
