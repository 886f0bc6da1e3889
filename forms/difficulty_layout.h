// The difficulty window's layout: three level buttons under three panels, the prompt, the OK
// button, and the memo of the campaign's side briefing. Handlers are attached by the window
// (screens/).
#pragma once
#include <span>

#include "forms/layout.h"
#include "platform/widgets.h"

std::span<const forms::Component> DifficultyComponents();

class TF130_TEKSTLayout : public platform::Form {
    forms::BuiltLayout built_;

public:
    TF130_TEKSTLayout();

    platform::SpeedButton& SBtCAD;
    platform::SpeedButton& SBtCAP;
    platform::SpeedButton& SBtADM;
    platform::Label& LbTEZINA;
    platform::Button& Button1;  // OK
    platform::Memo& Memo;
};
