#pragma once
// A whole game in the script mode, played in-process by the tests.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>
#include <string>
#include <vector>

#include "app/session.h"
#include "platform/script.h"

struct Session {
    platform::HeadlessPlatform host{TROVANKA_DATA_DIR};
    app::Session app{host, 7u};
    forms::Desktop& desktop = app.desktop;
    core::Game& game = app.game;
    core::ScriptHooks& hooks = app.hooks;
    std::ostringstream out, err;
    platform::ScriptRunner runner{host, desktop, hooks, out};
    int status = 0;

    Session() { game.hra2.show(); }
    // Shows no window: for a fixture that starts the game elsewhere.
    struct Unshown {};
    explicit Session(Unshown) {}

    // Runs script lines; returns every JSON line printed.
    std::vector<nlohmann::json> run(const std::string& script) {
        out.str("");
        err.str("");
        std::istringstream in(script);
        status = runner.run(in, err);
        std::vector<nlohmann::json> lines;
        std::istringstream printed(out.str());
        for (std::string line; std::getline(printed, line);) lines.push_back(nlohmann::json::parse(line));
        return lines;
    }
    // Runs the script and dumps the state after it; the script must succeed.
    nlohmann::json after(const std::string& script) {
        auto lines = run(script + "\ndump\n");
        EXPECT_EQ(status, 0) << err.str();
        return lines.empty() ? nlohmann::json{} : lines.back();
    }
    nlohmann::json dump() { return after(""); }
    // Runs a script that must fail; returns the error line.
    std::string failure(const std::string& script) {
        run(script);
        EXPECT_EQ(status, 1);
        return err.str();
    }
    static bool has(const nlohmann::json& list, const std::string& name) {
        for (const auto& v : list)
            if (v == name) return true;
        return false;
    }
};

// The line under the picture in a dump.
inline std::string narration(const nlohmann::json& d) { return d["narration"]; }
