/*
 * Builds a black full-screen window with a title label and a prompt from a constant table, and
 * exposes both labels by reference.
 */
#include "forms/picture_popup_layout.h"

using namespace platform::colors;
using forms::Kind;
using forms::kParentColor;

namespace {

// The title's text arrives later, so its box is fixed at 544 pixels and any text is centred in it.
constexpr unsigned kCentredText = forms::kTransparent | forms::kCentred | forms::kFixedSize;

// Kind, name, left, top, width, height, caption, font, colour, hint, switches.
const forms::Component kPicturePopup[] = {
    {Kind::Label, "Label1", 121, 2, 544, 19, "", forms::Arial(16, kYellow), kParentColor, "", kCentredText},
    {Kind::Label, "Label2", 353, 585, 0, 0, "CLICK TO CONTINUE", forms::Arial(11, kRed), kParentColor, "",
     forms::kTransparent | forms::kCentred},
};

}  // namespace

std::span<const forms::Component> PicturePopupComponents() { return kPicturePopup; }

// Relies on built_ being declared before the two references.
TF_JPGLayout::TF_JPGLayout()
    : built_(*this, kPicturePopup),
      Label1(built_.layout.Get<platform::Label>("Label1")),
      Label2(built_.layout.Get<platform::Label>("Label2")) {
    SetName("F_JPG");
    SetMaximised(true);
    SetColor(kBlack);
}
