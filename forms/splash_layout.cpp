/*
 * Builds the splash window from a constant table and gives typed access to the few widgets that
 * change while the program loads. The constructor creates the widgets, binds the references by
 * name, and then sets the form's look and the colours of the shapes. The loading line and the
 * progress bar start hidden, so code that uses them has to show them first.
 */
#include "forms/splash_layout.h"

using namespace platform::colors;
using forms::Kind;
using forms::kParentColor;

namespace {

constexpr forms::FontSpec kSeries = {"Arial", 13, true, kMaroon, true};
constexpr unsigned kText = forms::kTransparent;
// With a fixed size the text is centred in the row's own box: the title's box starts at 529 and is
// 264 wide, so its middle is at 661.
constexpr unsigned kCentredText = forms::kTransparent | forms::kCentred | forms::kFixedSize;
constexpr unsigned kFittedCentredText = forms::kTransparent | forms::kCentred;

// Kind, name, left, top, width, height, caption, font, colour, hint, switches.
const forms::Component kSplash[] = {
    {Kind::Label, "LBverzija", 21, 7, 0, 0, "", forms::Arial(15, kRed), kParentColor, "", kText},
    {Kind::Shape, "Shape3", 8, 10, 12, 12},
    {Kind::Label, "Label7", 559, 20, 0, 0, "Tavrosk", forms::Courier(31, kRed), kParentColor, "", kText},
    {Kind::Shape, "Shape4", 527, 52, 268, 1},
    {Kind::Label, "Label6", 529, 48, 264, 40, "Vendrik", forms::Courier(40, kRed), kParentColor, "", kCentredText},
    // Centred labels that fit their text: it starts where the row says, as on the menu.
    {Kind::Label, "Label9", 596, 83, 0, 0, "E  D  I  T  I  O  N", forms::Courier(11, kRed), kParentColor, "",
     kFittedCentredText},
    {Kind::Label, "Label4", 585, 190, 0, 0, "Q u e l m a r", kSeries, kParentColor, "", kFittedCentredText},
    {Kind::Shape, "Shape2", 583, 208, 152, 1},
    {Kind::Label, "Label5", 628, 207, 0, 0, "S e r i e s", kSeries, kParentColor, "", kFittedCentredText},
    {Kind::Label, "lBLOAD", 358, 514, 0, 0, "LOADING...", forms::Courier(13, kYellow), kParentColor, "",
     kText | forms::kHidden},
    {Kind::ProgressBar, "ProgressBar1", 248, 530, 281, 17, "", {}, kParentColor, "", forms::kHidden},
    {Kind::Label, "Label1", 263, 552, 0, 0, SplashHintLine, forms::Arial(11, kYellow, false), kParentColor, "",
     kText},
};

}  // namespace

std::span<const forms::Component> SplashComponents() { return kSplash; }

// built_ must stay declared ahead of the references, since they are bound to widgets that it
// creates.
TF0_KARALayout::TF0_KARALayout()
    : built_(*this, kSplash),
      LBverzija(built_.layout.Get<platform::Label>("LBverzija")),
      lBLOAD(built_.layout.Get<platform::Label>("lBLOAD")),
      ProgressBar1(built_.layout.Get<platform::ProgressBar>("ProgressBar1")),
      Label1(built_.layout.Get<platform::Label>("Label1")) {
    SetName("F0_KARA");
    SetMaximised(true);
    SetColor(kBlack);
    SetFont({"Arial", 11});
    // The rows give the shapes no colours, so these are set once the widgets exist. The two
    // one-pixel rules share one pair of colours.
    forms::SetShapeColours(built_.layout.Get<platform::Shape>("Shape3"), kYellow, kBlack);
    forms::SetShapeColours(built_.layout.Get<platform::Shape>("Shape4"), kRed, kMaroon);
    forms::SetShapeColours(built_.layout.Get<platform::Shape>("Shape2"), kRed, kMaroon);
}
