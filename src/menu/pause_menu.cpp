/*
 * The pause menu, built as one overlay form holding four panels: the main buttons, the save/load
 * slots, the settings and a yes/no question. show() keeps exactly one panel visible, records the
 * page in page_, refreshes that page's contents and puts the keyboard choice back on the first
 * entry. choices() gives each page's selectable controls in keyboard order, and placeMarker()
 * moves that page's marker beside the choice and reads it aloud. ask() stores an action and the
 * page to return to, and the yes and no buttons go back there. open() and openLoad() pause the
 * desktop timers, and close() resumes them.
 */
#include "menu/pause_menu.h"

#include <algorithm>

#include "menu/menu_texts.h"

namespace menu {

using forms::Control;
using forms::Key;

namespace {
// A slot is placed by column i % 3 and row i / 3 from its index; for example, i = 4 gives left (15
// + 195) * 15 = 3150 and top (50 + 190) * 15 = 3600.
constexpr int kSlotWidth = 2700, kSlotHeight = 2550;
constexpr int kMarker = 300;  // the marker's square, in twips

}  // namespace

// The picture, place and money/date rectangles are relative to box, so the three children move
// with the slot.
PauseMenu::Slot::Slot(int i)
    : box("pozice" + std::to_string(i + 1),
          {(15 + (i % 3) * 195) * 15, (50 + (i / 3) * 190) * 15, kSlotWidth, kSlotHeight},
          {.pointer = forms::Pointer::Hand, .background = forms::Color{240, 240, 240}, .border = true}),
      náhled("náhled" + std::to_string(i + 1), {150, 150, 2400, 1800},
             {.pointer = forms::Pointer::Hand, .background = forms::Color{200, 200, 200}}),
      popis("popis" + std::to_string(i + 1), {60, 1980, 2580, 270},
            {.font = {.size = 8.25, .bold = true}, .back = forms::Color{240, 240, 240}, .align = forms::Align::Center}),
      datum("datum" + std::to_string(i + 1), {60, 2250, 2580, 270},
            {.font = {.size = 8.25, .bold = true}, .back = forms::Color{240, 240, 240}, .align = forms::Align::Center}) {
    box.add(náhled);
    box.add(popis);
    box.add(datum);
}

PauseMenu::PauseMenu(core::Game& game, core::Saves& saves) : g(game), saves_(saves) {
    menu.overlay = true;
    menu.saved = false;
    // Each panel gets its own marker, in the order main, slots, settings, question. placeMarker
    // relies on this order when it picks výběr[0] to výběr[3] by page.
    for (forms::PictureBox* panel : {&hlavní, &ukládání, &volby, &otázka}) {
        panel->hide();
        menu.add(*panel);
        výběr.push_back(std::make_unique<forms::Label>("výběr", forms::Rect{0, 0, kMarker, kMarker}, marker()));
    }
    // Windowless labels lie beneath the buttons; the markers sit beside them.
    hlavní.add(nadpis);
    for (forms::Button* b : {&pokračovat, &uložit, &nahrát, &nastavení, &nováhra, &konec}) hlavní.add(*b);
    ukládání.add(nadpispozic);
    for (int i = 0; i < kSlots; ++i) {
        slots.push_back(std::make_unique<Slot>(i));
        ukládání.add(slots[i]->box);
        // All four parts of a slot share one handler, so a click on the picture or on a caption
        // still reaches slotClicked. i is captured by value so that each slot keeps its own index.
        for (Control* c : std::initializer_list<Control*>{&slots[i]->box, &slots[i]->náhled, &slots[i]->popis, &slots[i]->datum})
            c->onClick = [this, i] { slotClicked(i); };
    }
    ukládání.add(stav);
    ukládání.add(zpětpozice);
    volby.add(nadpisvoleb);
    volby.add(hlasitost);
    volby.add(posuvník);
    posuvník.add(jezdec);
    volby.add(celáobrazovka);
    volby.add(jazyk);
    volby.add(předčítání);
    volby.add(zvedání);
    volby.add(písmo);
    volby.add(pomoc);
    volby.add(hotovo);
    otázka.add(dotaz);
    otázka.add(ano);
    otázka.add(ne);
    hlavní.add(*výběr[0]);
    ukládání.add(*výběr[1]);
    volby.add(*výběr[2]);
    otázka.add(*výběr[3]);
    g.desktop.addForm(menu);

    nadpis.setCaption(texts::kTitle);
    nadpisvoleb.setCaption(texts::kSettings);
    pokračovat.setCaption(texts::kResume);
    uložit.setCaption(texts::kSave);
    nahrát.setCaption(texts::kLoad);
    nastavení.setCaption(texts::kSettings);
    nováhra.setCaption(texts::kNewGame);
    konec.setCaption(texts::kQuit);
    zpětpozice.setCaption(texts::kBack);
    hotovo.setCaption(texts::kBack);
    ano.setCaption(texts::kYes);
    ne.setCaption(texts::kNo);

    pokračovat.onClick = [this] { close(); };
    uložit.onClick = [this] { show(Page::Save); };
    nahrát.onClick = [this] { show(Page::Load); };
    nastavení.onClick = [this] { show(Page::Settings); };
    nováhra.onClick = [this] {
        ask(texts::kNewGameQuestion, [this] { saves_.newGame(); });
    };
    // The autosave is written on the way out, as for the X button; the
    // question only guards against a slip of the hand.
    konec.onClick = [this] { ask(texts::kQuitQuestion, [this] { g.desktop.endProgram(); }); };
    zpětpozice.onClick = [this] { back(); };
    hotovo.onClick = [this] { back(); };
    // The action is taken out of yes_ before it runs, so it runs once. The question page is also
    // left before the action, so a save's refreshSlots and choose(i) act on the slot page and not
    // on the two question buttons.
    ano.onClick = [this] {
        auto yes = std::exchange(yes_, nullptr);
        show(askedFrom_);
        if (yes) yes();
    };
    ne.onClick = [this] {
        yes_ = nullptr;
        show(askedFrom_);
    };
    // Each toggle changes the platform setting first and then rebuilds every caption from the
    // platform, so the buttons always show the stored value.
    celáobrazovka.onClick = [this] {
        g.platform.setFullscreen(!g.platform.fullscreen());
        refreshSettings();
    };
    // Czech and English take turns; the choice is remembered like the others.
    jazyk.onClick = [this] {
        g.platform.setLanguage(g.platform.language() == i18n::Language::Czech ? i18n::Language::English
                                                                              : i18n::Language::Czech);
        refreshSettings();
    };
    předčítání.onClick = [this] {
        g.platform.setSpeech(!g.platform.speech());
        refreshSettings();
    };
    zvedání.onClick = [this] {
        g.platform.setPickUpByClick(!g.platform.pickUpByClick());
        // The desktop keeps its own copy of this setting, so it is copied from the platform after
        // each change.
        g.desktop.pickUpOnClick = g.platform.pickUpByClick();
        refreshSettings();
    };
    písmo.onClick = [this] {
        g.platform.setBigText(!g.platform.bigText());
        refreshSettings();
    };
    pomoc.onClick = [this] {
        g.platform.setNewcomerAids(!g.platform.newcomerAids());
        g.actions.applyAids();
        refreshSettings();
    };
    // The slider follows the pointer while the button is held on it.
    auto slide = [this](int x) { setVolume((x - jezdec.rect().width / 2) * 100 / (posuvník.rect().width - jezdec.rect().width)); };
    posuvník.onMouseDown = [slide](const forms::MouseEvent& e) { slide(e.pos.x); };
    posuvník.onMouseMove = [this, slide](const forms::MouseEvent& e) {
        if (g.desktop.captured() == &posuvník) slide(e.pos.x);
    };
    // The knob's own events are relative to the knob, so its left edge is added to turn the
    // position into track coordinates.
    jezdec.onMouseMove = [this, slide](const forms::MouseEvent& e) {
        if (g.desktop.captured() == &jezdec) slide(jezdec.rect().left + e.pos.x);
    };
    // Keys that key() does not handle return false, so other code can still act on them.
    menu.onKey = [this](Key k) { return key(k); };
    // However a game is loaded (a slot here, or a script's `load`), the menu
    // closes and the clock runs again.
    saves_.onReplaced = [this] { close(); };
    g.openMenu = [this] { open(); };
}

// The menu opens only over the game form and never over a message box. The isOpen check keeps a
// second call from pausing the timers twice.
void PauseMenu::open() {
    if (isOpen() || g.desktop.messageBoxText() || g.desktop.front() != &g.hra2) return;
    g.desktop.pauseTimers();
    show(Page::Main);
    menu.show();
}

// Unlike open(), this works whatever form is in front. loadOnly_ makes Back and Escape close the
// menu instead of showing the main page.
void PauseMenu::openLoad() {
    if (isOpen() || g.desktop.messageBoxText()) return;
    g.desktop.pauseTimers();
    loadOnly_ = true;
    show(Page::Load);
    menu.show();
}

// Closing when already closed does nothing, so each resumeTimers pairs with the pauseTimers made
// by an opening.
void PauseMenu::close() {
    if (!isOpen()) return;
    loadOnly_ = false;
    menu.hide();
    g.desktop.resumeTimers();
}

void PauseMenu::back() {
    if (loadOnly_) close();
    else show(Page::Main);
}

// The first slot that reads, or whose backup may stand in, answers true; the game that was read is
// discarded.
bool PauseMenu::anySlotSaved() const {
    for (int i = 0; i < kSlots; ++i) {
        try {
            saves_.folder().read(slotName(i));
            return true;
        } catch (const core::SaveError& e) {
            if (backupStandsIn(slotName(i), e)) return true;
            // empty, damaged or newer: the next slot
        }
    }
    return false;
}

// A backup counts only for errors that core::backupMayStandIn accepts, and only if the backup
// itself can be read.
bool PauseMenu::backupStandsIn(const std::string& slot, const core::SaveError& e) const {
    if (!core::backupMayStandIn(e)) return false;
    try {
        saves_.folder().readBackup(slot);
        return true;
    } catch (const core::SaveError&) {
        return false;
    }
}

void PauseMenu::show(Page page) {
    page_ = page;
    hlavní.setVisible(page == Page::Main);
    ukládání.setVisible(page == Page::Save || page == Page::Load);
    volby.setVisible(page == Page::Settings);
    otázka.setVisible(page == Page::Question);
    if (page == Page::Save || page == Page::Load) {
        nadpispozic.setCaption(page == Page::Save ? texts::kSaveTitle : texts::kLoadTitle);
        stav.setCaption("");
        refreshSlots();
    }
    if (page == Page::Settings) refreshSettings();
    choose(0);
}

// The function is const but hands out pointers that key() and press() act on, hence the casts. On
// slot pages, index i is slot i and the Back button comes last. On the settings page, index 0 is
// the slider, which key() treats specially.
std::vector<Control*> PauseMenu::choices() const {
    switch (page_) {
        case Page::Main: return {const_cast<forms::Button*>(&pokračovat), const_cast<forms::Button*>(&uložit),
                                 const_cast<forms::Button*>(&nahrát), const_cast<forms::Button*>(&nastavení),
                                 const_cast<forms::Button*>(&nováhra), const_cast<forms::Button*>(&konec)};
        case Page::Save:
        case Page::Load: {
            std::vector<Control*> list;
            for (const auto& s : slots) list.push_back(&s->box);
            list.push_back(const_cast<forms::Button*>(&zpětpozice));
            return list;
        }
        case Page::Settings: return {const_cast<forms::PictureBox*>(&posuvník), const_cast<forms::Button*>(&celáobrazovka),
                                     const_cast<forms::Button*>(&jazyk), const_cast<forms::Button*>(&předčítání),
                                     const_cast<forms::Button*>(&zvedání), const_cast<forms::Button*>(&písmo),
                                     const_cast<forms::Button*>(&pomoc), const_cast<forms::Button*>(&hotovo)};
        case Page::Question: return {const_cast<forms::Button*>(&ano), const_cast<forms::Button*>(&ne)};
    }
    return {};
}

void PauseMenu::choose(int index) {
    auto list = choices();
    // The index wraps both ways. With a list of 7, index -3 gives (-3 % 7 + 7) % 7 = 4, and index
    // 7 gives 0.
    chosen_ = list.empty() ? 0 : (index % static_cast<int>(list.size()) + static_cast<int>(list.size())) % static_cast<int>(list.size());
    placeMarker();
}

void PauseMenu::placeMarker() {
    auto list = choices();
    for (auto& m : výběr) m->hide();
    if (list.empty()) return;
    // chosen_ is always inside the list, because choose() reduces it modulo the list's size.
    const Control& c = *list[chosen_];
    forms::Label& marker = *výběr[page_ == Page::Main       ? 0
                                  : page_ == Page::Settings ? 2
                                  : page_ == Page::Question ? 3
                                                            : 1];
    // Beside the control on the left; above a slot, where there is no room beside it.
    bool slot = c.parent() == &ukládání && c.kind() == Control::Kind::PictureBox;
    // For the slot at left 3150, the marker's left is 3150 + (2700 - 300) / 2 = 4350, and it sits
    // 300 above the slot's top edge.
    int left = slot ? c.rect().left + (c.rect().width - kMarker) / 2 : c.rect().left - kMarker - 60;
    int top = slot ? c.rect().top - kMarker : c.rect().top + (c.rect().height - kMarker) / 2;
    marker.setRect({left, top, kMarker, kMarker});
    const char* arrow = slot ? "▼" : "»";  // a sign, the same in every language
    marker.setCaption(arrow);
    marker.show();
    // Read aloud: the choice's own words (a slot by its place).
    if (c.kind() == Control::Kind::Button) g.platform.speak(static_cast<const forms::Button&>(c).source());
    else if (slot) g.platform.speak(slots[static_cast<std::size_t>(chosen_)]->popis.source());
    else if (&c == &posuvník) g.platform.speak(hlasitost.source());
}

bool PauseMenu::key(Key k) {
    switch (k) {
        // Slots stand three to a row, so Up and Down on slot pages move a whole row; past either
        // end the index wraps through the Back button.
        case Key::Up: choose(chosen_ - (page_ == Page::Save || page_ == Page::Load ? 3 : 1)); return true;
        case Key::Down: choose(chosen_ + (page_ == Page::Save || page_ == Page::Load ? 3 : 1)); return true;
        case Key::Left:
        case Key::Right: {
            int step = k == Key::Left ? -1 : 1;
            // On the slider, Left and Right change the volume by 10 instead of moving the choice;
            // setVolume clamps the result.
            if (page_ == Page::Settings && chosen_ == 0) setVolume(g.platform.volume() + step * 10);
            else choose(chosen_ + step);
            return true;
        }
        case Key::Return:
        case Key::Space: {
            auto list = choices();
            if (!list.empty()) press(*list[chosen_]);
            return true;
        }
        case Key::Escape:
        case Key::Cancel:  // a game pad's B
            // On a question, Escape counts as "no" and returns to the page that asked.
            if (page_ == Page::Main) close();
            else if (page_ == Page::Question) ne.onClick();
            else back();
            return true;
        default: return false;
    }
}

void PauseMenu::press(Control& c) {
    if (c.onClick) c.onClick();
}

// Gives the short label shown on a slot, while loadProblem gives a whole sentence for the status
// line. Any kind not listed is shown as damaged.
std::string PauseMenu::problem(const core::SaveError& e) {
    using Kind = core::SaveError::Kind;
    switch (e.kind) {
        case Kind::Newer: return texts::kNewerSlot;
        case Kind::Folder: return texts::kFolderSlot;
        case Kind::Missing: return texts::kEmptySlot;
        case Kind::Unreadable: return texts::kUnreadableSlot;
        default: return texts::kDamagedSlot;
    }
}

// Why a slot cannot be loaded, as one whole sentence for the catalogue.
const char* PauseMenu::loadProblem(const core::SaveError& e) {
    using Kind = core::SaveError::Kind;
    switch (e.kind) {
        case Kind::Newer: return texts::kCannotLoadNewer;
        case Kind::Folder: return texts::kCannotLoadFolder;
        case Kind::Missing: return texts::kCannotLoadEmpty;
        case Kind::Unreadable: return texts::kCannotLoadUnreadable;
        default: return texts::kCannotLoadDamaged;
    }
}

// The unusable and backup flags are worked out again on every showing, so they always follow the
// folder as it is now.
void PauseMenu::refreshSlots() {
    for (int i = 0; i < kSlots; ++i) {
        Slot& s = *slots[i];
        unusable_[i].reset();
        backup_[i] = false;
        // One picture a slot, replaced at each showing: the list keeps six.
        const std::string picture = "save thumbnail " + std::to_string(i + 1);
        std::string thumbnail;
        try {
            core::SavedGame saved = saves_.folder().read(slotName(i));
            s.popis.setCaption(saved.info.place);
            // The money first: a player out of money looks for a slot from before it went.
            const std::string moneyAndDate = i18n::money(saved.info.money) + " · " + core::localDate(saved.info.date);
            s.datum.setCaption(moneyAndDate);
            thumbnail = std::move(saved.info.thumbnail);
        } catch (const core::SaveError& e) {
            // An empty slot is not unusable, so saving into it asks no question.
            if (e.kind != core::SaveError::Kind::Missing) unusable_[i] = e.kind;
            backup_[i] = backupStandsIn(slotName(i), e);
            s.popis.setCaption(backup_[i] ? texts::kDamagedWithBackup : problem(e));
            s.datum.setCaption("");
        }
        // A thumbnail that cannot be drawn (damaged, empty, too large) leaves
        // the slot grey; the game in it is as good as any.
        s.náhled.setPicture(g.platform.definePicture(picture, std::move(thumbnail)) ? picture : "");
    }
}

// A restorable backup takes precedence on both pages: the click restores it instead of saving or
// loading.
void PauseMenu::slotClicked(int i) {
    const std::string slot = slotName(i);
    if (backup_[i]) {
        restoreBackup(i);
        return;
    }
    if (page_ == Page::Load) {
        try {
            // A successful load closes the menu through saves_.onReplaced, so only a failure
            // leaves anything to show here.
            saves_.load(slot);
        } catch (const core::SaveError& e) {
            stav.setCaption(loadProblem(e));
        }
        return;
    }
    auto save = [this, i, slot] {
        try {
            saves_.save(slot);
            refreshSlots();
            stav.setCaption(texts::kSaved);
        } catch (const core::SaveError& e) {
            stav.setCaption(i18n::compose(texts::kCannotSave, e.what()));
        }
        // The choice is put back on the saved slot, because show() reset it to the first entry
        // when the question closed.
        choose(i);
    };
    // A damaged or unreadable slot is overwritten only after a "yes"; an unreadable one gets its
    // own question.
    if (!unusable_[i]) save();
    else if (*unusable_[i] == core::SaveError::Kind::Unreadable) ask(texts::kOverwriteUnreadable, save);
    else ask(texts::kOverwriteDamaged, save);
}

void PauseMenu::restoreBackup(int i) {
    try {
        saves_.folder().restoreBackup(slotName(i));
        stav.setCaption(texts::kBackupRestored);
    } catch (const core::SaveError& e) {
        // The player sees only a short message, and the reason goes to the report callback when
        // one is set.
        if (saves_.report) saves_.report(std::string("cannot restore the backup: ") + e.what());
        stav.setCaption(texts::kCannotRestore);
    }
    // The slots are read again, so a restored slot loses its damaged caption and backup flag.
    refreshSlots();
    choose(i);
}

void PauseMenu::ask(const char* question, std::function<void()> yes) {
    askedFrom_ = page_;
    yes_ = std::move(yes);
    dotaz.setCaption(question);
    show(Page::Question);
    // The question page lists ano and then ne, so index 1 starts the choice on "no".
    choose(1);  // "no" is the safe answer
}

void PauseMenu::setVolume(int percent) {
    g.platform.setVolume(std::clamp(percent, 0, 100));
    refreshSettings();
}

void PauseMenu::refreshSettings() {
    int v = g.platform.volume();
    hlasitost.setCaption(i18n::compose(texts::kVolume, std::to_string(v) + " %"));
    // This is the inverse of the slider's mapping. With 2700 of travel, volume 55 puts the knob's
    // left edge at 2700 * 55 / 100 = 1485.
    jezdec.setLeft((posuvník.rect().width - jezdec.rect().width) * v / 100);
    celáobrazovka.setCaption(g.platform.fullscreen() ? texts::kFullscreenOn : texts::kFullscreenOff);
    jazyk.setCaption(g.platform.language() == i18n::Language::English ? texts::kLanguageEnglish : texts::kLanguageCzech);
    předčítání.setCaption(g.platform.speech() ? texts::kSpeechOn : texts::kSpeechOff);
    zvedání.setCaption(g.platform.pickUpByClick() ? texts::kPickUpOn : texts::kPickUpOff);
    písmo.setCaption(g.platform.bigText() ? texts::kBigTextOn : texts::kBigTextOff);
    pomoc.setCaption(g.platform.newcomerAids() ? texts::kAidsOn : texts::kAidsOff);
}

}  // namespace menu
