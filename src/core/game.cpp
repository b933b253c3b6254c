#include "core/game.h"

#include <sstream>
#include <string>
#include <utility>

namespace core {

Game::Game(platform::Platform& p, forms::Desktop& d, std::optional<std::uint32_t> seed)
    : platform(p), desktop(d), seed_(seed) {
    for (forms::PictureBox* item : items.all()) strip.inv.add(*item);
    // Every place is built by now: each reaches into the others.
    for (Place* place : places_) place->connect();
    stackWindow();
    wireHover();
    wireAmbience();
    platform.noticeArea(kSceneRect);
    desktop.addForm(hra2);
    desktop.addTimer(Timer1);
    Timer1.onTimer = [this] { Timer1_Timer(); };
    hra2.onLoad = [this] { Form_Load(); };
    hra2.onKey = [this](forms::Key k) {
        if (k != forms::Key::Escape || !openMenu) return false;
        openMenu();
        return true;
    };
}

std::vector<Game::Scene> Game::scenes() {
    // Top of the stacking first. The ways between scenes show one and hide
    // the other in the same click, so only the endings are ever drawn over
    // a scene, and they stack as listed.
    return {
        {passage.loď, true},
        {toilets.wc2clear, true},
        {toilets.wcclear, true},
        {site.nemocniceCLEAR, true},
        {flat.bytclear, true},
        {map.mapa, false},
        {endings.outro1, false},
        {endings.outro2, false},
        {endings.theend, false},
        {endings.prasárna, false},
        {endings.chycen, false},
        {endings.mrtev, false},
        {forest.lesclear, true},
        {pub.hospodainclear, true},
        {pub.hospodaclear, true},
        {edasOffice.Edovapracovnaclear, true},
        {ownOffice.tvojepracovnaclear, true},
        {corridor.fabrikaclear, true},
        {tobacconist.trafikaclear, true},
        {park.park2clear, true},
        {park.parkclear, true},
        {passage.tajnáchodba, false},
        {endings.outrospecial, false},
    };
}

std::vector<forms::PictureBox*> Game::walkableScenes() {
    std::vector<forms::PictureBox*> walkable;
    for (const Scene& s : scenes())
        if (s.walkable) walkable.push_back(&s.box);
    return walkable;
}

void Game::stackWindow() {
    // The strip over everything, the scenes and screens, the narration line
    // beneath them all.
    hra2.add(strip.inventory);
    for (const Scene& s : scenes()) hra2.add(s.box);
    hra2.add(text);
}

void Game::wireHover() {
    // Over a scene's own background the strip slides in at the top edge and
    // away again once the pointer is well below it.
    auto hover = [this](const forms::MouseEvent& e) {
        if (e.pos.y < 120) strip.inventory.show();
        if (e.pos.y > 1190) strip.inventory.hide();
    };
    for (forms::PictureBox* scene : walkableScenes()) scene->onMouseMove = hover;
}

void Game::wireAmbience() {
    // The places with a sound of their own, heard quietly while the player stays.
    const std::pair<forms::Control*, const char*> loops[] = {
        {&pub.hospodainclear, "ambience-pub.wav"},
        {&forest.lesclear, "ambience-forest.wav"},
        {&corridor.fabrikaclear, "ambience-factory.wav"},
        {&ownOffice.tvojepracovnaclear, "ambience-factory.wav"},
        {&edasOffice.Edovapracovnaclear, "ambience-factory.wav"},
    };
    for (const auto& [place, loop] : loops) platform.ambience(*place, loop);
}

std::string Game::randomState() const {
    std::ostringstream out;
    out << rng_;
    return out.str();
}

bool Game::isRandomState(const std::string& text) {
    std::istringstream in(text);
    std::mt19937 rng;
    in >> rng;
    return !in.fail() && (in >> std::ws).eof();
}

void Game::setRandomState(const std::string& text) {
    std::istringstream in(text);
    in >> rng_;
}

double Game::rnd() { return static_cast<double>(rng_() >> 8) / 16777216.0; }

void Game::Form_Load() {
    double now = platform.secondsSinceMidnight();
    rng_.seed(seed_ ? *seed_ : static_cast<std::uint32_t>(now * 1000.0));
    state.knifefound = 0;
    state.shirtdirty = 0;
    state.edacomputerstage = 0;
    state.witnessescaped = 0;
    state.programdownloaded = 0;
    state.pindecoded = 0;
    state.hangmannumber = static_cast<std::int32_t>(rnd() * 10000);
    state.customergone = 0;
    state.pilesearched = 0;
    state.hospitalmanstage = 0;
    state.hangmansearched = 0;
    state.edasearched = 0;
    state.money = 400;
    state.secretdoornumber = static_cast<std::int32_t>(rnd() * 10000);
    Timer1.setInterval(100);
    narrate("Zvednul ses ze země, šíleně tě bolí hlava a na obličeji máš zaschlou krev. Musíš sehnat ty prachy!");
}

void Game::Timer1_Timer() { strip.prachy.setText(std::to_string(state.money)); }

}  // namespace core
