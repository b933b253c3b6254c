#pragma once
// Which key and which game-pad button does what, in one table each, read by
// the window and by both script runners (`key NAME`, `pad NAME` with SDL's
// own names), so a script presses exactly what a player's hand would.
#include <SDL.h>

#include <optional>
#include <string>

#include "forms/desktop.h"
#include "platform/platform.h"

namespace platform {

// Reading aloud on and off: a key no other use has taken.
constexpr SDL_Keycode kSpeechKey = SDLK_F2;

// The toolkit's key for a key of the keyboard (without Ctrl or Alt).
std::optional<forms::Key> keyFor(SDL_Keycode key);
// The toolkit's key for a game pad's button: the d-pad moves the focus, A
// clicks, B puts back or closes, X the strip, Y a hint, Start the menu, the
// shoulders scroll the strip.
std::optional<forms::Key> padKeyFor(SDL_GameControllerButton button);

// Presses and lets go the key or button a script names; throws ScriptError
// for a name SDL does not know or a key the game does not use.
void pressKey(forms::Desktop& desktop, Platform& platform, const std::string& name);
void pressPad(forms::Desktop& desktop, const std::string& name);

}  // namespace platform
