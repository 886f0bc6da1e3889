// The picture pop-up's layout: the mission's title over its picture and the prompt below.
// Handlers are attached by the window (screens/).
#pragma once
#include <span>

#include "forms/layout.h"
#include "platform/widgets.h"

std::span<const forms::Component> PicturePopupComponents();

class TF_JPGLayout : public platform::Form {
    forms::BuiltLayout built_;

public:
    TF_JPGLayout();

    platform::Label& Label1;  // the title
    platform::Label& Label2;  // CLICK TO CONTINUE
};
