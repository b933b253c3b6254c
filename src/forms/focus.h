#pragma once
// The focus of a player without a mouse: which controls a click can reach
// in a form, in screen order, and which one lies next in a direction. Pure
// geometry over the hit-test; the desktop keeps the focused control.
#include <optional>
#include <vector>

#include "forms/control.h"

namespace forms {

class Form;

enum class Direction { Left, Right, Up, Down };

// A control that does something when clicked or dropped on: it has a click
// or drop handler, or it can be dragged, or it is a text box to type into.
bool reactsToClick(const Control& c);

// A point (twips on the form, whole pixels) where the hit-test returns `c`,
// its centre when it can; nullopt when it is hidden or covered everywhere.
std::optional<Point> reachablePoint(Form& form, const Control& c);

// Every shown control of `form` that reacts to a click and can be reached,
// in screen order: by rows from the top, then from the left.
std::vector<Control*> focusable(Form& form);

// The focusable control nearest to `from` (a rectangle on the form) in
// direction `d`: its centre must lie beyond `from`'s centre that way; the
// distance across the direction counts twice the distance along it; ties
// go to the earlier in screen order. Without `from`, the first in screen
// order. `skip` is never chosen.
Control* neighbour(Form& form, std::optional<Rect> from, Direction d, const Control* skip = nullptr);
// The same among `list` only (in screen order): a part of a form that keeps
// the focus within itself.
Control* neighbour(const std::vector<Control*>& list, std::optional<Rect> from, Direction d,
                   const Control* skip = nullptr);

}  // namespace forms
