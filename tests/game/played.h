#pragma once
// A script played in-process from the start-up window, as the program plays it.
#include <nlohmann/json.hpp>

#include <istream>
#include <sstream>
#include <string>
#include <vector>

#include "core/game.h"
#include "core/script_hooks.h"
#include "intro/start_up.h"
#include "platform/script.h"

struct Played {
    int status = 0;
    std::string errors;
    std::vector<nlohmann::json> printed;
    nlohmann::json numbers;  // the two telephone numbers of the game, as it ended
};

inline Played playScript(std::istream& script, std::uint32_t seed) {
    platform::HeadlessPlatform host{TROVANKA_DATA_DIR};
    forms::Desktop desktop{host};
    core::Game game{host, desktop, seed};
    intro::StartUp startUp{game};
    core::ScriptHooks hooks{game};
    std::ostringstream out, err;
    platform::ScriptRunner runner{host, desktop, hooks, out};
    // As the program does: the start-up window first, the game behind it.
    startUp.Form1.show();
    Played p;
    p.status = runner.run(script, err);
    p.numbers = {game.state.hangmannumber, game.state.secretdoornumber};
    p.errors = err.str();
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);) p.printed.push_back(nlohmann::json::parse(line));
    return p;
}
