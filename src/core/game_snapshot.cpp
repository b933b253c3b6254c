#include "core/game_snapshot.h"

#include <limits>
#include <map>
#include <sstream>

namespace core {

using forms::Control;
using nlohmann::json;

namespace {

forms::Pointer pointerNamed(const std::string& name) {
    for (auto p : {forms::Pointer::Default, forms::Pointer::Hand, forms::Pointer::Eye, forms::Pointer::Legs,
                   forms::Pointer::Talk, forms::Pointer::Buy})
        if (name == forms::pointerName(p)) return p;
    throw BadSnapshot("unknown pointer " + name);
}

json captureControl(const Control& c) {
    const forms::Rect& r = c.rect();
    json j{{"name", c.name()},       {"visible", c.visible()}, {"rect", {r.left, r.top, r.width, r.height}},
           {"tooltip", c.tooltip}, {"pointer", forms::pointerName(c.pointer)}, {"draggable", c.draggable}};
    switch (c.kind()) {
        case Control::Kind::PictureBox: j["picture"] = static_cast<const forms::PictureBox&>(c).picture(); break;
        case Control::Kind::Label: {
            const auto& l = static_cast<const forms::Label&>(c);
            j["caption"] = l.source();
            j["fontSize"] = l.font().size;
            break;
        }
        case Control::Kind::TextBox: {
            const auto& t = static_cast<const forms::TextBox&>(c);
            j["text"] = t.text();
            j["caret"] = t.caret();
            j["anchor"] = t.anchor();
            break;
        }
        default: break;
    }
    return j;
}

// Reads a field of the expected type, or says which one is wrong.
template <class T>
T field(const json& j, const char* key, const std::string& where) {
    if (!j.is_object() || !j.contains(key)) throw BadSnapshot(where + " has no " + key);
    const json& v = j.at(key);
    bool ok;
    if constexpr (std::is_same_v<T, bool>) ok = v.is_boolean();
    else if constexpr (std::is_same_v<T, std::string>) ok = v.is_string();
    else if constexpr (std::is_floating_point_v<T>) ok = v.is_number();
    else ok = v.is_number_integer();
    if (!ok) throw BadSnapshot(where + ": " + key + " has the wrong type");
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
    return v.get<T>();
}

const json& array(const json& j, const char* key, const std::string& where) {
    if (!j.is_object() || !j.contains(key) || !j.at(key).is_array()) throw BadSnapshot(where + " has no list " + key);
    return j.at(key);
}

// One control's values, checked, ready to be put back.
struct ControlValues {
    Control* control;
    bool visible;
    forms::Rect rect;
    std::string tooltip;
    forms::Pointer pointer;
    bool draggable;
    std::string text;  // picture, caption or text, by kind
    double fontSize = 0;
    std::size_t caret = 0, anchor = 0;
};

ControlValues checkControl(Control& c, const json& j, const std::string& where) {
    ControlValues v{&c, field<bool>(j, "visible", where), {}, field<std::string>(j, "tooltip", where),
                    pointerNamed(field<std::string>(j, "pointer", where)), field<bool>(j, "draggable", where)};
    const json& r = array(j, "rect", where);
    if (r.size() != 4) throw BadSnapshot(where + ": rect needs four numbers");
    int parts[4];
    for (int i = 0; i < 4; ++i) {
        json wrapped{{"n", r[i]}};
        // Positions stay far below what twips can hold.
        parts[i] = field<int>(wrapped, "n", where);
        if (parts[i] < -10'000'000 || parts[i] > 10'000'000) throw BadSnapshot(where + ": rect is out of range");
    }
    if (parts[2] < 0 || parts[3] < 0) throw BadSnapshot(where + ": negative size");
    v.rect = {parts[0], parts[1], parts[2], parts[3]};
    switch (c.kind()) {
        case Control::Kind::PictureBox: v.text = field<std::string>(j, "picture", where); break;
        case Control::Kind::Label:
            v.text = field<std::string>(j, "caption", where);
            v.fontSize = field<double>(j, "fontSize", where);
            if (!(v.fontSize >= 1 && v.fontSize <= 200)) throw BadSnapshot(where + ": font size out of range");
            break;
        case Control::Kind::TextBox:
            v.text = field<std::string>(j, "text", where);
            v.caret = field<std::size_t>(j, "caret", where);
            v.anchor = field<std::size_t>(j, "anchor", where);
            break;
        default: break;
    }
    return v;
}

void apply(const ControlValues& v) {
    Control& c = *v.control;
    c.setVisible(v.visible);
    c.setRect(v.rect);
    c.tooltip = v.tooltip;
    c.pointer = v.pointer;
    c.draggable = v.draggable;
    switch (c.kind()) {
        case Control::Kind::PictureBox: static_cast<forms::PictureBox&>(c).setPicture(v.text); break;
        case Control::Kind::Label: {
            auto& l = static_cast<forms::Label&>(c);
            l.setCaption(v.text);
            l.setFontSize(v.fontSize);
            break;
        }
        case Control::Kind::TextBox: static_cast<forms::TextBox&>(c).restore(v.text, v.caret, v.anchor); break;
        default: break;
    }
}

std::string qualifiedName(const forms::TextBox& box) {
    return box.form() ? box.form()->name() + "." + box.name() : box.name();
}

}  // namespace

json captureGame(Game& g) {
    json forms = json::array();
    for (forms::Form* f : g.desktop.forms()) {
        if (!f->saved) continue;
        json controls = json::array();
        for (const Control* c : f->declared()) controls.push_back(captureControl(*c));
        forms.push_back({{"name", f->name()}, {"visible", f->visible()}, {"loaded", f->loaded()}, {"controls", controls}});
    }
    json vars = json::object();
    forEachVariable(g.state, [&](const char* name, auto value) { vars[name] = value; });
    json timers = json::array();
    for (const forms::Timer* t : g.desktop.timers()) {
        auto left = g.desktop.timerRemaining(*t);
        timers.push_back({{"name", t->name()}, {"interval", t->interval()}, {"remaining", left ? *left : 0}});
    }
    auto pointer = g.desktop.pointerState();
    forms::TextBox* focus = g.desktop.focus();
    Hints::Progress hints = g.hints.progress();
    return {{"forms", forms},
            {"vars", vars},
            {"random", g.randomState()},
            {"timers", timers},
            {"pointer", {{"x", pointer.at.x}, {"y", pointer.at.y}, {"rested", pointer.restedMs}}},
            {"focus", focus ? json(qualifiedName(*focus)) : json(nullptr)},
            {"hints", {{"seen", hints.seen}, {"step", hints.step}, {"taken", hints.taken}}}};
}

void restoreGame(Game& g, const json& s) {
    if (!s.is_object()) throw BadSnapshot("the game state is not an object");
    // First every check, so that a bad snapshot changes nothing.
    struct FormValues {
        forms::Form* form;
        bool visible, loaded;
    };
    std::vector<FormValues> forms;
    std::vector<ControlValues> controls;
    for (const json& jf : array(s, "forms", "the game")) {
        std::string name = field<std::string>(jf, "name", "a window");
        forms::Form* form = nullptr;
        for (forms::Form* f : g.desktop.forms())
            if (f->saved && f->name() == name) form = f;
        if (!form) continue;  // a window this version no longer has
        forms.push_back({form, field<bool>(jf, "visible", name), field<bool>(jf, "loaded", name)});
        // Controls are matched by name and by which of that name they are.
        std::map<std::string, int> seen;
        for (const json& jc : array(jf, "controls", name)) {
            std::string cname = field<std::string>(jc, "name", name);
            int nth = seen[cname]++, k = 0;
            for (Control* c : form->declared())
                if (c->name() == cname && k++ == nth) {
                    controls.push_back(checkControl(*c, jc, name + "." + cname));
                    break;
                }
        }
    }
    const json& vars = s.contains("vars") ? s.at("vars") : json();
    if (!vars.is_object()) throw BadSnapshot("the game has no variables");
    GameState state = g.state;
    forEachVariable(state, [&](const char* name, auto& var) {
        if (vars.contains(name)) var = field<std::remove_reference_t<decltype(var)>>(vars, name, "the variables");
    });
    std::string random = field<std::string>(s, "random", "the game");
    if (random.empty() || !g.isRandomState(random)) throw BadSnapshot("the random numbers' state is damaged");
    struct TimerValues {
        forms::Timer* timer;
        int interval;
        std::uint64_t remaining;
    };
    std::vector<TimerValues> timers;
    for (const json& jt : array(s, "timers", "the game")) {
        std::string name = field<std::string>(jt, "name", "a timer");
        int interval = field<int>(jt, "interval", name);
        auto remaining = field<std::uint64_t>(jt, "remaining", name);
        if (interval < 0 || remaining > static_cast<std::uint64_t>(interval)) throw BadSnapshot(name + " is out of range");
        for (forms::Timer* t : g.desktop.timers())
            if (t->name() == name) timers.push_back({t, interval, remaining});
    }
    const json& jp = s.contains("pointer") ? s.at("pointer") : json();
    forms::Desktop::PointerState pointer{{field<int>(jp, "x", "the pointer"), field<int>(jp, "y", "the pointer")},
                                         field<std::uint64_t>(jp, "rested", "the pointer")};
    if (std::abs(pointer.at.x) > 100'000'000 || std::abs(pointer.at.y) > 100'000'000)
        throw BadSnapshot("the pointer is out of range");
    pointer.restedMs = std::min<std::uint64_t>(pointer.restedMs, 24ull * 3600 * 1000);
    forms::TextBox* focus = nullptr;
    if (!s.contains("focus")) throw BadSnapshot("the game has no focus");
    if (s.at("focus").is_string()) {
        Control* c = g.desktop.find(s.at("focus").get<std::string>());
        if (c && c->kind() == Control::Kind::TextBox) focus = static_cast<forms::TextBox*>(c);
    } else if (!s.at("focus").is_null()) {
        throw BadSnapshot("the focus is not a name");
    }
    // A game saved before there were hints took none.
    Hints::Progress hints;
    if (s.contains("hints")) {
        const json& jh = s.at("hints");
        hints = {field<std::string>(jh, "seen", "the hints"), field<int>(jh, "step", "the hints"),
                 field<int>(jh, "taken", "the hints")};
        if (hints.step < 0 || hints.step > 3 || hints.taken < 0 || hints.seen.size() > 4096)
            throw BadSnapshot("the hints are out of range");
    }

    // Then everything at once.
    for (const ControlValues& v : controls) apply(v);
    for (const FormValues& f : forms) {
        f.form->setLoaded(f.loaded);
        f.form->setVisible(f.visible);
    }
    // The saved order is front first: bring them forward from the back.
    for (auto it = forms.rbegin(); it != forms.rend(); ++it) g.desktop.bringToFront(*it->form);
    g.state = state;
    g.setRandomState(random);
    for (const TimerValues& t : timers) g.desktop.restoreTimer(*t.timer, t.interval, t.remaining);
    g.desktop.restorePointer(pointer);
    g.desktop.setFocus(focus);
    g.hints.restore(hints);
    g.newItems.forget();
}

}  // namespace core
