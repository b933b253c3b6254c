// libFuzzer: arbitrary bytes as a script, played in a new game. Every line
// is carried out or refused with a reason; nothing else may happen. Lines
// that write pictures are left out: they would write anywhere.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <sstream>
#include <string>

#include "core/saves.h"
#include "core/script_hooks.h"
#include "intro/start_up.h"
#include "menu/pause_menu.h"
#include "platform/script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::filesystem::path saves = std::filesystem::temp_directory_path() / "trovanka2-fuzz-saves";
    std::string script;
    std::istringstream lines(std::string(reinterpret_cast<const char*>(data), size));
    for (std::string line; std::getline(lines, line);)
        if (line.find("screenshot") == std::string::npos) script += line + "\n";
    platform::HeadlessPlatform host{"."};
    forms::Desktop desktop{host};
    core::Game game{host, desktop, 1u};
    intro::StartUp startUp{game};
    core::Saves saving{game, core::SaveFolder(saves), false};
    menu::PauseMenu pauseMenu{game, saving};
    core::ScriptHooks hooks{game, &saving};
    hooks.menu = [&] { pauseMenu.open(); };
    std::ostringstream out, err;
    platform::ScriptRunner runner{host, desktop, hooks, out};
    startUp.Form1.show();
    std::istringstream in(script);
    runner.run(in, err);
    return 0;
}
