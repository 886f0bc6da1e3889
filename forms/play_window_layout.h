// The play window's layout: the map box, the mini-map, the unit card box, the air-deployment
// list, the edge-scroll strips and the side panel with its buttons, labels and report list,
// and the window's four timers. Handlers are attached by the play window (view/).
#pragma once
#include <span>

#include "forms/layout.h"
#include "platform/app.h"
#include "platform/widgets.h"

// The play window's components, bottom of the z-order first.
std::span<const forms::Component> PlayWindowComponents();

class TForm1Layout : public platform::Form {
    struct Built {
        Built(platform::Form& form, std::span<const forms::Component> table) { layout.Build(form, table); }
        forms::Layout layout;
    } built_;

public:
    TForm1Layout();
    const forms::Layout& Layout() const { return built_.layout; }

    platform::PaintBox& EKR;      // the map view
    platform::PaintBox& ISPIS;    // unit card or group list
    platform::PaintBox& PBAVION;  // air-deployment list
    platform::PaintBox& SMPBox;   // mini-map
    platform::PaintBox& Plevi;    // edge-scroll strips
    platform::PaintBox& Pgore;
    platform::PaintBox& Pdole;
    platform::PaintBox& Pdesni;
    platform::Panel& Panel1;
    platform::Image& IMAGEpaneL;
    platform::SpeedButton& btHQ;
    platform::SpeedButton& sbtSTR;
    platform::Label& LbSKOR;
    platform::Button& BTinfo;
    platform::Button& BtPARE;
    platform::ListBox& LBinfo;
    platform::Label& lbT;
    platform::Label& LBpare;
    platform::Label& lbX;
    platform::Label& lbY;
    platform::Label& lbENDTURNPORUKA;
    platform::Button& btSTAND;
    platform::Button& BtREPAIR;

    platform::Timer T1SKROL{30, false};  // edge scrolling
    platform::Timer T2MOVE{300, true};   // runs, does nothing
    platform::Timer Tblink{300, true};   // selection blinking
    platform::Timer TMavion{10, true};   // air-deployment prompt
};
