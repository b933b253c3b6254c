#pragma once
// The pause menu: drawn over the dimmed game window, it pauses the game's
// clock while open. Its pages: the main list, the six save slots (for
// saving or loading), the settings (volume, fullscreen) and a yes/no
// question. Everything is reachable with the mouse and with the keyboard:
// the arrows choose, Return or Space presses, Esc (a pad's B) goes back.
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/game.h"
#include "core/saves.h"

namespace menu {

class PauseMenu {
public:
    static constexpr int kSlots = 6;

    PauseMenu(core::Game& game, core::Saves& saves);

    void open();  // only over the game window, never over a message box
    // Straight to the list of slots for loading, over the window in front
    // (the start-up window); going back leaves the menu.
    void openLoad();
    void close();
    bool anySlotSaved() const;  // a slot holds a game that can be loaded, or a backup of one
    bool isOpen() const { return menu.visible(); }

    forms::Form menu{"menu", 12000, 9000, "Trovanka 2"};

    // The main page.
    forms::PictureBox hlavní{"hlavní", {3900, 1350, 4200, 6300}, kPanel};
    forms::Label nadpis{"nadpis", {0, 150, 4200, 450}, title()};
    forms::Button pokračovat{"pokračovat", {600, 900, 3000, 480}, "", kFont, kFace};
    forms::Button uložit{"uložit", {600, 1680, 3000, 480}, "", kFont, kFace};
    forms::Button nahrát{"nahrát", {600, 2460, 3000, 480}, "", kFont, kFace};
    forms::Button nastavení{"nastavení", {600, 3240, 3000, 480}, "", kFont, kFace};
    forms::Button nováhra{"nováhra", {600, 4020, 3000, 480}, "", kFont, kFace};
    forms::Button konec{"konec", {600, 4800, 3000, 480}, "", kFont, kFace};

    // The slots, for saving and for loading.
    struct Slot {
        explicit Slot(int i);
        forms::PictureBox box;     // pozice1 to pozice6
        forms::PictureBox náhled;  // the thumbnail, grey while the slot is empty
        forms::Label popis;        // the place, or why it cannot be used
        forms::Label datum;        // the money and when it was saved (neither needs translation)
    };
    forms::PictureBox ukládání{"ukládání", {1500, 600, 9000, 7500}, kPanel};
    forms::Label nadpispozic{"nadpispozic", {0, 150, 9000, 450}, title()};
    std::vector<std::unique_ptr<Slot>> slots;
    forms::Label stav{"stav", {300, 6150, 8400, 360}, note()};
    forms::Button zpětpozice{"zpět", {3450, 6750, 2100, 480}, "", kFont, kFace};

    // The settings.
    forms::PictureBox volby{"volby", {3000, 660, 6000, 7680}, kPanel};
    forms::Label nadpisvoleb{"nadpisvoleb", {0, 150, 6000, 450}, title()};
    forms::Label hlasitost{"hlasitost", {600, 750, 4800, 360}, note()};
    forms::PictureBox posuvník{"posuvník", {600, 1200, 4800, 360},
                               {.background = forms::Color{200, 200, 200}, .border = true}};
    forms::PictureBox jezdec{"jezdec", {0, 0, 240, 360}, {.background = forms::Color{64, 64, 64}}};
    forms::Button celáobrazovka{"celáobrazovka", {600, 1860, 4800, 480}, "", kFont, kFace};
    forms::Button jazyk{"jazyk", {600, 2640, 4800, 480}, "", kFont, kFace};
    // For a player without a mouse or with poor sight.
    forms::Button předčítání{"předčítání", {600, 3420, 4800, 480}, "", kFont, kFace};
    forms::Button zvedání{"zvedání", {600, 4200, 4800, 480}, "", kFont, kFace};
    forms::Button písmo{"písmo", {600, 4980, 4800, 480}, "", kFont, kFace};
    // For a player new to such games: see Platform::newcomerAids.
    forms::Button pomoc{"pomoc", {600, 5760, 4800, 480}, "", kFont, kFace};
    forms::Button hotovo{"hotovo", {1950, 6780, 2100, 480}, "", kFont, kFace};

    // A question: a new game, or overwriting a damaged slot.
    forms::PictureBox otázka{"otázka", {3000, 3000, 6000, 3000}, kPanel};
    forms::Label dotaz{"dotaz", {300, 300, 5400, 1200}, note()};
    forms::Button ano{"ano", {900, 1950, 1800, 480}, "", kFont, kFace};
    forms::Button ne{"ne", {3300, 1950, 1800, 480}, "", kFont, kFace};

    // The keyboard's choice: a marker beside it, one on each panel.
    std::vector<std::unique_ptr<forms::Label>> výběr;

private:
    static constexpr forms::Font kFont{.size = 12, .bold = true};
    static constexpr forms::Color kFace = forms::colors::white;
    static inline const forms::PictureProps kPanel{.background = forms::colors::white, .border = true};
    static forms::LabelProps title() {
        return {.font = {.size = 14.25, .bold = true}, .back = forms::colors::white, .align = forms::Align::Center};
    }
    static forms::LabelProps note() {
        return {.font = {.size = 9.75, .bold = true}, .back = forms::colors::white, .align = forms::Align::Center};
    }
    static forms::LabelProps marker() { return {.caption = "»", .font = {.size = 12, .bold = true}}; }

    enum class Page { Main, Save, Load, Settings, Question };
    void show(Page page);
    std::vector<forms::Control*> choices() const;  // the page's controls, in keyboard order
    void choose(int index);
    void placeMarker();
    bool key(forms::Key k);
    void press(forms::Control& c);
    void back();  // from a list or the settings

    void refreshSlots();
    void slotClicked(int i);
    void restoreBackup(int i);
    void ask(const char* question, std::function<void()> yes);
    void setVolume(int percent);
    void refreshSettings();
    static std::string slotName(int i) { return "slot" + std::to_string(i + 1); }
    static std::string problem(const core::SaveError& e);
    static const char* loadProblem(const core::SaveError& e);
    // The slot is damaged and its backup whole.
    bool backupStandsIn(const std::string& slot, const core::SaveError& e) const;

    core::Game& g;
    core::Saves& saves_;
    Page page_ = Page::Main;
    bool loadOnly_ = false;  // opened by openLoad
    int chosen_ = 0;
    std::function<void()> yes_;
    Page askedFrom_ = Page::Main;
    // Why a slot that holds something cannot be used, asked before it is
    // overwritten; nothing for an empty or a whole one.
    std::array<std::optional<core::SaveError::Kind>, kSlots> unusable_{};
    std::array<bool, kSlots> backup_{};  // a click restores the backup
};

}  // namespace menu
