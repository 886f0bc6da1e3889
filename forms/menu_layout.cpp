/*
 * Builds the main menu window from a constant table: a column of buttons, a version line and
 * decorative titles and rules. The constructor creates all the controls through built_, binds
 * references to the buttons and the version label, then sets the window's properties and the
 * shapes' colours. The decorative rows have no reference, so the shapes are fetched by name where
 * they are needed.
 */
#include "forms/menu_layout.h"

using namespace platform::colors;
using forms::Kind;
using forms::kParentColor;

namespace {

// Marks the first and last buttons of the column, BTsSCEN and SBtEXIT; the ones between are
// yellow.
constexpr forms::FontSpec kRedButton = forms::Arial(15, kRed);
constexpr forms::FontSpec kYellowButton = forms::Arial(15, kYellow);
// Written out in full because Arial() has no argument for italic, the last value here.
constexpr forms::FontSpec kSeries = {"Arial", 13, true, kMaroon, true};
constexpr unsigned kButton = forms::kFlat;
// Label2 adds kCentred and kFixedSize, so its text is centred in a box 264 pixels wide from 530.
// That puts the middle at 662, the same as for the Shape1 rule, which runs from 528 to 796.
constexpr unsigned kText = forms::kTransparent;

// Kind, name, left, top, width, height, caption, font, colour, hint, switches.
const forms::Component kMenu[] = {
    {Kind::SpeedButton, "BTsSCEN", 2, 49, 170, 33, "NEW MISSION", kRedButton, kParentColor, "", kButton},
    {Kind::SpeedButton, "SBtCAMP", 2, 106, 170, 33, "NEW CAMPAIGN", kYellowButton, kParentColor, "", kButton},
    {Kind::SpeedButton, "SBtDEATH", 1, 164, 170, 33, "DEATH MATCH", kYellowButton, kParentColor, "", kButton},
    {Kind::SpeedButton, "SBtLOAD", 2, 216, 170, 33, "LOAD GAME", kYellowButton, kParentColor, "", kButton},
    {Kind::SpeedButton, "sbtTUTOR", 2, 327, 170, 33, "TUTORIAL", kYellowButton, kParentColor, "", kButton},
    {Kind::SpeedButton, "SBtHELP", 2, 381, 170, 33, "HELP", kYellowButton, kParentColor, "", kButton},
    {Kind::SpeedButton, "sbSKOR", 2, 434, 170, 33, "HALL OF FAME", kYellowButton, kParentColor, "", kButton},
    {Kind::SpeedButton, "SBtABOUT", 3, 486, 170, 33, "ABOUT", kYellowButton, kParentColor, "", kButton},
    {Kind::SpeedButton, "SBtEXIT", 4, 541, 170, 33, "EXIT GAME", kRedButton, kParentColor, "", kButton},
    {Kind::Shape, "Shape3", 19, 9, 12, 12},
    {Kind::Label, "lbVERZIJA", 34, 7, 0, 0, "", forms::Arial(15, kRed), kParentColor, "", kText},
    {Kind::Label, "Label1", 560, 20, 0, 0, "Tavrosk", forms::Courier(31, kNavy), kParentColor, "", kText},
    {Kind::Shape, "Shape1", 528, 52, 268, 1},
    {Kind::Label, "Label2", 530, 48, 264, 40, "Vendrik", forms::Courier(40, kRed), kParentColor, "",
     kText | forms::kCentred | forms::kFixedSize},
    {Kind::Label, "Label3", 597, 83, 0, 0, "E  D  I  T  I  O  N", forms::Courier(11, kRed), kParentColor, "", kText},
    {Kind::Label, "Label4", 587, 190, 0, 0, "Q u e l m a r", kSeries, kParentColor, "", kText},
    {Kind::Shape, "Shape2", 586, 208, 152, 1},
    {Kind::Label, "Label5", 634, 207, 0, 0, "S e r i e s", kSeries, kParentColor, "", kText},
    {Kind::Label, "Label6", 611, 506, 0, 0, "Quelmar Series", forms::Arial(11, kGray), kParentColor, "", kText},
};

}  // namespace

std::span<const forms::Component> MenuComponents() { return kMenu; }

// The built_ member must stay declared first, as the references are bound to controls it has
// created. A name or type that doesn't match the table throws std::logic_error.
TF2_MENILayout::TF2_MENILayout()
    : built_(*this, kMenu),
      BTsSCEN(built_.layout.Get<platform::SpeedButton>("BTsSCEN")),
      SBtCAMP(built_.layout.Get<platform::SpeedButton>("SBtCAMP")),
      SBtDEATH(built_.layout.Get<platform::SpeedButton>("SBtDEATH")),
      SBtLOAD(built_.layout.Get<platform::SpeedButton>("SBtLOAD")),
      sbtTUTOR(built_.layout.Get<platform::SpeedButton>("sbtTUTOR")),
      SBtHELP(built_.layout.Get<platform::SpeedButton>("SBtHELP")),
      sbSKOR(built_.layout.Get<platform::SpeedButton>("sbSKOR")),
      SBtABOUT(built_.layout.Get<platform::SpeedButton>("SBtABOUT")),
      SBtEXIT(built_.layout.Get<platform::SpeedButton>("SBtEXIT")),
      lbVERZIJA(built_.layout.Get<platform::Label>("lbVERZIJA")) {
    SetName("F2_MENI");
    SetMaximised(true);
    SetColor(kSilver);
    // Done here because a row holds no brush or pen. Shape3 gets a yellow fill with a black
    // outline; the two rules are 1 pixel high, so fill and outline share one colour.
    forms::SetShapeColours(built_.layout.Get<platform::Shape>("Shape3"), kYellow, kBlack);
    forms::SetShapeColours(built_.layout.Get<platform::Shape>("Shape1"), kRed, kRed);
    forms::SetShapeColours(built_.layout.Get<platform::Shape>("Shape2"), kRed, kRed);
}
