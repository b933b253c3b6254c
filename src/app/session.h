#pragma once
// One game as the program plays it, whatever shows it: the toolkit's desktop
// on a platform, the game, the start-up window in front of it, and what a
// script may see of them. The window, the script mode and the tests all set
// a game up through this.
#include <cstdint>
#include <filesystem>
#include <optional>

#include "core/game.h"
#include "core/script_hooks.h"
#include "forms/desktop.h"
#include "intro/start_up.h"
#include "platform/assets.h"

namespace app {

struct Session {
    // `seed` fixes the telephone numbers; without it they come from the clock.
    Session(platform::Platform& host, std::optional<std::uint32_t> seed) : desktop(host), game(host, desktop, seed) {}

    forms::Desktop desktop;
    core::Game game;
    intro::StartUp startUp{game};
    core::ScriptHooks hooks{game};

    // Every picture and font both windows need, found in `data` and whole;
    // throws platform::MissingAsset naming the first that is not.
    void checkAssets(const std::filesystem::path& data) {
        platform::checkAssets(data, startUp.Form1);
        platform::checkAssets(data, game.hra2);
    }
};

}  // namespace app
