#pragma once
// A whole program in the script mode for the saving tests: the game, the
// start-up window, the saves and the pause menu, with its saves in a folder
// of the test's own.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/game.h"
#include "core/saves.h"
#include "core/script_hooks.h"
#include "intro/start_up.h"
#include "menu/pause_menu.h"
#include "platform/script.h"

struct SavedWorld {
    platform::HeadlessPlatform host{TROVANKA_DATA_DIR};
    forms::Desktop desktop{host};
    core::Game game;
    intro::StartUp startUp{game};
    core::Saves saves;
    menu::PauseMenu pauseMenu{game, saves};
    core::ScriptHooks hooks{game, &saves};

    SavedWorld(const std::filesystem::path& folder, std::uint32_t seed, bool autosave = false)
        : game(host, desktop, seed), saves(game, core::SaveFolder(folder), autosave) {
        hooks.menu = [this] { pauseMenu.open(); };
    }
};

// A folder of its own for each test, removed afterwards.
struct TempFolder {
    std::filesystem::path path;
    TempFolder() {
        path = std::filesystem::temp_directory_path() /
               ("trovanka2-saves-" + std::to_string(::getpid()) + "-" + std::to_string(counter()++));
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    static int& counter() {
        static int n = 0;
        return n;
    }
};

// Runs script lines in a world; returns the printed JSON lines, the status and the errors.
struct Ran {
    int status = 0;
    std::string out, err;
    std::vector<nlohmann::json> printed() const {
        std::vector<nlohmann::json> lines;
        std::istringstream in(out);
        for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
        return lines;
    }
};
inline Ran runIn(SavedWorld& w, const std::string& script) {
    std::ostringstream out, err;
    platform::ScriptRunner runner{w.host, w.desktop, w.hooks, out};
    std::istringstream in(script);
    Ran r;
    r.status = runner.run(in, err);
    r.out = out.str();
    r.err = err.str();
    return r;
}

inline std::string fileText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}
