/*
 * Describes the difficulty window as a table of components and builds the form from it. The
 * constructor creates the widgets through built_, then looks each one up by name to bind the
 * public references, and last sets the form's own name, size state, colour and font.
 */
#include "forms/difficulty_layout.h"

using namespace platform::colors;
using forms::Kind;
using forms::kParentColor;

namespace {

// Kind, name, left, top, width, height, caption, font, colour, hint, switches.
const forms::Component kDifficulty[] = {
    {Kind::SpeedButton, "SBtCAD", 37, 311, 217, 33, "CADET", {}, kParentColor, "", forms::kFlat},
    {Kind::SpeedButton, "SBtCAP", 291, 311, 217, 33, "CAPTAIN", {}, kParentColor, "", forms::kFlat},
    {Kind::SpeedButton, "SBtADM", 545, 311, 217, 33, "ADMIRAL", {}, kParentColor, "", forms::kFlat},
    {Kind::Label, "LbTEZINA", 286, 450, 0, 0, "SELECT DIFFICULTY LEVEL", forms::Arial(16, kYellow), kParentColor,
     "", forms::kTransparent | forms::kHidden},
    {Kind::Button, "Button1", 328, 546, 145, 31, "OK", forms::Arial(19)},
    {Kind::Memo, "Memo", 33, 38, 737, 505, "", {}, kSilver, "",
     forms::kCentred | forms::kNoBorder | forms::kReadOnly | forms::kHidden},
};

}  // namespace

std::span<const forms::Component> DifficultyComponents() { return kDifficulty; }

// built_ is declared before the references and so is initialised first, which the lookups need.
// Each string and widget type here must agree with its row in kDifficulty.
TF130_TEKSTLayout::TF130_TEKSTLayout()
    : built_(*this, kDifficulty),
      SBtCAD(built_.layout.Get<platform::SpeedButton>("SBtCAD")),
      SBtCAP(built_.layout.Get<platform::SpeedButton>("SBtCAP")),
      SBtADM(built_.layout.Get<platform::SpeedButton>("SBtADM")),
      LbTEZINA(built_.layout.Get<platform::Label>("LbTEZINA")),
      Button1(built_.layout.Get<platform::Button>("Button1")),
      Memo(built_.layout.Get<platform::Memo>("Memo")) {
    SetName("F130_TEKST");
    SetMaximised(true);
    SetColor(kSilver);
    SetFont({"Arial", 16, true});
}
