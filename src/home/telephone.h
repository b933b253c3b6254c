#pragma once
// The dialling box that opens over the flat once the telephone works: a
// field for the number and an OK button that makes the call.
#include "core/place.h"
#include "core/scene.h"
#include "forms/textbox.h"

namespace home {

struct Telephone : core::Place {
    explicit Telephone(core::Game& game);

    static constexpr forms::Font kBold{.size = 9.75, .bold = true};

    forms::Label Label1{"Label1", {600, 240, 1575, 375},
                        {.caption = N_("telefonování"),
                         .font = {.name = "Monotype Corsiva", .size = 14.25, .bold = true, .italic = true}}};
    forms::PictureBox Picture1{"Picture1", {720, 960, 1080, 570}, {.picture = "Picture1"}};
    forms::TextBox číslotelefon{"číslotelefon", {480, 1800, 1695, 285}, kBold};
    forms::Button Command1{"Command1", {600, 2280, 1455, 375}, "OK", kBold};
    forms::Line Line2{"Line2", {0, 0}, {2640, 0}};
    forms::Line Line3{"Line3", {0, 0}, {0, 3000}};
    forms::Line Line4{"Line4", {2640, 0}, {2640, 3000}};
    forms::Line Line5{"Line5", {-120, 3000}, {2640, 3000}};

    void connect() override;

private:
    void Command1_Click();
};

}  // namespace home
