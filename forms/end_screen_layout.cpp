/*
 * Supplies the table of components for the mission end screen as a read-only view. The rank and
 * score lines, the second OK button and the name entry start hidden, so whoever builds the screen
 * has to reveal them when wanted.
 */
#include "forms/end_screen_layout.h"

namespace forms {

namespace {

using namespace platform::colors;
// Result lines keep their given width, so a text set later is centred within it.
constexpr unsigned kLine = kTransparent | kCentred | kFixedSize;
constexpr FontSpec kRed16{"MS Sans Serif", 16, true, kRed};

constexpr Component kEndScreen[] = {
    {Kind::Label, "lbTEXT", 230, 57, 345, 27, "", Arial(27, kRed), kParentColor, "", kLine},
    {Kind::Label, "lbRANK", 218, 96, 366, 24, "", Arial(19, kNavy), kParentColor, "", kLine | kHidden},
    {Kind::Label, "lbmisSCORE", 237, 126, 329, 24, "", Arial(19, kNavy), kParentColor, "", kLine | kHidden},
    {Kind::Label, "LBcamSCORE", 219, 151, 366, 24, "", Arial(19, kNavy), kParentColor, "", kLine | kHidden},
    {Kind::SpeedButton, "SBtOK", 733, -2, 66, 28, "OK", kRed16, kParentColor, "", kFlat},
    {Kind::SpeedButton, "SBttOK2", 734, 0, 65, 25, "OK", Arial(16, kRed), kParentColor, "", kFlat | kHidden},
    {Kind::Shape, "SHenter", 312, 314, 166, 25, "", {}, kNavy, "", kHidden},
    {Kind::Label, "LBenter", 336, 318, 109, 16, "Enter your name:", Arial(13, kYellow), kNavy, "",
     kFixedSize | kHidden},
    {Kind::Edit, "edIME", 312, 343, 169, 26, "Player 1", Courier(16, kYellow), kNavy, "", kHidden},
};

}  // namespace

// The span only points at the static table, which outlives every caller.
std::span<const Component> EndScreenLayout() { return kEndScreen; }

}  // namespace forms
