#pragma once
// What the start-up window offers from the saved games: "Pokračovat" back
// into the game the program last ended in (from its backup when the
// autosave is damaged), unless that game had reached an ending; "Nahrát",
// the menu's list of slots, whenever a slot holds a game or a backup to
// restore, so that a player need not sit through the intro to reach a save.
#include "core/saves.h"
#include "intro/start_up.h"
#include "menu/pause_menu.h"

namespace menu {

void offerSavedGames(intro::StartUp& startUp, core::Saves& saves, PauseMenu& pauseMenu, forms::Desktop& desktop);

}  // namespace menu
