#include "forms/forces_layout.h"

namespace forms {

namespace {

using namespace platform::colors;

const Component kRows[] = {
    // kind              name   left top width height caption font              colour        hint options
    {Kind::SpeedButton, "btOK", 618, 3,  175,  33,    "OK",   Courier(21, kRed), kParentColor, "", kFlat},
};

}  // namespace

const FormLayout& ForcesOverviewLayout() {
    static const FormLayout layout{{.color = kBlack, .font = Arial(16, kYellow)}, kRows};
    return layout;
}

}  // namespace forms
