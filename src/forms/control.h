#pragma once
// The controls of the toolkit: a small retained tree of plain objects.
// The toolkit owns no controls; whoever declares them keeps them alive and
// adds them to their containers. Events are plain std::function members.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "forms/geometry.h"

namespace forms {

class Container;
class Form;

class Control {
public:
    enum class Kind { PictureBox, Hotspot, Label, TextBox, Button, Line, Form };

    Control(std::string name, Rect rect);
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    virtual Kind kind() const = 0;
    // Windowed controls (picture boxes, text boxes, buttons) always lie above
    // the windowless ones (labels, hotspots, lines) of the same container.
    bool windowed() const;
    // Lines are drawn but never receive the mouse.
    bool hittable() const { return kind() != Kind::Line; }

    const std::string& name() const { return name_; }
    Container* parent() const { return parent_; }
    Form* form() const;
    // `c` is `container` itself or lies somewhere inside it; false for null.
    static bool within(const Control* c, const Control& container);

    const Rect& rect() const { return rect_; }
    void setRect(Rect r);
    void setLeft(int left);

    bool visible() const { return visible_; }  // its own flag
    void setVisible(bool v);
    void show() { setVisible(true); }
    void hide() { setVisible(false); }
    // It, all its containers and its form are visible.
    bool shown() const;

    // Top-left corner in twips on the form's client area.
    Point originOnForm() const;
    Rect rectOnForm() const;

    std::string tooltip;
    Pointer pointer = Pointer::Default;
    bool draggable = false;
    // Whether the keyboard's focus stops here when it reacts to a click (a
    // text box that only shows a number does not).
    bool tabStop = true;

    std::function<void()> onClick;
    std::function<void(const MouseEvent&)> onMouseDown;
    std::function<void(const MouseEvent&)> onMouseMove;
    std::function<void(const MouseEvent&)> onMouseUp;
    std::function<void(Control& dragged, Point pos)> onDragDrop;
    // Wheel notches, positive to the right (the way a wheel turned towards
    // the player scrolls); the control under the pointer gets them first,
    // then its containers up to the form.
    std::function<void(int notches)> onMouseWheel;

protected:
    void invalidate() const;

private:
    friend class Container;
    std::string name_;
    Rect rect_;
    bool visible_ = true;
    Container* parent_ = nullptr;
};

// A control that holds others and clips them to its own rectangle.
class Container : public Control {
public:
    using Control::Control;
    void add(Control& child);
    const std::vector<Control*>& children() const { return children_; }
    // Visits the children from the top of the stacking order down until `f`
    // returns true; no allocation, since this runs on every pointer movement.
    template <class F>
    Control* findTopDown(F&& f) const {
        for (int pass = 0; pass < 2; ++pass)
            for (Control* c : children_)
                if (c->windowed() == (pass == 0) && f(*c)) return c;
        return nullptr;
    }
    // Visits the children from the bottom of the stacking order up.
    template <class F>
    void forEachBottomUp(F&& f) const {
        for (int pass = 0; pass < 2; ++pass)
            for (auto it = children_.rbegin(); it != children_.rend(); ++it)
                if ((*it)->windowed() == (pass == 1)) f(**it);
    }

private:
    std::vector<Control*> children_;  // in the order added
};

struct PictureProps {
    std::string picture;  // name of a baked picture, empty for none
    Pointer pointer = Pointer::Default;
    std::string tooltip;
    bool visible = true;
    bool draggable = false;
    std::optional<Color> background;  // painted where the picture does not reach
    bool border = false;
    // Drawn whole inside the rows its holder shows, shrunk if it is taller,
    // without the white paper around it: a thing lying on its holder's picture.
    bool fitted = false;
};

class PictureBox : public Container {
public:
    PictureBox(std::string name, Rect rect, PictureProps props = {});
    Kind kind() const override { return Kind::PictureBox; }

    const std::string& picture() const { return picture_; }
    void setPicture(std::string picture);
    const std::optional<Color>& background() const { return background_; }
    bool border() const { return border_; }
    bool fitted() const { return fitted_; }

private:
    std::string picture_;
    std::optional<Color> background_;
    bool border_;
    bool fitted_;
};

// A windowless, transparent click area.
class Hotspot : public Control {
public:
    Hotspot(std::string name, Rect rect, Pointer pointer = Pointer::Default,
            std::string tooltip = {}, bool visible = true);
    Kind kind() const override { return Kind::Hotspot; }
};

// A caption as set (`source`) and the text it shows in Czech (`text`): the
// part before the first NUL, which is all of it unless it was composed.
struct Caption {
    explicit Caption(std::string set = {});
    std::string source;
    std::string text;
};

struct LabelProps {
    std::string caption;
    Font font{};
    Color fore = colors::black;
    std::optional<Color> back;  // nullopt = transparent
    Align align = Align::Left;
    bool wordWrap = true;
    bool visible = true;
    int padding = 0;  // pixels kept clear between the edges and the text
};

class Label : public Control {
public:
    Label(std::string name, Rect rect, LabelProps props = {});
    Kind kind() const override { return Kind::Label; }

    // The text itself; a composed text (i18n::compose) carries after a NUL
    // what it was made of, which the painter translates: source() is the
    // whole caption as it was set.
    const std::string& caption() const { return caption_.text; }
    const std::string& source() const { return caption_.source; }
    void setCaption(std::string caption);
    const Font& font() const { return font_; }
    void setFontSize(double points);
    Color fore() const { return fore_; }
    const std::optional<Color>& back() const { return back_; }
    Align align() const { return align_; }
    bool wordWrap() const { return wordWrap_; }
    int padding() const { return padding_; }
    // May be drawn larger for a player who needs bigger text, where it fits.
    bool mayGrow = false;

private:
    Caption caption_;
    Font font_;
    Color fore_;
    std::optional<Color> back_;
    Align align_;
    bool wordWrap_;
    int padding_;
};

class Button : public Control {
public:
    Button(std::string name, Rect rect, std::string caption, Font font = {},
           Color face = colors::buttonFace);
    Kind kind() const override { return Kind::Button; }
    const std::string& caption() const { return caption_.text; }
    const std::string& source() const { return caption_.source; }
    void setCaption(std::string caption);
    const Font& font() const { return font_; }
    Color face() const { return face_; }

private:
    Caption caption_;
    Font font_;
    Color face_;
};

class Line : public Control {
public:
    Line(std::string name, Point from, Point to, Color color = colors::black);
    Kind kind() const override { return Kind::Line; }
    Point from() const { return from_; }
    Point to() const { return to_; }
    Color color() const { return color_; }

private:
    Point from_, to_;
    Color color_;
};

}  // namespace forms
