// Trovanka 2: picks the platform (a window, or the headless script mode)
// and plays one game.
#include <SDL.h>

#include <cstring>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>

#include "core/game.h"
#include "core/script_hooks.h"
#include "platform/assets.h"
#include "platform/paths.h"
#include "platform/replay.h"
#include "platform/script.h"
#include "platform/sdl_platform.h"

namespace {

struct Options {
    std::optional<std::string> script;
    std::optional<std::string> replay;  // a script played in the window
    std::optional<std::uint32_t> seed;
};

void usage() {
    std::cerr << "usage: trovanka2 [--seed N] [--script FILE|-] [--replay FILE]\n";
}

std::optional<Options> parse(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if ((a == "--script" || a == "--seed" || a == "--replay") && i + 1 < argc) {
            std::string v = argv[++i];
            if (a == "--script") {
                o.script = v;
                continue;
            }
            if (a == "--replay") {
                o.replay = v;
                continue;
            }
            try {
                std::size_t used = 0;
                unsigned long n = std::stoul(v, &used);
                if (used != v.size() || n > 0xFFFFFFFFul) return std::nullopt;
                o.seed = static_cast<std::uint32_t>(n);
            } catch (const std::exception&) {
                return std::nullopt;
            }
        } else {
            return std::nullopt;
        }
    }
    if (o.script && o.replay) return std::nullopt;  // headless or in the window, not both
    return o;
}

int runScript(const Options& o, const std::filesystem::path& data) {
    platform::HeadlessPlatform host(data);
    forms::Desktop desktop(host);
    core::Game game(host, desktop, o.seed);
    platform::checkAssets(data, game.hra2);
    core::ScriptHooks hooks(game);
    platform::ScriptRunner runner(host, desktop, hooks, std::cout);
    game.hra2.show();
    if (*o.script == "-") return runner.run(std::cin, std::cerr);
    std::error_code ec;
    if (std::filesystem::is_directory(*o.script, ec)) {
        std::cerr << "trovanka2: " << *o.script << " is a folder, not a script\n";
        return 1;
    }
    std::ifstream in(*o.script);
    if (!in) {
        std::cerr << "trovanka2: cannot read script " << *o.script << "\n";
        return 1;
    }
    return runner.run(in, std::cerr);
}

int runWindow(const Options& o, const std::filesystem::path& data) {
    platform::SdlPlatform host(data);
    forms::Desktop desktop(host);
    core::Game game(host, desktop, o.seed);
    platform::checkAssets(data, game.hra2);
    // A replay plays its script in this window, at a pace a person can follow.
    std::ifstream replayScript;
    std::optional<core::ScriptHooks> hooks;
    std::optional<platform::Replay> replay;
    if (o.replay) {
        std::error_code ec;
        if (std::filesystem::is_directory(*o.replay, ec)) throw std::runtime_error(*o.replay + " is a folder, not a script");
        replayScript.open(*o.replay);
        if (!replayScript) throw std::runtime_error("cannot read script " + *o.replay);
        hooks.emplace(game);
        replay.emplace(desktop, *hooks, replayScript);
    }
    host.run(desktop, game.hra2);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    auto options = parse(argc, argv);
    if (!options) {
        usage();
        return 2;
    }
    const auto data = platform::dataDir();
    try {
        return options->script ? runScript(*options, data) : runWindow(*options, data);
    } catch (const platform::MissingAsset& e) {
        std::cerr << "trovanka2: " << e.what() << "\n";
        if (!options->script)
            SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Trovanka 2", e.what(), nullptr);
        return 1;
    } catch (const std::exception& e) {
        std::cerr << "trovanka2: " << e.what() << "\n";
        return 1;
    }
}
