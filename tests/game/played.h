#pragma once
// A script played in-process from the start-up window, as the program plays it.
#include <nlohmann/json.hpp>

#include <istream>
#include <sstream>
#include <string>
#include <vector>

#include "app/session.h"
#include "platform/script.h"

struct Played {
    int status = 0;
    std::string errors;
    std::vector<nlohmann::json> printed;
    nlohmann::json numbers;  // the two telephone numbers of the game, as it ended
};

inline Played playScript(std::istream& script, std::uint32_t seed) {
    platform::HeadlessPlatform host{TROVANKA_DATA_DIR};
    app::Session game{host, seed};
    std::ostringstream out, err;
    platform::ScriptRunner runner{host, game.desktop, game.hooks, out};
    // As the program does: the start-up window first, the game behind it.
    game.startUp.Form1.show();
    Played p;
    p.status = runner.run(script, err);
    p.numbers = {game.game.state.hangmannumber, game.game.state.secretdoornumber};
    p.errors = err.str();
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);) p.printed.push_back(nlohmann::json::parse(line));
    return p;
}
