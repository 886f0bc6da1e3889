// The message window's layout: a title line, the flag, four text lines and the save button
// over a background picture. Handlers are attached by the message window (screens/).
#pragma once
#include <span>

#include "forms/layout.h"
#include "platform/widgets.h"

std::span<const forms::Component> MessageWindowComponents();

class TF70_PORUKALayout : public platform::Form {
    struct Built {
        Built(platform::Form& form, std::span<const forms::Component> table) { layout.Build(form, table); }
        forms::Layout layout;
    } built_;

public:
    TF70_PORUKALayout();

    platform::Label& LB1;  // title line
    platform::Image& IMzastava;  // flag
    platform::Label& LB2;
    platform::Label& LB3;
    platform::Label& LB4;
    platform::Label& lb5;
    platform::Button& BTsave;
};
