// The tutorial's layout: the title, the three buttons and a page control of seven pages (and an
// empty eighth), each a picture with its texts and a drawing box on top. The drawings and the
// handlers belong to the tutorial window (screens/).
#pragma once
#include <array>
#include <span>

#include "forms/layout.h"
#include "platform/widgets.h"

std::span<const forms::Component> TutorialComponents();

constexpr int TutorialPages = 7;

class TFTUTORLayout : public platform::Form {
    forms::BuiltLayout built_;

public:
    TFTUTORLayout();

    platform::PageControl& PC;
    std::array<platform::TabSheet*, TutorialPages> papir{};  // papir0 to papir6
    platform::TabSheet& TabSheet1;
    std::array<platform::Image*, TutorialPages> Images{};    // Image0 to Image6
    std::array<platform::PaintBox*, TutorialPages> Drawings{};  // the page's diagrams
    platform::Button& btBACK;
    platform::Button& btNEXT;
    platform::Button& btCLOSE;
};
