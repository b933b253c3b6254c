/*
 * Gives the start-up window its continue and load choices, each only when there is something to
 * continue or load.
 */
#include "menu/start_offers.h"

#include "menu/menu_texts.h"

namespace menu {

void offerSavedGames(intro::StartUp& startUp, core::Saves& saves, PauseMenu& pauseMenu, forms::Desktop& desktop) {
    // Both callbacks capture by reference, so the saves, the desktop and the menu must outlive the
    // start-up window's offers.
    if (saves.canContinue())
        startUp.offerContinue([&saves, &desktop] {
            try {
                saves.continueGame();
            } catch (const core::SaveError& e) {
                if (saves.report) saves.report(std::string("cannot continue the last game: ") + e.what());
                desktop.messageBox(texts::kCannotContinue);
            }
        });
    if (pauseMenu.anySlotSaved()) startUp.offerLoad([&pauseMenu] { pauseMenu.openLoad(); });
}

}  // namespace menu
