#pragma once
// What every place of the game shares: it builds only its own controls when
// it is made, and wires what reaches into other places (the map's words that
// lead in, where its doors lead, a container of another place) in connect(),
// which the game calls once every place is built. So the order in which the
// places are built never matters.
#include <initializer_list>
#include <vector>

#include "forms/control.h"

namespace core {

class Game;
class Place;

// A full-window picture of a place. The player walks in a walkable one: the
// strip slides in over it, and its background sound, if any, is heard
// quietly while the player stays. A screen (the map, a joke) has no strip;
// an ending is a screen after which the story is over.
struct Scene {
    enum class Kind { Walkable, Screen, Ending };
    forms::PictureBox& box;
    Kind kind;
    const char* title = nullptr;  // what players call it, in the list of saves (N_)
    const char* ambience = nullptr;

    bool walkable() const { return kind == Kind::Walkable; }
};
inline Scene walkIn(forms::PictureBox& box, const char* title, const char* ambience = nullptr) {
    return {box, Scene::Kind::Walkable, title, ambience};
}
inline Scene screen(forms::PictureBox& box, const char* title) { return {box, Scene::Kind::Screen, title}; }
inline Scene ending(forms::PictureBox& box) { return {box, Scene::Kind::Ending}; }

// The places of a game, each enlisted as it is built. The game derives from
// it, so it is there before the first place, whatever the order of members.
class PlaceRoll {
protected:
    std::vector<Place*> places_;

private:
    friend class Place;
};

class Place {
public:
    explicit Place(Game& game);  // enlists the place with the game
    virtual ~Place() = default;
    Place(const Place&) = delete;
    Place& operator=(const Place&) = delete;

    // Called once, after every place is built.
    virtual void connect() {}

    // Called after a saved game is put back (the variables and what is
    // shown): the place sets again what it derives from them.
    virtual void restored() {}

    // The place's full-window pictures, each stacked once in the game window.
    virtual std::vector<Scene> scenes() { return {}; }

protected:
    Game& g;
};

// A plain way from one scene to another: a click shows `to`, hides `from`
// and tells what the player sees on arrival (nothing new on the map).
struct Door {
    forms::Control& hotspot;
    forms::Control& to;
    forms::Control& from;
    const char* arrival = nullptr;
};

// Wires the doors, and tells the window where each leads so that it can
// prepare the place's pictures while the door can be clicked.
void openDoors(Game& game, std::initializer_list<Door> doors);

}  // namespace core
