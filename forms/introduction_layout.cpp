/*
 * Builds the mission introduction window from a constant table and hands out typed references to
 * the controls whose content or behaviour is set from outside. The constructor first has built_
 * create a control for each row, then looks the controls up by name, and last sets the window's
 * own name, colour and font. Captions that never change, such as "MISSION:", stay in the table
 * without a reference. The table, the names passed to Get and the reference types must agree, or
 * construction throws.
 */
#include "forms/introduction_layout.h"

using namespace platform::colors;
using forms::Kind;
using forms::kParentColor;

namespace {

// Lets the background show behind the text. The coloured headings in the help panel pass 0
// instead, as they have a fill colour of their own.
constexpr unsigned kText = forms::kTransparent;
// Arial() is bold unless told otherwise, so the fonts made here without a third argument are bold
// too.
constexpr forms::FontSpec kName = forms::Arial(13, kBlack);
// Rows in this font start with an empty caption and have a reference in the class, so their text
// can be set after building. They give no size either: a label fits its caption, starting from the
// row's left and top.
constexpr forms::FontSpec kValue = forms::Arial(15, kRed);
constexpr forms::FontSpec kRedButton = forms::Arial(16, kRed);
// For text inside pnHELP. Those rows name the panel as their parent, so their places count from
// its corner: Label7 at 80, 25 lies at 82, 432 of the window, since the panel is at 2, 407. The
// panel's row must stay above them, because a parent is looked up among the rows already built.
constexpr forms::FontSpec kHelp = forms::Arial(11, kYellow);
constexpr forms::FontSpec kHelpBold = forms::Arial(11, kYellow, true);

// Kind, name, left, top, width, height, caption, font, colour, hint, switches.
const forms::Component kIntroduction[] = {
    {Kind::Label, "LbIMEkamp", 21, 13, 0, 0, "", forms::Arial(19, kBlack), kParentColor, "", kText | forms::kHidden},
    {Kind::Image, "IMzastava", 21, 40, 52, 33},
    {Kind::Label, "lbKSC", 21, 124, 0, 0, "", {}, kParentColor, "", kText | forms::kHidden},
    {Kind::Label, "LBvreme", 21, 141, 0, 0, "", {}, kParentColor, "", kText},
    {Kind::Label, "LBtxSCEN", 276, 14, 0, 0, "MISSION:", kName, kParentColor, "", kText},
    {Kind::Label, "LbIMEsc", 275, 28, 0, 0, "", forms::Arial(16, kRed), kParentColor, "", kText},
    {Kind::Label, "LBtextOBJ1", 276, 65, 0, 0, "OBJECTIVE: ", kName, kParentColor, "", kText},
    {Kind::Label, "lbCILJ1", 275, 81, 0, 0, "", {"Arial", 15, true, kRed, false, true}, kParentColor, "", kText},
    {Kind::Label, "LBtextOBJ2", 317, 91, 0, 0, "", kName, kParentColor, "", kText},
    {Kind::Label, "lbCILJ2", 316, 107, 0, 0, "", kValue, kParentColor, "", kText},
    {Kind::Label, "lbTXrest", 276, 123, 0, 0, "RESTRICTION:", kName, kParentColor, "", kText},
    {Kind::Label, "lbREST1", 277, 138, 0, 0, "", kValue, kParentColor, "", kText},
    {Kind::Label, "lbREST2", 277, 151, 0, 0, "", kValue, kParentColor, "", kText},
    {Kind::Label, "Label20", 276, 176, 0, 0, "PRODUCTION POINTS:", kName, kParentColor, "", kText},
    {Kind::Label, "lbPP", 424, 176, 0, 0, "", kValue, kParentColor, "", kText},
    {Kind::Label, "LBLEVtext", 276, 235, 0, 0, "LEVEL:", kName, kParentColor, "", kText},
    {Kind::Label, "lbLEV", 331, 235, 0, 0, "", kValue, kParentColor, "", kText},
    {Kind::Label, "Label1", 525, 16, 0, 0, "MAJOR VICTORY", kName, kParentColor, "", kText},
    {Kind::Label, "lbT1", 644, 16, 0, 0, "", kValue, kParentColor, "", kText},
    {Kind::Label, "Label2", 526, 39, 0, 0, "VICTORY", kName, kParentColor, "", kText},
    {Kind::Label, "lbT2", 645, 39, 0, 0, "", kValue, kParentColor, "", kText},
    {Kind::Label, "Label3", 526, 61, 0, 0, "MINOR VICTORY", kName, kParentColor, "", kText},
    {Kind::Label, "lbT3", 645, 61, 0, 0, "", kValue, kParentColor, "", kText},
    {Kind::SpeedButton, "SBTproduct", 680, 436, 105, 39, "PURCHASE", kRedButton, kParentColor, "PURCHASE NEW UNITS",
     forms::kFlat},
    {Kind::SpeedButton, "sbtTUTOR", 680, 492, 105, 38, "TUTORIAL", kRedButton, kParentColor, "", forms::kFlat},
    {Kind::SpeedButton, "SBTok", 680, 546, 105, 33, "OK", kRedButton, kParentColor, "TO THE GAME WINDOW"},
    // The quick-help panel.
    {Kind::Panel, "pnHELP", 2, 407, 255, 189, "", kHelp, kGray},
    {Kind::Label, "Label4", 179, 3, 0, 0, " QUICK HELP ", kHelpBold, kGreen, "", 0, "pnHELP"},
    {Kind::Label, "Label5", 6, 7, 0, 0, " MOVE UNIT ", kHelpBold, kRed, "", 0, "pnHELP"},
    {Kind::Label, "Label6", 12, 25, 0, 0, " LEFTCLICK ", kHelpBold, kBlue, "", 0, "pnHELP"},
    {Kind::Label, "Label7", 80, 25, 0, 0, "to select unit", kHelp, kParentColor, "", kText, "pnHELP"},
    {Kind::Label, "Label8", 12, 43, 0, 0, " RIGHTCLICK ", kHelpBold, kBlue, "", 0, "pnHELP"},
    {Kind::Label, "Label9", 86, 43, 0, 0, "to select destination", kHelp, kParentColor, "", kText, "pnHELP"},
    {Kind::Label, "Label10", 6, 65, 0, 0, " FIRE ", kHelpBold, kRed, "", 0, "pnHELP"},
    {Kind::Label, "Label11", 11, 83, 0, 0, " RIGHTCLICK ", kHelpBold, kBlue, "", 0, "pnHELP"},
    {Kind::Label, "Label12", 86, 83, 0, 0, "to select target and fire", kHelp, kParentColor, "", kText, "pnHELP"},
    {Kind::Label, "Label13", 5, 107, 0, 0, " GROUP MOVE ", kHelpBold, kRed, "", 0, "pnHELP"},
    {Kind::Label, "Label14", 9, 127, 0, 0, " DRAG (LEFTCLICK)", kHelpBold, kBlue, "", 0, "pnHELP"},
    {Kind::Label, "Label15", 114, 127, 0, 0, "to select area (rectangle)", kHelp, kParentColor, "", kText, "pnHELP"},
    {Kind::Label, "Label16", 12, 143, 0, 0, "( All units in area are ready for move )", kHelp, kParentColor, "", kText,
     "pnHELP"},
    {Kind::Label, "Label17", 8, 159, 0, 0, " RIGHTCLICK ", kHelpBold, kBlue, "", 0, "pnHELP"},
    {Kind::Label, "Label18", 84, 159, 0, 0, "to select destination", kHelp, kParentColor, "", kText, "pnHELP"},
    {Kind::Label, "Label19", 190, 173, 0, 0, " close help ", kHelpBold, kNavy, "", 0, "pnHELP"},
};

}  // namespace

// Gives the raw table without building anything; the span stays valid for the whole run because
// the array is static.
std::span<const forms::Component> IntroductionComponents() { return kIntroduction; }

// Members are initialised in the order the class declares them, so built_ must stay declared
// before the references: each Get searches controls that built_ has already created. Get throws
// std::logic_error when a name is absent or its control is of another type, so a row renamed or
// given another Kind fails here, at construction, and not at first use. The references stay good
// for the life of the window, since built_ owns the controls. As a member it is destroyed before
// the Form base, which the controls have as their parent.
TF08_UVODLayout::TF08_UVODLayout()
    : built_(*this, kIntroduction),
      LbIMEkamp(built_.layout.Get<platform::Label>("LbIMEkamp")),
      IMzastava(built_.layout.Get<platform::Image>("IMzastava")),
      lbKSC(built_.layout.Get<platform::Label>("lbKSC")),
      LBvreme(built_.layout.Get<platform::Label>("LBvreme")),
      LbIMEsc(built_.layout.Get<platform::Label>("LbIMEsc")),
      LBtextOBJ1(built_.layout.Get<platform::Label>("LBtextOBJ1")),
      lbCILJ1(built_.layout.Get<platform::Label>("lbCILJ1")),
      LBtextOBJ2(built_.layout.Get<platform::Label>("LBtextOBJ2")),
      lbCILJ2(built_.layout.Get<platform::Label>("lbCILJ2")),
      lbREST1(built_.layout.Get<platform::Label>("lbREST1")),
      lbREST2(built_.layout.Get<platform::Label>("lbREST2")),
      lbPP(built_.layout.Get<platform::Label>("lbPP")),
      lbLEV(built_.layout.Get<platform::Label>("lbLEV")),
      lbT1(built_.layout.Get<platform::Label>("lbT1")),
      lbT2(built_.layout.Get<platform::Label>("lbT2")),
      lbT3(built_.layout.Get<platform::Label>("lbT3")),
      SBTproduct(built_.layout.Get<platform::SpeedButton>("SBTproduct")),
      sbtTUTOR(built_.layout.Get<platform::SpeedButton>("sbtTUTOR")),
      SBTok(built_.layout.Get<platform::SpeedButton>("SBTok")),
      pnHELP(built_.layout.Get<platform::Panel>("pnHELP")),
      Label19(built_.layout.Get<platform::Label>("Label19")) {
    // The window's own settings come after the rows here, because the members are initialised
    // before this body runs.
    SetName("F08_UVOD");
    SetMaximised(true);
    SetColor(kGray);
    // This list fills a platform font, with the colour last. A FontSpec, as used in the table, has
    // its colour fourth, before italic and underline, so the two lists are not interchangeable.
    SetFont({"Arial", 15, true, false, false, kYellow});
}
