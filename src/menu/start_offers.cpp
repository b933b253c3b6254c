#include "menu/start_offers.h"

#include "menu/menu_texts.h"

namespace menu {

void offerSavedGames(intro::StartUp& startUp, core::Saves& saves, PauseMenu& pauseMenu, forms::Desktop& desktop) {
    if (saves.canContinue())
        startUp.offerContinue([&saves, &desktop] {
            try {
                saves.load(core::Saves::kAutosave);
            } catch (const core::SaveError& e) {
                desktop.messageBox(i18n::compose(texts::kCannotLoad, e.what()));
            }
        });
    if (pauseMenu.anySlotSaved()) startUp.offerLoad([&pauseMenu] { pauseMenu.openLoad(); });
}

}  // namespace menu
