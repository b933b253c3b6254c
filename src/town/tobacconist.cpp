#include "town/tobacconist.h"

namespace town {

Tobacconist::Tobacconist(core::Game& game) : g(game) { trafikaclear.add(kupcigarety); }

}  // namespace town
