// libFuzzer: arbitrary bytes as a saved game. Reading it either fails with a
// reason or gives a game that loads without fault.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/game_snapshot.h"
#include "core/save_file.h"
#include "intro/start_up.h"
#include "platform/script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    platform::HeadlessPlatform host{"."};
    forms::Desktop desktop{host};
    core::Game game{host, desktop, 1u};
    intro::StartUp startUp{game};
    startUp.Form1.show();
    try {
        core::SavedGame saved = core::parseSave({reinterpret_cast<const char*>(data), size});
        core::restoreGame(game, saved.format == 1 ? core::migrateFormat1(saved.state) : saved.state);
        (void)core::captureGame(game);
    } catch (const core::SaveError&) {
    } catch (const core::BadSnapshot&) {
    }
    return 0;
}
