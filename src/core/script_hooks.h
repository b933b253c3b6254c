#pragma once
// What the script mode may see and do in a game: its observable state, the
// variables as a testing aid, and a player's moves to reach the strip.
#include <functional>
#include <optional>
#include <string>

#include "core/game.h"
#include "core/saves.h"
#include "platform/script.h"

namespace core {

class ScriptHooks : public platform::ScriptHooks {
public:
    explicit ScriptHooks(Game& game, Saves* saves = nullptr) : g(game), saves_(saves) {}

    void dump(nlohmann::ordered_json& out) override;
    bool setVar(const std::string& name, long long value) override;
    void prepareClick(forms::Control& target, platform::Gestures& gestures) override;
    void prepareDrag(forms::Control& item, platform::Gestures& gestures) override;
    void save(const std::string& slot) override;
    void load(const std::string& slot) override;
    void openMenu() override;

    std::function<void()> menu;  // opens the pause menu, when there is one
    // Why the script's `save` is refused, when it is (a replay must not
    // write into the player's own saves, which the menu still may).
    std::optional<std::string> saveRefused;

private:
    forms::PictureBox* currentScene() const;
    // Moves over the current scene's own background within the given rows.
    void hoverScene(platform::Gestures& gestures, int fromRow, int toRow);
    void bringStripUp(platform::Gestures& gestures);
    void scrollUntilReachable(forms::Control& item, platform::Gestures& gestures);
    bool inside(const forms::Control& c, const forms::Control& container) const;
    Saves& saves();
    Game& g;
    Saves* saves_;
};

}  // namespace core
