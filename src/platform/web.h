#pragma once
// What the browser gives the game instead of a desktop (Emscripten build
// only): waiting for input without blocking the page, the page's own
// fullscreen, and word to the page when the game is over.

#include <string>

namespace platform::web {

// Gives the page back to the browser until the player does something (a
// pointer, key, resize or fullscreen event), a data file the game waits for
// arrives, or `timeoutMs` pass; a negative timeout waits for input alone.
// Always yields at least once, so the browser shows the frame just drawn.
void waitForInput(int timeoutMs);

// The canvas's size in the screen's own pixels: its size on the page times
// the pixels per page pixel (2 on a typical high-density screen), rounded.
struct CanvasPixels {
    int w = 0, h = 0;
};
CanvasPixels canvasPixels();

// Fullscreen of the whole page (the title line hides); returns the new state.
bool toggleFullscreen();

// The page's own few words (the fullscreen button) follow the game's language.
void languageChosen(const std::string& code);

// The first frame is on screen (the page's timing mark).
void firstFrameShown();

// The game is over: the page says so instead of a frozen last picture.
void gameEnded();

}  // namespace platform::web
