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
    desktop.addTimer(newItems.timer);
    Timer1.onTimer = [this] { Timer1_Timer(); };
    hra2.onLoad = [this] { Form_Load(); };
    hra2.onKey = [this](forms::Key k) {
        if (k != forms::Key::Escape || !openMenu) return strip.key(k);
        openMenu();
        return true;
    };
    hra2.onFocusMove = [this](forms::Control* from, forms::Direction d) { return strip.moveFocus(from, d); };
    wireSpeech();
    desktop.pickUpOnClick = platform.pickUpByClick();
    actions.applyAids();
}

void Game::stackWindow() {
    // The strip over everything, the places' scenes and screens, the
    // narration line beneath them all.
    for (Place* place : places_)
        for (const Scene& scene : place->scenes()) {
            scenes_.push_back(scene);
            if (scene.walkable()) walkable_.push_back(&scene.box);
        }
    hra2.add(strip.inventory);
    for (const Scene& scene : scenes_) hra2.add(scene.box);
    hra2.add(text);
}

void Game::wireSpeech() {
    // What the toolkit announces (the focus, a message box) and the narration
    // line, once the handler that set it has finished; by then an ending the
    // handler showed has taken the strip away.
    text.mayGrow = true;
    desktop.onAnnounce = [this](const std::string& t) { platform.speak(t); };
    desktop.onSettled = [this] {
        newItems.afterEvent();  // first, as it may bring up the strip
        // Whichever handler ended the story, the strip goes with it and
        // never comes back over an ending.
        if (storyOver()) strip.inventory.hide();
        readNarration();
    };
}

void Game::readNarration() {
    const bool fresh = std::exchange(narrated_, false);
    // Turned on, it starts by reading the line as it stands.
    if (!platform.speech()) return spokenNarration_.clear();
    if (desktop.front() != &hra2) return;  // the line lies under the game's picture only
    if (!fresh && text.source() == spokenNarration_) return;
    spokenNarration_ = text.source();
    platform.speak(spokenNarration_);
}

bool Game::storyOver() const {
    for (const Scene& scene : scenes_)
        if (scene.kind == Scene::Kind::Ending && scene.box.visible()) return true;
    return false;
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
    // A place with a sound of its own is heard quietly while the player stays.
    for (const Scene& scene : scenes_)
        if (scene.ambience) platform.ambience(scene.box, scene.ambience);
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
    narrate(N_("Zvednul ses ze země, šíleně tě bolí hlava a na obličeji máš zaschlou krev. Musíš sehnat ty prachy!"));
}

void Game::Timer1_Timer() { strip.prachy.setText(std::to_string(state.money)); }

std::vector<forms::TextBox*> Game::textBoxes() const {
    std::vector<forms::TextBox*> boxes;
    for (forms::Form* f : desktop.forms())
        if (f->saved)
            for (forms::Control* c : f->declared())
                if (c->kind() == forms::Control::Kind::TextBox) boxes.push_back(static_cast<forms::TextBox*>(c));
    return boxes;
}

void Game::restored() {
    for (Place* place : places_) place->restored();
}

}  // namespace core
