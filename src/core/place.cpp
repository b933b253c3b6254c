/*
 * Enlists each place with its game as it is built, and wires doors that show one scene and hide
 * another on a click.
 */
#include "core/place.h"

#include "core/game.h"

namespace core {

Place::Place(Game& game) : g(game) { static_cast<PlaceRoll&>(game).places_.push_back(this); }

void openDoors(Game& game, std::initializer_list<Door> doors) {
    for (const Door& d : doors) {
        game.platform.leadsTo(d.hotspot, d.to);
        // The lambda binds the controls themselves, not the Door, so it still works after the
        // initializer list is gone.
        d.hotspot.onClick = [&game, &to = d.to, &from = d.from, arrival = d.arrival] {
            to.show();
            from.hide();
            if (arrival) game.narrate(arrival);
        };
    }
}

}  // namespace core
