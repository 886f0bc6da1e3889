/*
 * Describes one window as constant data: a table of rows and a form record, with no behaviour of
 * its own. HeadquartersLayout pairs the two, and a forms::Layout made from the result sets up the
 * window and then creates the controls in row order. The row names are the keys for finding those
 * controls later, so a renamed row is no longer found under its old name.
 */
#include "forms/headquarters_layout.h"

namespace forms {

namespace {

using namespace platform::colors;

// The order of the first two rows matters: yellow Label1 is built before lbHQ, so the black copy
// lies in front. With Label1 at 75, 8 and lbHQ at 72, 6, the yellow shows 3 pixels to the right
// and 2 down, like a shadow.
const Component kRows[] = {
    // kind              name        left top  width height caption               font              colour        hint
    {Kind::Label,       "Label1",    75,  8,   0,    0,    "HQ",                  Courier(40, kYellow), kParentColor, "", kTransparent},
    {Kind::Label,       "lbHQ",      72,  6,   0,    0,    "HQ",                  Courier(40),      kParentColor, "", kTransparent},
    {Kind::Image,       "IMzastava", 13,  13,  52,   33,   "",                    {},               kParentColor, ""},
    {Kind::Shape,       "Shape1",    1,   49,  568,  1,    "",                    {},               kParentColor, ""},
    {Kind::Shape,       "Shape2",    13,  50,  553,  1,    "",                    {},               kParentColor, ""},
    {Kind::SpeedButton, "btBUY",     573, 22,  187,  33,   "PURCHASE NEW UNITS",  {},               kParentColor, "Purchase new units", kFlat},
    {Kind::SpeedButton, "BTobj",     573, 65,  187,  33,   "OBJECTIVE",           {},               kParentColor,
     "Mission objective, victory conditions, quick help", kFlat},
    {Kind::SpeedButton, "btORDER",   574, 109, 187,  33,   "ORDER OF BATTLE",     {},               kParentColor, "", kFlat},
    {Kind::SpeedButton, "btLOSSES",  574, 156, 187,  33,   "DESTROYED UNITS",     {},               kParentColor,
     "List of friendly/enemy destroyed units", kFlat},
    {Kind::SpeedButton, "sbtTUTOR",  575, 208, 187,  33,   "TUTORIAL",            {},               kParentColor, "", kFlat},
    {Kind::SpeedButton, "btHELP",    575, 254, 187,  33,   "HELP",                {},               kParentColor, "", kFlat},
    {Kind::SpeedButton, "btEND",     575, 341, 187,  33,   "EXIT TO MENU",        {},               kParentColor,
     "QUIT THE GAME AND BACK TO MENU", kFlat},
    {Kind::SpeedButton, "btWIN",     574, 388, 187,  33,   "EXIT TO DESKTOP",     Courier(16, kRed), kParentColor, "", kFlat},
    {Kind::SpeedButton, "btRETURN",  573, 436, 187,  33,   "RETURN TO GAME",      Courier(16, kNavy), kParentColor, "", kFlat},
};

}  // namespace

const FormLayout& HeadquartersLayout() {
    // Made on the first call and shared by later ones. The span only points at kRows, which lives
    // as long as the program.
    static const FormLayout layout{{.color = kSilver, .font = Courier(16)}, kRows};
    return layout;
}

}  // namespace forms
