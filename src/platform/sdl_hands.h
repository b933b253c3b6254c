#pragma once
// The game pad's and the finger's SDL events, turned into the toolkit's keys,
// pointer, clicks and drags (through the Stick and the Touch). The window
// feeds it every event; a test feeds it events it made up.
#include <SDL.h>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>

#include "forms/desktop.h"
#include "platform/hands.h"

namespace platform {

class SdlHands {
public:
    // `fingerAt` turns a finger's place (fractions of the window) into twips.
    SdlHands(forms::Desktop& desktop, std::function<forms::Point(float x, float y)> fingerAt)
        : desktop_(desktop), fingerAt_(std::move(fingerAt)), touch_(desktop) {}
    ~SdlHands();
    SdlHands(const SdlHands&) = delete;
    SdlHands& operator=(const SdlHands&) = delete;

    // True when the event was a pad's or a finger's, and handled.
    bool handle(const SDL_Event& e, std::uint64_t now);
    // While the stick is pushed the pointer moves: the next moment to move it.
    std::optional<std::uint64_t> nextMove() const;
    void move(std::uint64_t now);  // moves the pointer for the time since the last move

    static constexpr std::uint64_t kStickFrameMs = 16;

private:
    void padAdded(int device);
    void padRemoved(SDL_JoystickID id);

    forms::Desktop& desktop_;
    std::function<forms::Point(float, float)> fingerAt_;
    Touch touch_;
    Stick stick_;
    std::uint64_t stickMoved_ = 0;  // when the stick last moved the pointer; 0 at rest
    std::map<SDL_JoystickID, SDL_GameController*> pads_;  // pads come and go while the game runs
};

}  // namespace platform
