#pragma once
// A walkthrough played without a mouse: each click and drop becomes the key
// presses (or game pad buttons) that move the focus onto the control, then a
// press. The next press is worked out from the game as it stands after the
// one before, by a breadth-first search over where each arrow would move the
// focus; the focus is never set by name.
#include <deque>
#include <istream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/session.h"
#include "forms/focus.h"
#include "platform/script_reader.h"

// The lines a hand sends for each move.
struct Hand {
    const char* up;
    const char* down;
    const char* left;
    const char* right;
    const char* press;
    const char* pageLeft;
    const char* pageRight;
    const char* strip;  // brings the strip up and takes it away; null: Up and Down do
};
inline constexpr Hand kKeyboard{"key Up", "key Down", "key Left", "key Right", "key Return", "key PageUp", "key PageDown", nullptr};
inline constexpr Hand kPad{"pad dpup",   "pad dpdown",     "pad dpleft",        "pad dpright",
                           "pad a",      "pad leftshoulder", "pad rightshoulder", "pad x"};

// What a walkthrough played without a mouse sent, and why it stopped early.
struct FocusLog {
    std::vector<std::string> sent;  // every line the game was given
    std::string failure;            // empty when it went to the end
};

class ByFocus : public platform::script::Source {
public:
    ByFocus(std::string walkthrough, app::Session& game, Hand hand, FocusLog& log)
        : lines_(std::move(walkthrough)), s_(game), hand_(hand), log_(log) {}

    void read(platform::script::Lines& lines, bool) override {
        std::string line = next();
        if (line.empty()) return lines.end();
        lines.add(line + "\n");
    }

    // The next line to give the game, worked out from the game as it stands;
    // empty at the end or when stuck.
    std::string next() {
        std::string line = nextLine();
        if (!line.empty()) log_.sent.push_back(line);
        return line;
    }

private:
    // What is left to do for the walkthrough's current line.
    struct Goal {
        // Enter: a press that starts typing, unless the box already takes it.
        enum Kind { Reach, Press, Enter, Line } kind;
        std::string arg;
    };
    static constexpr int kMostPresses = 200;  // on the way to one control

    std::string nextLine() {
        for (;;) {
            if (goals_.empty() && !plan()) return {};
            Goal g = goals_.front();
            if (g.kind == Goal::Enter) {
                goals_.pop_front();
                if (s_.desktop.focus() && s_.desktop.focus() == s_.desktop.find(g.arg)) continue;
                return hand_.press;
            }
            if (g.kind == Goal::Line || g.kind == Goal::Press) {
                goals_.pop_front();
                return g.kind == Goal::Line ? g.arg : hand_.press;
            }
            forms::Control* target = s_.desktop.find(g.arg);
            if (!target) return fail("no control " + g.arg);
            if (s_.desktop.focused() == target) {
                goals_.pop_front();
                presses_ = 0;
                continue;
            }
            if (++presses_ > kMostPresses) return fail("the focus never reached " + g.arg);
            const char* key = towards(*target);
            if (!key) return fail("nothing leads to " + g.arg + " from " + focusName());
            return key;
        }
    }

    // Turns the walkthrough's next line into goals; false at its end.
    bool plan() {
        for (std::string line; std::getline(lines_, line);) {
            if (line.empty() || line[0] == '#') continue;
            std::istringstream words(line);
            std::string verb, a, b;
            words >> verb >> a >> b;
            if (verb == "click") goals_ = {{Goal::Reach, a}, {Goal::Press, ""}};
            else if (verb == "drop") goals_ = {{Goal::Reach, a}, {Goal::Press, ""}, {Goal::Reach, b}, {Goal::Press, ""}};
            else if (verb == "type") goals_ = {{Goal::Reach, a}, {Goal::Enter, a}, {Goal::Line, line}};
            else if (verb == "ok") goals_ = {{Goal::Press, ""}};
            else goals_ = {{Goal::Line, line}};
            return true;
        }
        return false;
    }

    std::string fail(std::string why) {
        log_.failure = std::move(why);
        return {};
    }
    std::string focusName() const { return s_.desktop.focused() ? s_.desktop.focused()->name() : "nowhere"; }

    bool inStrip(const forms::Control* c) const {
        for (; c; c = c->parent())
            if (c == &s_.game.strip.inventory) return true;
        return false;
    }

    // The next press on the way to `target`.
    const char* towards(forms::Control& target) {
        forms::Form& form = *s_.desktop.front();
        auto& strip = s_.game.strip;
        const bool reachable = forms::reachablePoint(form, target).has_value();
        if (inStrip(&target)) {
            if (!strip.inventory.shown()) return hand_.strip ? hand_.strip : hand_.up;
            if (!reachable) {
                // Scrolled out of sight: a page towards the side it lies on.
                int centre = strip.inv.rect().left + target.rect().left + target.rect().width / 2;
                return centre > strip.Picture2.rect().width / 2 ? hand_.pageRight : hand_.pageLeft;
            }
        } else if (strip.inventory.shown() && (inStrip(s_.desktop.focused()) || !reachable)) {
            if (inStrip(s_.desktop.focused())) return hand_.down;
            return hand_.strip ? hand_.strip : hand_.up;
        }
        return firstStep(form, target);
    }

    // The first arrow of a shortest way from the focus to `target`, as the
    // toolkit would move it; null when there is none.
    const char* firstStep(forms::Form& form, forms::Control& target) {
        using forms::Direction;
        const std::pair<Direction, const char*> arrows[] = {
            {Direction::Up, hand_.up}, {Direction::Down, hand_.down}, {Direction::Left, hand_.left}, {Direction::Right, hand_.right}};
        // Where each arrow goes from a control (or, for the start, from the focus or the pointer).
        auto moves = [&](forms::Control* from, bool start) {
            std::vector<std::pair<forms::Control*, const char*>> out;
            for (const auto& [d, key] : arrows) {
                // A text box being typed in keeps Left and Right; the game
                // takes Down out of the strip.
                if ((d == Direction::Left || d == Direction::Right) && from && from == s_.desktop.focus()) continue;
                if (d == Direction::Down && inStrip(from)) continue;
                std::optional<forms::Rect> origin = start ? s_.desktop.focusOrigin() : std::optional(from->rectOnForm());
                forms::Control* to = forms::neighbour(form, origin, d, from);
                if (!to && start && !from) to = forms::neighbour(form, std::nullopt, d);
                if (to) out.emplace_back(to, key);
            }
            return out;
        };
        std::map<forms::Control*, const char*> firstKey;
        std::deque<forms::Control*> queue;
        for (const auto& [to, key] : moves(s_.desktop.focused(), true))
            if (firstKey.emplace(to, key).second) queue.push_back(to);
        while (!queue.empty()) {
            forms::Control* c = queue.front();
            queue.pop_front();
            if (c == &target) return firstKey[c];
            for (const auto& [to, key] : moves(c, false))
                if (firstKey.emplace(to, firstKey[c]).second) queue.push_back(to);
        }
        return nullptr;
    }

    std::istringstream lines_;
    app::Session& s_;
    Hand hand_;
    std::deque<Goal> goals_;
    FocusLog& log_;
    int presses_ = 0;
};

#include "played.h"

// Plays `walkthrough` with `hand` from a new game.
inline Played playBy(const std::string& walkthrough, std::uint32_t seed, Hand hand, FocusLog& log) {
    return playSource(seed, [&](app::Session& game) { return std::make_unique<ByFocus>(walkthrough, game, hand, log); });
}
