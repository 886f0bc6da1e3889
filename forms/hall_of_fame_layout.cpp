/*
 * Supplies the table of components for the hall of fame: two title lines, of which lbIME starts
 * empty, and the buttons, three of them for choosing a score table. It holds no behaviour.
 */
#include "forms/hall_of_fame_layout.h"

namespace forms {

namespace {

using namespace platform::colors;
// The fixed size gives centring a set width, even for the label that starts without text.
constexpr unsigned kTitle = kTransparent | kCentred | kFixedSize;

constexpr Component kHallOfFame[] = {
    {Kind::Label, "Label1", 293, 6, 142, 22, "HALL OF FAME", Arial(19, kNavy), kParentColor, "", kTitle},
    {Kind::Label, "lbIME", 293, 31, 141, 22, "", Arial(19, kNavy), kParentColor, "", kTitle},
    {Kind::Button, "btOK", 696, 7, 97, 18, "OK", Arial(13, kRed)},
    {Kind::Button, "btCLEAN", 152, 8, 121, 17, "CLEAR TABLE", Arial(12)},
    {Kind::Button, "btSUBMIT", 477, 6, 209, 20, "SUBMIT YOUR SCORE TO THE WEB", Arial(12)},
    {Kind::Button, "btDM", 478, 32, 96, 20, "DEATH MATCH", Arial(12, kNavy), kParentColor, "DEATH-MATCH SCORE TABLE"},
    {Kind::Button, "ctMIS", 589, 32, 97, 20, "MISSION", Arial(12, kNavy), kParentColor, "MISSION SCORE TABLE"},
    {Kind::Button, "btCAM", 697, 32, 96, 20, "CAMPAIGN", Arial(12, kNavy), kParentColor, "CAMPAIGN SCORE TABLE"},
};

}  // namespace

std::span<const Component> HallOfFameLayout() { return kHallOfFame; }

}  // namespace forms
