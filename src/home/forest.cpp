#include "home/forest.h"

namespace home {

Forest::Forest(core::Game& game) : g(game) { lesclear.add(oběšenec); }

}  // namespace home
