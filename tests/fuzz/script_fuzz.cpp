// libFuzzer: arbitrary bytes as a script. Each line alone goes through the
// script language's parser, then the whole script is played in a new game
// through the same reader the script mode uses. Every line is carried out or
// refused with a reason; nothing else may happen. Lines that write pictures
// are left out: they would write anywhere.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <sstream>
#include <string>

#include "app/session.h"
#include "core/saves.h"
#include "core/script_hooks.h"
#include "menu/pause_menu.h"
#include "platform/script.h"
#include "platform/script_language.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::filesystem::path saves = std::filesystem::temp_directory_path() / "trovanka2-fuzz-saves";
    std::string script;
    std::istringstream lines(std::string(reinterpret_cast<const char*>(data), size));
    for (std::string line; std::getline(lines, line);) {
        try {
            platform::script::parse(line);
        } catch (const platform::ScriptError&) {
            // refused with a reason: what the parser is for
        }
        if (line.find("screenshot") == std::string::npos) script += line + "\n";
    }
    platform::HeadlessPlatform host{"."};
    app::Session game{host, 1u};
    core::Saves saving{game.game, core::SaveFolder(saves), false};
    menu::PauseMenu pauseMenu{game.game, saving};
    core::ScriptHooks hooks{game.game, &saving};
    hooks.menu = [&] { pauseMenu.open(); };
    std::ostringstream out, err;
    platform::ScriptRunner runner{host, game.desktop, hooks, out};
    game.startUp.Form1.show();
    std::istringstream in(script);
    runner.run(in, err);
    return 0;
}
