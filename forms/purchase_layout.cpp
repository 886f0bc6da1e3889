/*
 * Describes the purchase screen as a constant table of rows plus a finishing step.
 * PurchaseScreenLayout bundles the form's settings, the rows and Finish into one object that is
 * made on the first call and shared afterwards. Finish sets what a row has no column for, and it
 * finds the grid by its row name, so it can only run once the components exist.
 */
#include "forms/purchase_layout.h"

#include "platform/draw_grid.h"

namespace forms {

namespace {

using namespace platform::colors;
// Shared by the caption and the number beside it, so pointing at either shows the same text.
constexpr const char* kPointsHint = "CURRENT AMOUNT OF PRODUCTION POINTS";
constexpr const char* kRestrictionHint = "Types of purchase restrictions in current mission";

const Component kRows[] = {
    // kind             name        left top  width height caption                font              colour        hint
    {Kind::Image,       "IMzastava", 7,   6,   52,   33,   "",                    {},               kParentColor, ""},
    {Kind::Label,       "Label1",    80,  15,  0,    0,    "Tavrosk Purchase",    Courier(19),      kParentColor, "", kTransparent},
    {Kind::DrawGrid,    "DG1",       4,   42,  794,  335,  "",                    Arial(12, kYellow, false), kGray,
     "CLICK ANY ROW TO SELECT UNIT FOR PURCHASING"},
    {Kind::Label,       "Label2",    9,   387, 0,    0,    "PRODUCTION POINTS:",  Courier(15),      kParentColor, kPointsHint, kTransparent},
    {Kind::Label,       "LbLOVA",    176, 386, 0,    0,    "0",                   Courier(16, kRed), kParentColor, kPointsHint, kTransparent},
    {Kind::PaintBox,    "pbISPIS",   8,   408, 205,  132,  "",                    {},               kParentColor, ""},
    {Kind::Button,      "btKUPI",    260, 407, 81,   33,   "PURCHASE",            Courier(13),      kParentColor, "PURCHASE SELECTED UNIT"},
    {Kind::Button,      "btVRATI",   357, 407, 81,   33,   "REMOVE",              Courier(13),      kParentColor, "REMOVE SELECTED UNIT FROM THE LIST"},
    {Kind::Label,       "lbTXrest",  518, 388, 0,    0,    "RESTRICTION:",        Courier(13),      kParentColor, kRestrictionHint, kCentred},
    {Kind::Label,       "lbREST1",   518, 407, 0,    0,    "",                    Courier(13, kRed), kParentColor, kRestrictionHint},
    {Kind::Label,       "lbREST2",   518, 428, 0,    0,    "",                    Courier(13, kRed), kParentColor, kRestrictionHint},
    {Kind::Button,      "BTfinish",  632, 563, 164,  25,   "FINISH",              Arial(12),        kParentColor, "FINISH PURCHASING AND BACK TO BATTLE"},
};

// The name and the widget type must both match the DG1 row, so a rename there has to be repeated
// here.
void Finish(Layout& l) {
    auto& grid = l.Get<platform::DrawGrid>("DG1");
    grid.SetFixedColor(kSilver);
    grid.SetGridLineWidth(0);
    // A click on any cell marks the whole row, which is what the grid's hint tells the player.
    grid.SetRowSelect(true);
    grid.SetScrollBars(true, true);
}

}  // namespace

// The static local is built once and lives until the program ends, so callers may keep the
// reference.
const FormLayout& PurchaseScreenLayout() {
    static const FormLayout layout{{.color = kSilver}, kRows, Finish};
    return layout;
}

}  // namespace forms
