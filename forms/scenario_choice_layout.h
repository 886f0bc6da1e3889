// The scenario choice's layout: the list of scenarios, the two sides' flags, the mission block
// (objectives, turns, production points) and the two buttons. The map preview is drawn on the
// window itself. Handlers are attached by the window (screens/).
#pragma once
#include <span>

#include "forms/layout.h"
#include "platform/draw_grid.h"
#include "platform/widgets.h"

std::span<const forms::Component> ScenarioChoiceComponents();

class TF04_SIDELayout : public platform::Form {
    forms::BuiltLayout built_;

public:
    TF04_SIDELayout();

    platform::Label& LBtipIGRE;
    platform::DrawGrid& dg1;
    platform::Image& IM1zastava;
    platform::Label& LbVS;
    platform::Image& IM2zastava;
    platform::Label& lbHUMAN;
    platform::Label& lbPC;
    platform::Label& lbOBJ1;
    platform::Label& lbCILJ1;
    platform::Label& lbOBJ2;
    platform::Label& lbCILJ2;
    platform::Label& lbTIME;
    platform::Label& lbVREME;
    platform::Label& Label1;
    platform::Label& lbPARE;
    platform::SpeedButton& SBtBACK;
    platform::SpeedButton& SBtNEXT;
};
