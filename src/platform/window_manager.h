#pragma once
// Whether something manages the window: a desktop's window manager, or a
// compositor, answers a request for fullscreen by resizing the window. A bare
// X server (a kiosk, some handheld sessions, a virtual display) has none, and
// there the game makes its window cover the screen itself.
#include <SDL.h>

namespace platform {

// False only on an X server where no window manager announces itself.
bool windowManagerAnswers(SDL_Window* window);

}  // namespace platform
