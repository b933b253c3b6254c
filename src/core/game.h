#pragma once
// One whole game: the game window `hra2` with every control of every place,
// the game state and the platform it plays on. Each test starts a new Game.
#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "core/actions.h"
#include "core/game_state.h"
#include "core/hints.h"
#include "core/items.h"
#include "core/new_items.h"
#include "core/place.h"
#include "core/strip.h"
#include "factory/corridor.h"
#include "factory/edas_office.h"
#include "factory/own_office.h"
#include "factory/passage.h"
#include "factory/toilets.h"
#include "forms/desktop.h"
#include "home/endings.h"
#include "home/flat.h"
#include "home/forest.h"
#include "home/telephone.h"
#include "navigation/map.h"
#include "platform/platform.h"
#include "town/building_site.h"
#include "town/park.h"
#include "town/pub.h"
#include "town/tobacconist.h"

namespace core {

class Game : public PlaceRoll {
public:
    // `seed` replaces the clock as the seed of the telephone numbers.
    Game(platform::Platform& platform, forms::Desktop& desktop, std::optional<std::uint32_t> seed = {});

    platform::Platform& platform;
    forms::Desktop& desktop;
    GameState state;

    forms::Form hra2{"hra2", 12000, 9000, "Trovanka 2"};
    forms::Timer Timer1{"Timer1"};

    Strip strip{*this};
    Items items;
    NewItems newItems{*this};

    // The places, one member each: a new place is its own files and one line
    // here. They may be built in any order: each reaches into the others only
    // once all are built (see core/place.h), and each declares its own scenes.
    home::Flat flat{*this};
    home::Telephone telephone{*this};
    home::Forest forest{*this};
    home::Endings endings{*this};
    town::Tobacconist tobacconist{*this};
    town::Pub pub{*this};
    town::Park park{*this};
    town::BuildingSite site{*this};
    factory::Corridor corridor{*this};
    factory::OwnOffice ownOffice{*this};
    factory::EdasOffice edasOffice{*this};
    factory::Toilets toilets{*this};
    factory::Passage passage{*this};
    navigation::Map map{*this};
    Hints hints{*this};
    Actions actions{*this};

    // The narration line under the scene, in small type for the longest line.
    static constexpr double kNarrationSize = 9.75;
    static constexpr double kSmallNarrationSize = 8;
    forms::Label text{"text", {360, 7680, 11055, 975},
                      {.caption = "text", .font = {.size = kNarrationSize, .bold = true}, .fore = forms::colors::white,
                       .back = forms::colors::black}};

    // Every place's scenes and screens, stacked in the window in the order
    // the places are listed above. Every way between them shows one and hides
    // the other in the same step, so only one shows at a time and the order
    // changes nothing on screen.
    const std::vector<Scene>& scenes() const { return scenes_; }
    // The scenes the player walks in: the strip slides in over them.
    const std::vector<forms::PictureBox*>& walkableScenes() const { return walkable_; }

    // The random numbers' generator as text, for a saved game.
    std::string randomState() const;
    static bool isRandomState(const std::string& text);
    void setRandomState(const std::string& text);

    // Opens the pause menu (Esc, the strip's menu button), when the program has one.
    std::function<void()> openMenu;
    // Starts a new game at once, when the program keeps saved games.
    std::function<void()> newGame;

    // An ending is on the screen: the story is over, with no strip and no hints.
    bool storyOver() const;

    void narrate(std::string caption) {
        text.setCaption(std::move(caption));
        narrated_ = true;  // read aloud again, even the same line
        ++narrations_;
    }
    std::uint64_t narrations() const { return narrations_; }  // every line set since the start
    void play(std::string_view wave) { platform.playSound(wave); }
    // The text boxes of the game's windows (what a save keeps typed).
    std::vector<forms::TextBox*> textBoxes() const;
    // After a saved game is put back: each place derives again what follows
    // from the story (a tool-tip, a field), as it did when it happened.
    void restored();

private:
    void Form_Load();
    void Timer1_Timer();
    void stackWindow();
    void wireHover();
    void wireSpeech();
    void readNarration();  // the narration line, when it is new
    void wireAmbience();
    double rnd();  // uniform in [0, 1)

    std::vector<Scene> scenes_;
    std::vector<forms::PictureBox*> walkable_;
    std::optional<std::uint32_t> seed_;
    bool narrated_ = false;
    std::uint64_t narrations_ = 0;
    std::string spokenNarration_;
    std::mt19937 rng_;
};

}  // namespace core
