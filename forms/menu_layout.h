// The main menu's layout: nine buttons down the left, the version line, the title block and
// the series name on the right. Handlers are attached by the menu (screens/).
#pragma once
#include <span>

#include "forms/layout.h"
#include "platform/widgets.h"

std::span<const forms::Component> MenuComponents();

class TF2_MENILayout : public platform::Form {
    forms::BuiltLayout built_;

public:
    TF2_MENILayout();

    platform::SpeedButton& BTsSCEN;   // NEW MISSION
    platform::SpeedButton& SBtCAMP;   // NEW CAMPAIGN
    platform::SpeedButton& SBtDEATH;  // DEATH MATCH
    platform::SpeedButton& SBtLOAD;   // LOAD GAME
    platform::SpeedButton& sbtTUTOR;  // TUTORIAL
    platform::SpeedButton& SBtHELP;   // HELP
    platform::SpeedButton& sbSKOR;    // HALL OF FAME
    platform::SpeedButton& SBtABOUT;  // ABOUT
    platform::SpeedButton& SBtEXIT;   // EXIT GAME
    platform::Label& lbVERZIJA;       // the version
};
