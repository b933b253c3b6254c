#pragma once
// Saving and loading a game: into named slots of the saves folder, and the
// autosave on every change of place, on quit and at every ending. A save or
// load asked for while a message box waits is refused: the handler that
// opened the box has not finished, and half a handler cannot be saved.
#include <functional>
#include <optional>
#include <string>

#include "core/game.h"
#include "core/save_file.h"

namespace core {

class Saves {
public:
    static constexpr const char* kAutosave = "autosave";

    // With `autosave` false nothing is written unless asked for (the
    // script mode without a saves folder of its own).
    Saves(Game& game, SaveFolder folder, bool autosave);
    ~Saves();

    const SaveFolder& folder() const { return folder_; }

    // Throw SaveError; load changes nothing when it fails.
    void save(const std::string& slot);
    void load(const std::string& slot);
    // From now on every save is refused with `why` (a script that must not
    // write into the player's own saves); the autosave is not asked.
    void refuseSaving(std::string why) { refusal_ = std::move(why); }
    // A save or a load can happen now (no message box, no button held).
    std::optional<std::string> busy() const;

    // Everything back as the program started, then a new game in the game
    // window (new numbers, no intro).
    void newGame();

    // The autosave, or its backup when the autosave is damaged, holds a game
    // that has not ended.
    bool canContinue() const;
    // Loads that game; throws SaveError and changes nothing when it fails.
    void continueGame();
    // Written before the program ends; a failure is reported, and the first
    // one is shown in the window's notice too.
    void autosaveNow();

    // The place the player is in, as a player calls it.
    std::string placeName() const;
    // The game has reached one of its endings.
    bool finished() const;

    // Called after a load or a new game has replaced the game (the menu closes).
    std::function<void()> onReplaced;

    // Where failures are told in full, with their technical reason: the
    // autosave's, and those the player is shown in words of his own
    // (standard error by default).
    std::function<void(const std::string&)> report;

private:
    SavedGame snapshot() const;
    void restore(const SavedGame& saved, const std::string& name);
    void autosaveFailed(const SaveError& e);
    const forms::Control* currentPlace() const;
    const Scene* sceneOf(const forms::Control& place) const;  // the scene it is, if a place declared it
    void afterEvent();

    Game& g;
    SaveFolder folder_;
    bool autosave_;
    const forms::Control* lastPlace_ = nullptr;
    nlohmann::json pristine_;  // the game as the program started
    std::optional<std::string> refusal_;
    bool failureShown_ = false;  // the notice of a failed autosave, once a run
};

}  // namespace core
