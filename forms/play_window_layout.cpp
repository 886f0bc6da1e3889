/*
 * Describes the play window as a table, a form record and a finishing step. A forms::Layout sets
 * up the window, builds the rows in order and then calls Finish for the properties that a row has
 * no column for. Later rows lie in front of earlier ones, and rows naming Panel1 are placed
 * relative to that panel, so both the order and the parent column affect where things appear.
 */
#include "forms/play_window_layout.h"

namespace forms {

namespace {

using namespace platform::colors;

// Four of the paint boxes are strips 4 pixels thick along the edges of the 800 by 600 screen;
// Pdesni, for one, covers 796 to 800. Panel1 must stay above the rows that name it. A child's
// place counts from the panel's corner at 590, 466, so btHQ at 158, 4 lies at 748, 470 of the
// window. The fixed, right-aligned lbX and lbY keep their right edges at 173 and 202 of the panel
// however many digits they show.
const Component kRows[] = {
    // kind            name        left top  width height caption  font  colour  hint  switches  parent
    {Kind::PaintBox, "EKR",        1,   1,   588,  588},
    {Kind::PaintBox, "ISPIS",      590, 200, 205,  257, "", {}, kNavy},
    {Kind::PaintBox, "PBAVION",    590, 208, 195,  255, "", Courier(13), kNavy},
    {Kind::PaintBox, "SMPBox",     608, 32,  81,   73,  "", {}, kBlack},
    {Kind::PaintBox, "Plevi",      0,   0,   4,    590},
    {Kind::PaintBox, "Pgore",      4,   0,   792,  4},
    {Kind::PaintBox, "Pdole",      4,   596, 792,  4},
    {Kind::PaintBox, "Pdesni",     796, 0,   4,    600},
    {Kind::Panel,    "Panel1",     590, 466, 207,  131, "", Arial(12), kSilver},
    {Kind::Image,    "IMAGEpaneL", 0,   92,  200,  39,  "", {}, kParentColor, "", 0, "Panel1"},
    {Kind::SpeedButton, "btHQ",    158, 4,   44,   17,  "HQ", {}, kParentColor, "HQ Window", 0, "Panel1"},
    {Kind::SpeedButton, "sbtSTR",  116, 4,   39,   17,  "STR", {}, kParentColor, "Switch to Strategic/Tactical view", 0, "Panel1"},
    {Kind::Label,    "LbSKOR",     80,  4,   0,    0,   "Bd:0", Arial(12, kRed), kParentColor, "", 0, "Panel1"},
    {Kind::Button,   "BTinfo",     32,  4,   33,   17,  "INFO", {}, kParentColor, "", 0, "Panel1"},
    {Kind::Button,   "BtPARE",     113, 0,   33,   25,  "PARE", {}, kParentColor, "", 0, "Panel1"},
    {Kind::ListBox,  "LBinfo",     1,   23,  200,  74,  "", {"Small Fonts", 9, true, kYellow}, kGray, "", 0, "Panel1"},
    {Kind::Label,    "lbT",        2,   96,  0,    0,   "1.turn", {}, kParentColor, "", 0, "Panel1"},
    {Kind::Label,    "LBpare",     51,  96,  0,    0,   "PP:0", Arial(12, kRed), kParentColor, "Production Points", 0, "Panel1"},
    {Kind::Label,    "lbX",        149, 96,  24,   15,  "", {}, kParentColor, "Current cursor X coordinate", kRightAligned | kFixedSize, "Panel1"},
    {Kind::Label,    "lbY",        178, 96,  24,   15,  "", {}, kParentColor, "Current cursor Y coordinate", kRightAligned | kFixedSize, "Panel1"},
    {Kind::Label,    "lbENDTURNPORUKA", 0, 112, 202, 17, " END OF PLAYER PHASE ", {}, kYellow, "", kCentred | kFixedSize, "Panel1"},
    {Kind::Edit,     "eKOO",       0,   0,   0,    0,   "", {}, kParentColor, "", kHidden, "Panel1"},
    {Kind::Edit,     "eKOO2",      0,   0,   0,    0,   "", {}, kParentColor, "", kHidden, "Panel1"},
    {Kind::Edit,     "EDGM",       0,   0,   0,    0,   "", {}, kParentColor, "", kHidden, "Panel1"},
    // STAND and REPAIR stand over the panel's top edge, at 592, 470 and 639, 470 of the window;
    // they are the panel's so that its repaints never cover them.
    {Kind::Button,   "btSTAND",    2,   4,   44,   17,  "STAND", {}, kParentColor, "Unit stands and turns on radar", 0, "Panel1"},
    {Kind::Button,   "BtREPAIR",   49,  4,   50,   17,  "REPAIR", {}, kParentColor, "Repair unit", 0, "Panel1"},
};

// Runs after all rows are built, so each Get can find its control; a row renamed or changed in
// kind makes it throw.
void Finish(Layout& l) {
    using platform::Cursor;
    l.Get<platform::PaintBox>("EKR").SetCursor(Cursor::Cross);
    l.Get<platform::PaintBox>("SMPBox").SetCursor(Cursor::Cross);
    // The left strip shows a horizontal sizing cursor and the top strip a vertical one.
    l.Get<platform::PaintBox>("Plevi").SetCursor(Cursor::SizeWE);
    l.Get<platform::PaintBox>("Pgore").SetCursor(Cursor::SizeNS);
    // Lines of 11 pixels suit the list's 9-pixel font, and its height of 74 has room for at most
    // six whole ones.
    l.Get<platform::ListBox>("LBinfo").SetItemHeight(11);
}

}  // namespace

const FormLayout& PlayWindowLayout() {
    // No border, maximised, gray, Courier New of 12 pixels; the window sees every key first.
    static const FormLayout layout{{.color = kGray, .font = Courier(12, kBlack, false), .keyPreview = true},
                                   kRows, Finish};
    // The same object is returned on each call, so callers may keep the reference.
    return layout;
}

}  // namespace forms
