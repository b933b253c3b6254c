#pragma once
// A script played in-process from the start-up window, as the program plays it.
#include <nlohmann/json.hpp>

#include <functional>
#include <istream>
#include <memory>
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

// Plays the script `source` makes for the game, from the start-up window.
inline Played playSource(std::uint32_t seed,
                         const std::function<std::unique_ptr<platform::script::Source>(app::Session&)>& source) {
    platform::HeadlessPlatform host{TROVANKA_DATA_DIR};
    app::Session game{host, seed};
    std::ostringstream out, err;
    platform::ScriptRunner runner{host, game.desktop, game.hooks, out};
    // As the program does: the start-up window first, the game behind it.
    game.startUp.Form1.show();
    Played p;
    auto script = source(game);
    p.status = runner.run(*script, err);
    p.numbers = {game.game.state.hangmannumber, game.game.state.secretdoornumber};
    p.errors = err.str();
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);) p.printed.push_back(nlohmann::json::parse(line));
    return p;
}

inline Played playScript(std::istream& script, std::uint32_t seed) {
    return playSource(seed, [&](app::Session&) { return std::make_unique<platform::script::StreamSource>(script); });
}
