/*
 * Turns a game into a JSON snapshot and back. captureGame records the story's variables, the
 * random generator as text, each saved window with its shown controls, the strip's row, the
 * narration as message id and values, typed texts, timers, pointer, focus and hint progress.
 * restoreGame reads the same shape in two passes: it checks every part into local structs first
 * and only then applies them, so a BadSnapshot thrown midway leaves the game as it was.
 * migrateFormat1 rewrites an older layout, which listed every control with its properties, into
 * the shape restoreGame reads. The helpers field and array turn a missing or mistyped key into a
 * BadSnapshot that names where it was.
 */
#include "core/game_snapshot.h"

#include <algorithm>
#include <limits>
#include <map>
#include <set>
#include <sstream>
#include <vector>

#include "i18n/i18n.h"

namespace core {

using forms::Control;
using nlohmann::json;

namespace {

// Reads a field of the expected type, or says which one is wrong.
template <class T>
T field(const json& j, const char* key, const std::string& where) {
    // A non-object or a missing key throws. The type test then accepts any number for floating
    // types, but only integers for the other arithmetic types.
    if (!j.is_object() || !j.contains(key)) throw BadSnapshot(where + " has no " + key);
    const json& v = j.at(key);
    bool ok;
    if constexpr (std::is_same_v<T, bool>) ok = v.is_boolean();
    else if constexpr (std::is_same_v<T, std::string>) ok = v.is_string();
    else if constexpr (std::is_floating_point_v<T>) ok = v.is_number();
    else ok = v.is_number_integer();
    if (!ok) throw BadSnapshot(where + ": " + key + " has the wrong type");
    // Integer range check. Unsigned JSON values are compared with T's maximum as uint64. Signed
    // values are compared with the minimum and, when positive, with the maximum through uint64, so
    // that a T maximum beyond int64 cannot overflow the comparison. For example, with T = int,
    // 3000000000 is out of range, and with T = size_t, -1 is out of range.
    if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
        if (v.is_number_unsigned()) {
            if (v.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<T>::max()))
                throw BadSnapshot(where + ": " + key + " is out of range");
        } else {
            auto n = v.get<std::int64_t>();
            if (n < static_cast<std::int64_t>(std::numeric_limits<T>::min()) ||
                (n > 0 && static_cast<std::uint64_t>(n) > static_cast<std::uint64_t>(std::numeric_limits<T>::max())))
                throw BadSnapshot(where + ": " + key + " is out of range");
        }
    }
    // Reached only once type and range have passed, so the conversion cannot narrow.
    return v.get<T>();
}

const json& array(const json& j, const char* key, const std::string& where) {
    if (!j.is_object() || !j.contains(key) || !j.at(key).is_array()) throw BadSnapshot(where + " has no list " + key);
    return j.at(key);
}

// The story's flags are 0 or 1, its two stage counters 0 to 2, the
// telephone numbers four digits at most, as Form_Load draws them.
void checkState(const GameState& s) {
    // Form_Load draws the two numbers as rnd() * 10000 with rnd() below 1, so 0 to 9999 covers
    // every drawn value.
    bool ok = s.money >= 0 && s.money <= kMostMoney && s.hangmannumber >= 0 && s.hangmannumber <= 9999 &&
              s.secretdoornumber >= 0 && s.secretdoornumber <= 9999;
    // forEachVariable hands out mutable references, so the check walks a copy and leaves the
    // caller's state untouched.
    GameState copy = s;
    forEachVariable(copy, [&](const char* name, auto& v) {
        // Only variables of type Flag get the 0..1 bound, or 0..2 for the two stage counters; the
        // other variables were checked above.
        if constexpr (std::is_same_v<std::remove_reference_t<decltype(v)>, Flag>) {
            const bool stage = std::string_view(name) == "edacomputerstage" || std::string_view(name) == "hospitalmanstage";
            ok = ok && v >= 0 && v <= (stage ? 2 : 1);
        }
    });
    if (!ok) throw BadSnapshot("the variables are out of the game's range");
}

// A narration as what it was composed from, and back.
json captureNarration(const forms::Label& text) {
    // The font size tells a shrunken line apart: 8 is below 9.75 and is saved as small.
    i18n::Message m = i18n::messageOf(text.source());
    return {{"message", m.id}, {"values", m.values}, {"small", text.font().size < Game::kNarrationSize}};
}

// Each list element is wrapped in an object so that field's string check applies to it. The number
// of values must equal the number of "%s" in the id: for "a %s b %s", exactly two. The bounds are
// 4096 bytes of id, four values and 256 bytes a value. An id with no values is used as it stands.
std::string checkNarration(const json& j) {
    std::string id = field<std::string>(j, "message", "the narration");
    std::vector<std::string> values;
    for (const json& v : array(j, "values", "the narration")) {
        json wrapped{{"v", v}};
        values.push_back(field<std::string>(wrapped, "v", "the narration"));
    }
    std::size_t places = 0;
    // Stepping two past each match means the next search starts after that "%s".
    for (std::size_t at = 0; (at = id.find("%s", at)) != std::string::npos; at += 2) ++places;
    if (id.size() > 4096 || values.size() != places || values.size() > 4 ||
        std::any_of(values.begin(), values.end(), [](const std::string& v) { return v.size() > 256; }))
        throw BadSnapshot("the narration is not one the game can tell");
    return values.empty() ? id : i18n::composeAll(id.c_str(), values);
}

// These dotted names key the snapshot's typed texts and focus. A box that belongs to no window
// goes by its bare name.
std::string qualifiedName(const forms::TextBox& box) {
    return box.form() ? box.form()->name() + "." + box.name() : box.name();
}

// The names of a window's shown controls, in the order declared; a name
// that two controls share stands once for each of them that is shown.
json shownNames(const forms::Form& f) {
    // restoreGame matches a repeated name to the controls of that name in this same declared
    // order.
    json names = json::array();
    for (const Control* c : f.declared())
        if (c->visible()) names.push_back(c->name());
    return names;
}

}  // namespace

// Only windows and text boxes marked saved are kept. A timer for which the desktop reports no
// remaining time is stored with 0, and no focus is stored as null.
json captureGame(Game& g) {
    json windows = json::array();
    for (forms::Form* f : g.desktop.forms())
        if (f->saved)
            windows.push_back({{"name", f->name()}, {"visible", f->visible()}, {"loaded", f->loaded()}, {"shown", shownNames(*f)}});
    json vars = json::object();
    forEachVariable(g.state, [&](const char* name, auto value) { vars[name] = value; });
    json timers = json::array();
    for (const forms::Timer* t : g.desktop.timers()) {
        auto left = g.desktop.timerRemaining(*t);
        timers.push_back({{"name", t->name()}, {"interval", t->interval()}, {"remaining", left ? *left : 0}});
    }
    json typed = json::object();
    for (forms::TextBox* box : g.textBoxes())
        typed[qualifiedName(*box)] = {{"text", box->text()}, {"caret", box->caret()}, {"anchor", box->anchor()}};
    auto pointer = g.desktop.pointerState();
    forms::TextBox* focus = g.desktop.focus();
    Hints::Progress hints = g.hints.progress();
    return {{"vars", vars},
            {"random", g.randomState()},
            {"windows", windows},
            {"row", g.strip.inv.rect().left},
            {"narration", captureNarration(g.text)},
            {"typed", typed},
            {"timers", timers},
            {"pointer", {{"x", pointer.at.x}, {"y", pointer.at.y}, {"rested", pointer.restedMs}}},
            {"focus", focus ? json(qualifiedName(*focus)) : json(nullptr)},
            {"hints", {{"seen", hints.seen}, {"step", hints.step}, {"taken", hints.taken}}}};
}

// Each old window's visible controls become its shown list. The first rect value of the control
// inv becomes the row, the caption of hra2's text becomes the narration, with small taken from
// fontSize, and every control with a caret becomes a typed entry. A visible or loaded key that is
// missing becomes null, which restoreGame's bool check then rejects.
json migrateFormat1(const json& old) {
    if (!old.is_object()) throw BadSnapshot("the game state is not an object");
    json windows = json::array(), typed = json::object();
    json row = nullptr, narration = nullptr;
    for (const json& jf : array(old, "forms", "the game")) {
        const std::string name = field<std::string>(jf, "name", "a window");
        json shown = json::array();
        for (const json& jc : array(jf, "controls", name)) {
            const std::string control = field<std::string>(jc, "name", name);
            if (field<bool>(jc, "visible", name + "." + control)) shown.push_back(control);
            // What the controls held that is state: the strip's row, the
            // narration and what was typed.
            if (control == "inv" && jc.contains("rect") && jc.at("rect").is_array() && !jc.at("rect").empty())
                row = jc.at("rect")[0];
            if (name == "hra2" && control == "text") {
                i18n::Message m = i18n::messageOf(field<std::string>(jc, "caption", "the narration"));
                narration = {{"message", m.id}, {"values", m.values},
                             {"small", field<double>(jc, "fontSize", "the narration") < Game::kNarrationSize}};
            }
            if (jc.contains("caret"))
                typed[name + "." + control] = {{"text", jc.value("text", json())}, {"caret", jc.at("caret")},
                                               {"anchor", jc.value("anchor", json())}};
        }
        windows.push_back({{"name", name}, {"visible", jf.value("visible", json())}, {"loaded", jf.value("loaded", json())},
                           {"shown", shown}});
    }
    json s = {{"windows", windows}, {"row", row}, {"narration", narration}, {"typed", typed}};
    // The remaining top-level keys are carried over unchanged, and only when present.
    for (const char* key : {"vars", "random", "timers", "pointer", "focus", "hints"})
        if (old.contains(key)) s[key] = old.at(key);
    return s;
}

// With saved set, exactly one window may be visible.
void restoreGame(Game& g, const json& s, bool saved) {
    if (!s.is_object()) throw BadSnapshot("the game state is not an object");
    // First every check, so that a bad snapshot changes nothing.
    struct WindowValues {
        forms::Form* form;
        bool visible, loaded;
        std::vector<std::pair<Control*, bool>> shown;
    };
    std::vector<WindowValues> windows;
    int visibleWindows = 0;
    for (const json& jw : array(s, "windows", "the game")) {
        std::string name = field<std::string>(jw, "name", "a window");
        forms::Form* form = nullptr;
        for (forms::Form* f : g.desktop.forms())
            if (f->saved && f->name() == name) form = f;
        if (!form) throw BadSnapshot("the game has no window " + name.substr(0, 60));
        WindowValues w{form, field<bool>(jw, "visible", name), field<bool>(jw, "loaded", name), {}};
        visibleWindows += w.visible;
        // Each name stands for the next control of that name.
        std::map<std::string, int> seen;
        std::set<Control*> shown;
        for (const json& jc : array(jw, "shown", name)) {
            json wrapped{{"n", jc}};
            std::string control = field<std::string>(wrapped, "n", name);
            int nth = seen[control]++, k = 0;
            Control* found = nullptr;
            for (Control* c : form->declared())
                if (c->name() == control && k++ == nth) found = c;
            if (!found) throw BadSnapshot(name + " has no control " + control.substr(0, 60));
            shown.insert(found);
        }
        // Every declared control gets an explicit value, so a control that is not listed is
        // hidden.
        for (Control* c : form->declared()) w.shown.emplace_back(c, shown.count(c) > 0);
        windows.push_back(std::move(w));
    }
    if (saved && visibleWindows != 1) throw BadSnapshot("the game shows no window, or more than one");

    const json& vars = s.contains("vars") ? s.at("vars") : json();
    if (!vars.is_object()) throw BadSnapshot("the game has no variables");
    // The state starts as the game's own. Every variable must then be present in the snapshot,
    // because field throws on a missing key.
    GameState state = g.state;
    forEachVariable(state, [&](const char* name, auto& var) {
        var = field<std::remove_reference_t<decltype(var)>>(vars, name, "the variables");
    });
    checkState(state);
    std::string random = field<std::string>(s, "random", "the game");
    // The text must parse as a complete mt19937 state with nothing after it, and is capped at
    // 10000 bytes.
    if (random.empty() || random.size() > 10000 || !g.isRandomState(random))
        throw BadSnapshot("the random numbers' state is damaged");

    const int row = field<int>(s, "row", "the game");
    // The row must lie between Strip::kRowEnd and Strip::kRowStart.
    if (row < Strip::kRowEnd || row > Strip::kRowStart) throw BadSnapshot("the strip's row is out of range");
    // A missing narration becomes null, which checkNarration's first field call rejects.
    const json& jn = s.contains("narration") ? s.at("narration") : json();
    const std::string narration = checkNarration(jn);
    const bool small = field<bool>(jn, "small", "the narration");

    struct TypedValues {
        forms::TextBox* box;
        std::string text;
        std::size_t caret, anchor;
    };
    std::vector<TypedValues> typed;
    const json& jt = s.contains("typed") ? s.at("typed") : json();
    if (!jt.is_object()) throw BadSnapshot("the game has no typed texts");
    for (const auto& [name, value] : jt.items()) {
        forms::TextBox* box = nullptr;
        for (forms::TextBox* b : g.textBoxes())
            if (qualifiedName(*b) == name) box = b;
        if (!box) throw BadSnapshot("the game has no text box " + name.substr(0, 60));
        TypedValues t{box, field<std::string>(value, "text", name), field<std::size_t>(value, "caret", name),
                      field<std::size_t>(value, "anchor", name)};
        // The caret and the anchor are offsets into the text and may equal its size, which is the
        // end of the text.
        if (t.text.size() > forms::TextBox::kMaxBytes || t.caret > t.text.size() || t.anchor > t.text.size())
            throw BadSnapshot(name + " holds more than it can");
        typed.push_back(std::move(t));
    }

    struct TimerValues {
        forms::Timer* timer;
        int interval;
        std::uint64_t remaining;
    };
    std::vector<TimerValues> timers;
    for (const json& jt2 : array(s, "timers", "the game")) {
        std::string name = field<std::string>(jt2, "name", "a timer");
        int interval = field<int>(jt2, "interval", name);
        auto remaining = field<std::uint64_t>(jt2, "remaining", name);
        // The interval is at most an hour in milliseconds, and the remaining time may not exceed
        // the interval.
        if (interval < 0 || interval > 3'600'000 || remaining > static_cast<std::uint64_t>(interval))
            throw BadSnapshot(name.substr(0, 60) + " is out of range");
        forms::Timer* timer = nullptr;
        for (forms::Timer* t : g.desktop.timers())
            if (t->name() == name) timer = t;
        if (!timer) throw BadSnapshot("the game has no timer " + name.substr(0, 60));
        timers.push_back({timer, interval, remaining});
    }
    const json& jp = s.contains("pointer") ? s.at("pointer") : json();
    forms::Desktop::PointerState pointer{{field<int>(jp, "x", "the pointer"), field<int>(jp, "y", "the pointer")},
                                         field<std::uint64_t>(jp, "rested", "the pointer")};
    if (std::abs(pointer.at.x) > 100'000'000 || std::abs(pointer.at.y) > 100'000'000)
        throw BadSnapshot("the pointer is out of range");
    // A long rest is clamped to one day rather than rejected.
    pointer.restedMs = std::min<std::uint64_t>(pointer.restedMs, 24ull * 3600 * 1000);
    forms::TextBox* focus = nullptr;
    // The key must be present, but a null value means that nothing had focus.
    if (!s.contains("focus")) throw BadSnapshot("the game has no focus");
    if (s.at("focus").is_string()) {
        for (forms::TextBox* b : g.textBoxes())
            if (qualifiedName(*b) == s.at("focus").get<std::string>()) focus = b;
        if (!focus) throw BadSnapshot("the focus is not a text box of the game");
    } else if (!s.at("focus").is_null()) {
        throw BadSnapshot("the focus is not a name");
    }
    // A game saved before there were hints took none.
    Hints::Progress hints;
    // When the key is absent, hints keeps Progress's default values.
    if (s.contains("hints")) {
        const json& jh = s.at("hints");
        hints = {field<std::string>(jh, "seen", "the hints"), field<int>(jh, "step", "the hints"),
                 field<int>(jh, "taken", "the hints")};
        if (hints.step < 0 || hints.step > 3 || hints.taken < 0 || hints.taken > 100'000 || hints.seen.size() > 4096)
            throw BadSnapshot("the hints are out of range");
    }

    // Then everything at once.
    for (const WindowValues& w : windows) {
        // The controls' visibility is set before the window's loaded and visible flags.
        for (const auto& [c, visible] : w.shown) c->setVisible(visible);
        w.form->setLoaded(w.loaded);
        w.form->setVisible(w.visible);
    }
    // The saved order is front first: bring them forward from the back.
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) g.desktop.bringToFront(*it->form);
    g.state = state;
    g.setRandomState(random);
    g.strip.inv.setLeft(row);
    // The size is set before the caption, as captureNarration judged small by the size alone.
    g.text.setFontSize(small ? Game::kSmallNarrationSize : Game::kNarrationSize);
    g.text.setCaption(narration);
    for (const TypedValues& t : typed) t.box->restore(t.text, t.caret, t.anchor);
    for (const TimerValues& t : timers) g.desktop.restoreTimer(*t.timer, t.interval, t.remaining);
    g.desktop.restorePointer(pointer);
    g.desktop.setFocus(focus);
    g.hints.restore(hints);
    // The new-item state is forgotten before the places rebuild whatever follows from the restored
    // story.
    g.newItems.forget();
    g.restored();
}

}  // namespace core
