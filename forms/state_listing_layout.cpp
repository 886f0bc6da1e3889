/*
 * Describes a form of four list boxes as constant rows, with key preview on and no finishing step,
 * and hands out one shared layout made on the first call.
 */
#include "forms/state_listing_layout.h"

namespace forms {

namespace {

const Component kRows[] = {
    // kind          name   left top  width height
    {Kind::ListBox, "LB",  24,  144, 217, 513},
    {Kind::ListBox, "LB2", 248, 16,  193, 489},
    {Kind::ListBox, "LB3", 448, 16,  177, 481},
    {Kind::ListBox, "LB4", 632, 16,  161, 505},
};

}  // namespace

const FormLayout& StateListingLayout() {
    static const FormLayout layout{{.caption = "Fservis", .color = platform::colors::kSilver, .keyPreview = true}, kRows};
    return layout;
}

}  // namespace forms
