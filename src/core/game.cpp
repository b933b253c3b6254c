#include "core/game.h"

#include <string>
#include <utility>

namespace core {

Game::Game(platform::Platform& p, forms::Desktop& d, std::optional<std::uint32_t> seed)
    : platform(p), desktop(d), seed_(seed) {
    for (forms::PictureBox* item : items.all()) strip.inv.add(*item);
    stackWindow();
    wireHover();
    wireAmbience();
    desktop.addForm(hra2);
    desktop.addTimer(Timer1);
    Timer1.onTimer = [this] { Timer1_Timer(); };
    hra2.onLoad = [this] { Form_Load(); };
}

void Game::stackWindow() {
    // The window's own stacking order, top first: the strip over everything,
    // then the scenes and screens, the narration line beneath them all.
    for (forms::Control* c : std::initializer_list<forms::Control*>{
             &strip.inventory, &passage.loď, &toilets.wc2clear, &toilets.wcclear, &site.nemocniceCLEAR,
             &flat.bytclear, &map.mapa, &endings.outro1, &endings.outro2, &endings.theend, &endings.prasárna,
             &endings.chycen, &endings.mrtev, &forest.lesclear, &pub.hospodainclear, &pub.hospodaclear,
             &edasOffice.Edovapracovnaclear, &ownOffice.tvojepracovnaclear, &corridor.fabrikaclear,
             &tobacconist.trafikaclear, &park.park2clear, &park.parkclear, &passage.tajnáchodba,
             &endings.outrospecial, &text})
        hra2.add(*c);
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

std::array<forms::PictureBox*, 14> Game::walkableScenes() {
    return {&flat.bytclear,       &corridor.fabrikaclear, &ownOffice.tvojepracovnaclear, &edasOffice.Edovapracovnaclear,
            &pub.hospodaclear,    &pub.hospodainclear,    &tobacconist.trafikaclear,     &park.parkclear,
            &park.park2clear,     &site.nemocniceCLEAR,   &forest.lesclear,              &toilets.wcclear,
            &toilets.wc2clear,    &passage.loď};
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
