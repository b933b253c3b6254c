/*
 * Turns SDL pad and finger events into desktop keys and pointer moves. Pad buttons become keys,
 * left-stick axes feed stick_, and fingers feed touch_. Opened pads are kept in pads_ by instance
 * id and closed on removal or destruction. While the stick is pushed, stickMoved_ holds the time
 * of the last step; the owner asks nextMove when to call move.
 */
#include "platform/sdl_hands.h"

#include "platform/input_map.h"

namespace platform {

SdlHands::~SdlHands() {
    for (auto& [id, pad] : pads_) SDL_GameControllerClose(pad);
}

bool SdlHands::handle(const SDL_Event& e, std::uint64_t now) {
    switch (e.type) {
        case SDL_CONTROLLERDEVICEADDED: padAdded(e.cdevice.which); return true;
        case SDL_CONTROLLERDEVICEREMOVED: padRemoved(e.cdevice.which); return true;
        case SDL_CONTROLLERBUTTONDOWN:
            if (auto k = padKeyFor(static_cast<SDL_GameControllerButton>(e.cbutton.button))) desktop_.keyDown(*k);
            return true;
        case SDL_CONTROLLERBUTTONUP: return true;
        case SDL_CONTROLLERAXISMOTION:
            // The axis runs from -32768 to 32767, so this gives -1.0 up to just under 1.0.
            if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) stick_.setX(e.caxis.value / 32768.0);
            if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) stick_.setY(e.caxis.value / 32768.0);
            // Set only from rest, so a stick already moving keeps timing from its last step.
            if (stick_.pushed() && !stickMoved_) stickMoved_ = now;
            return true;
        case SDL_FINGERDOWN: touch_.down(fingerAt_(e.tfinger.x, e.tfinger.y)); return true;
        case SDL_FINGERMOTION: touch_.move(fingerAt_(e.tfinger.x, e.tfinger.y)); return true;
        case SDL_FINGERUP: touch_.up(fingerAt_(e.tfinger.x, e.tfinger.y)); return true;
        default: return false;
    }
}

std::optional<std::uint64_t> SdlHands::nextMove() const {
    if (!stickMoved_) return std::nullopt;
    return stickMoved_ + kStickFrameMs;
}

void SdlHands::move(std::uint64_t now) {
    if (!stickMoved_ || now < stickMoved_) return;
    stick_.step(desktop_, now - stickMoved_);
    // A stick still pushed times its next step from now; a released one goes back to rest.
    stickMoved_ = stick_.pushed() ? now : 0;
}

void SdlHands::padAdded(int device) {
    if (!SDL_IsGameController(device)) return;
    SDL_GameController* pad = SDL_GameControllerOpen(device);
    if (!pad) return;
    SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
    // A pad already open under this id keeps its first handle, and this second one is closed.
    if (pads_.contains(id)) SDL_GameControllerClose(pad);
    else pads_[id] = pad;
}

void SdlHands::padRemoved(SDL_JoystickID id) {
    auto it = pads_.find(id);
    if (it == pads_.end()) return;
    SDL_GameControllerClose(it->second);
    pads_.erase(it);
    stick_ = {};  // a pad pulled out while pushed lets go
    stickMoved_ = 0;
}

}  // namespace platform
