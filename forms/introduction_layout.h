// The mission introduction's layout: the mission's title, objectives, thresholds, restriction,
// points and level, the three buttons, and the quick-help panel. Handlers are attached by the
// window (screens/).
#pragma once
#include <span>

#include "forms/layout.h"
#include "platform/widgets.h"

std::span<const forms::Component> IntroductionComponents();

class TF08_UVODLayout : public platform::Form {
    forms::BuiltLayout built_;

public:
    TF08_UVODLayout();

    platform::Label& LbIMEkamp;  // DEATH MATCH or the campaign's title
    platform::Image& IMzastava;
    platform::Label& lbKSC;      // the campaign score
    platform::Label& LBvreme;    // the turn
    platform::Label& LbIMEsc;    // the mission's title
    platform::Label& LBtextOBJ1;
    platform::Label& lbCILJ1;
    platform::Label& LBtextOBJ2;
    platform::Label& lbCILJ2;
    platform::Label& lbREST1;
    platform::Label& lbREST2;
    platform::Label& lbPP;
    platform::Label& lbLEV;
    platform::Label& lbT1;
    platform::Label& lbT2;
    platform::Label& lbT3;
    platform::SpeedButton& SBTproduct;  // PURCHASE
    platform::SpeedButton& sbtTUTOR;
    platform::SpeedButton& SBTok;
    platform::Panel& pnHELP;
    platform::Label& Label19;  // " close help "
};
