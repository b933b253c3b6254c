#pragma once
// The seventeen things the player can carry. Each has a fixed place in the
// strip's row; an item is owned exactly while its control is shown.
#include <array>

#include "forms/control.h"
#include "i18n/i18n.h"

namespace core {

struct Items {


    // A draggable item: hand pointer, hidden until the player gets it; it lies
    // whole in its compartment of the strip.
    static forms::PictureProps carried(const char* picture, const char* tip) {
        return {.picture = picture, .pointer = forms::Pointer::Hand, .tooltip = tip,
                .visible = false, .draggable = true, .fitted = true};
    }
    // A paper that is read by clicking it rather than dragged.
    static forms::PictureProps paper(const char* picture, const char* tip) {
        return {.picture = picture, .pointer = forms::Pointer::Eye, .tooltip = tip, .visible = false, .fitted = true};
    }

    forms::PictureBox keys{"keys", {240, 120, 630, 585}, carried("keys", N_("klíče"))};
    forms::PictureBox knife{"knife", {1080, 120, 1740, 435}, carried("knife", N_("nůž"))};
    // The special card lies on top of the credit card, at the same place.
    forms::PictureBox kartaspecial{"kartaspecial", {3000, 120, 765, 480},
                                   carried("kartaspecial", N_("Speciální Karta"))};
    forms::PictureBox creditcard{"creditcard", {3000, 120, 765, 480}, carried("creditcard", N_("kreditka"))};
    forms::PictureBox disketa{"disketa", {3960, 120, 840, 495}, carried("disketa", N_("disketa"))};
    forms::PictureBox cigarety{"cigarety", {5040, 120, 495, 630}, carried("cigarety", N_("cigarety"))};
    forms::PictureBox časopis{"časopis", {5760, 0, 795, 1125}, carried("časopis", N_("časopis"))};
    forms::PictureBox kabel{"kabel", {6960, 0, 1230, 855}, carried("kabel", N_("telefonní kabel"))};
    forms::PictureBox sirky{"sirky", {8280, 360, 405, 195}, carried("sirky", N_("sirky"))};
    forms::PictureBox aceton{"aceton", {9000, 240, 255, 345}, carried("aceton", N_("aceton"))};
    forms::PictureBox pinpapír{"pinpapír", {9480, 240, 885, 390}, paper("pinpapír", N_("Edův pin"))};
    forms::PictureBox okena{"okena", {10560, 120, 330, 690}, carried("okena", N_("iron"))};
    forms::PictureBox rum{"rum", {11040, -120, 510, 1170}, carried("rum", N_("rum"))};
    forms::PictureBox líh{"líh", {11760, 80, 360, 765}, carried("líh", N_("líh"))};
    forms::PictureBox pornáč{"pornáč", {12360, 0, 795, 1125}, carried("pornáč", N_("Hardcore pornočasopiss"))};
    forms::PictureBox obálka{"obálka", {13320, 120, 915, 615}, carried("obálka", N_("Tejemná obálka"))};
    forms::PictureBox číslopapírek{"číslopapírek", {14400, 240, 450, 285},
                                   paper("číslopapírek", N_("Prohlídnout papírek"))};

    // In stacking order, top first.
    std::array<forms::PictureBox*, 17> all() {
        return {&keys, &knife, &kartaspecial, &creditcard, &disketa, &cigarety, &časopis, &kabel, &sirky,
                &aceton, &pinpapír, &okena, &rum, &líh, &pornáč, &obálka, &číslopapírek};
    }
};

}  // namespace core
