/*
 * Maps SDL keys and game-pad buttons to the toolkit's keys through two fixed tables, each searched
 * in order, and lets scripts press them by SDL's names. pressKey and pressPad turn a name into
 * SDL's code, look it up in the same table the window uses and send one keyDown to the desktop.
 * The speech key is handled apart and only toggles reading aloud.
 */
#include "platform/input_map.h"

#include <utility>

#include "platform/script_language.h"

namespace platform {

namespace {
using forms::Key;

// Both Return and the keypad's Enter give Return; for a key that is not listed, keyFor returns
// nothing.
constexpr std::pair<SDL_Keycode, Key> kKeys[] = {
    {SDLK_LEFT, Key::Left},         {SDLK_RIGHT, Key::Right},       {SDLK_UP, Key::Up},
    {SDLK_DOWN, Key::Down},         {SDLK_HOME, Key::Home},         {SDLK_END, Key::End},
    {SDLK_BACKSPACE, Key::Backspace}, {SDLK_DELETE, Key::Delete}, {SDLK_RETURN, Key::Return},
    {SDLK_KP_ENTER, Key::Return},   {SDLK_ESCAPE, Key::Escape},     {SDLK_SPACE, Key::Space},
    {SDLK_PAGEUP, Key::PageUp},     {SDLK_PAGEDOWN, Key::PageDown},
};

// Start gives Escape, and B gives Cancel, a key of its own.
constexpr std::pair<SDL_GameControllerButton, Key> kPadButtons[] = {
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, Key::Left},   {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, Key::Right},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, Key::Up},       {SDL_CONTROLLER_BUTTON_DPAD_DOWN, Key::Down},
    {SDL_CONTROLLER_BUTTON_A, Key::Return},         {SDL_CONTROLLER_BUTTON_B, Key::Cancel},
    {SDL_CONTROLLER_BUTTON_X, Key::Items},          {SDL_CONTROLLER_BUTTON_Y, Key::Help},
    {SDL_CONTROLLER_BUTTON_START, Key::Escape},     {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, Key::PageUp},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, Key::PageDown},
};
}  // namespace

std::optional<Key> keyFor(SDL_Keycode key) {
    for (const auto& [code, k] : kKeys)
        if (code == key) return k;
    return std::nullopt;
}

std::optional<Key> padKeyFor(SDL_GameControllerButton button) {
    for (const auto& [b, k] : kPadButtons)
        if (b == button) return k;
    return std::nullopt;
}

void pressKey(forms::Desktop& desktop, Platform& platform, const std::string& name) {
    const SDL_Keycode code = SDL_GetKeyFromName(name.c_str());
    if (code == SDLK_UNKNOWN) throw ScriptError("no key named " + script::head(name));
    // This is checked before the table: the speech key is not a toolkit key, so it changes the
    // platform's setting and the desktop sees nothing.
    if (code == kSpeechKey) {
        platform.setSpeech(!platform.speech());
        return;
    }
    auto k = keyFor(code);
    // A key SDL knows but the table lacks, such as F5, is an error rather than a press that does
    // nothing.
    if (!k) throw ScriptError("the key " + script::head(name) + " does nothing in the game");
    desktop.keyDown(*k);
}

void pressPad(forms::Desktop& desktop, const std::string& name) {
    const auto button = SDL_GameControllerGetButtonFromString(name.c_str());
    if (button == SDL_CONTROLLER_BUTTON_INVALID) throw ScriptError("no game pad button named " + script::head(name));
    auto k = padKeyFor(button);
    if (!k) throw ScriptError("the button " + script::head(name) + " does nothing in the game");
    desktop.keyDown(*k);
}

}  // namespace platform
