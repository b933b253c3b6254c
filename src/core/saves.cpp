#include "core/saves.h"

#include <ctime>
#include <iostream>
#include <utility>

#include "core/game_snapshot.h"
#include "i18n/i18n.h"
#include "platform/files.h"

#ifndef TROVANKA_VERSION
#define TROVANKA_VERSION "unknown"
#endif

namespace core {

namespace {
std::string utcNow() {
    std::time_t t = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&t, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}
}  // namespace

Saves::Saves(Game& game, SaveFolder folder, bool autosave)
    : g(game), folder_(std::move(folder)), autosave_(autosave) {
    report = [](const std::string& what) { std::cerr << "trovanka2: " << what << "\n"; };
    if (autosave_) g.desktop.afterEvent = [this] { afterEvent(); };
    g.newGame = [this] { newGame(); };
    pristine_ = captureGame(g);
}

void Saves::newGame() {
    if (onReplaced) onReplaced();
    restoreGame(g, pristine_, false);
    g.hra2.show();  // not loaded yet: its Load starts the game
}

Saves::~Saves() {
    if (autosave_) g.desktop.afterEvent = nullptr;
    g.newGame = nullptr;
}

const forms::Control* Saves::currentPlace() const {
    if (!g.hra2.loaded() || !g.hra2.visible()) return nullptr;
    // The top visible screen of the game window, below the strip.
    for (const forms::Control* c : g.hra2.children())
        if (c->visible() && c != &g.strip.inventory && c != &g.text) return c;
    return nullptr;
}

std::string Saves::placeName() const {
    const forms::Control* place = currentPlace();
    if (!place) return N_("Úvod");
    if (finished()) return "Konec";
    const Scene* scene = sceneOf(*place);
    return scene && scene->title ? scene->title : place->name();
}

const Scene* Saves::sceneOf(const forms::Control& place) const {
    for (const Scene& scene : g.scenes())
        if (&scene.box == &place) return &scene;
    return nullptr;
}

bool Saves::finished() const {
    const forms::Control* place = currentPlace();
    const Scene* scene = place ? sceneOf(*place) : nullptr;
    return scene && scene->kind == Scene::Kind::Ending;
}

std::optional<std::string> Saves::busy() const {
    if (g.desktop.messageBoxText()) return "a message box is open";
    if (g.desktop.buttonHeld()) return "a mouse button is held";
    return std::nullopt;
}

SavedGame Saves::snapshot() const {
    SavedGame s;
    s.info.gameVersion = TROVANKA_VERSION;
    s.info.date = utcNow();
    s.info.place = placeName();
    s.info.money = g.state.money;
    s.info.finished = finished();
    for (const forms::Form* f : g.desktop.forms())
        if (f->saved && f->visible()) {
            s.info.thumbnail = g.platform.thumbnailPng(*f);
            break;
        }
    s.state = captureGame(g);
    return s;
}

void Saves::save(const std::string& slot) {
    if (refusal_) throw SaveError(SaveError::Kind::Unwritable, *refusal_);
    if (auto why = busy()) throw SaveError(SaveError::Kind::Unwritable, "cannot save now: " + *why);
    folder_.file(slot);  // a bad name is refused before any work
    folder_.write(slot, snapshot());
}

void Saves::load(const std::string& slot) {
    if (auto why = busy()) throw SaveError(SaveError::Kind::Unreadable, "cannot load now: " + *why);
    restore(folder_.read(slot), slot);
}

void Saves::restore(const SavedGame& saved, const std::string& name) {
    try {
        restoreGame(g, saved.format == 1 ? migrateFormat1(saved.state) : saved.state);
    } catch (const BadSnapshot& e) {
        throw SaveError(SaveError::Kind::Damaged, name + ": " + e.what());
    }
    lastPlace_ = currentPlace();
    if (onReplaced) onReplaced();
}

bool Saves::canContinue() const {
    try {
        return !folder_.read(kAutosave).info.finished;
    } catch (const SaveError& e) {
        if (!backupMayStandIn(e)) return false;
    }
    try {
        return !folder_.readBackup(kAutosave).info.finished;
    } catch (const SaveError&) {
        return false;
    }
}

void Saves::continueGame() {
    try {
        load(kAutosave);
    } catch (const SaveError& damaged) {
        // The game before the last change of place, rather than none.
        if (!backupMayStandIn(damaged)) throw;
        SavedGame backup;
        try {
            backup = folder_.readBackup(kAutosave);
        } catch (const SaveError&) {
            throw damaged;
        }
        restore(backup, std::string(kAutosave) + " (backup)");
    }
}

void Saves::autosaveNow() {
    // A message box still open is not saved: the game as it stands is. Every
    // box of this game is the last step of its handler or comes before the
    // game starts, so nothing that follows a box is lost.
    if (!autosave_ || !g.hra2.loaded()) return;
    try {
        folder_.write(kAutosave, snapshot());
    } catch (const SaveError& e) {
        autosaveFailed(e);
    }
}

void Saves::autosaveFailed(const SaveError& e) {
    if (report) report(std::string("autosave: ") + e.what());
    // A player started from the menu sees no standard error: the window says
    // it once, where and why, and does not nag at every place after.
    if (failureShown_) return;
    failureShown_ = true;
    if (folder_.dir().empty()) g.platform.notice(N_("Hru se nepodařilo automaticky uložit: chybí složka na uložené hry"));
    else
        g.platform.notice(i18n::compose(N_("Hru se nepodařilo automaticky uložit do %s: %s"),
                                        platform::shownPath(folder_.dir()), platform::czechWriteReason(e.code)));
}

void Saves::afterEvent() {
    const forms::Control* place = currentPlace();
    if (place == lastPlace_) return;
    lastPlace_ = place;
    if (place) autosaveNow();
}

}  // namespace core
