// The splash's layout: the version line, the title block, the series name, and the loading
// line with its progress bar. Handlers are attached by the splash (screens/).
#pragma once
#include <span>

#include "forms/layout.h"
#include "platform/app.h"
#include "platform/widgets.h"

std::span<const forms::Component> SplashComponents();

// The line under the progress bar: what helps on this system.
constexpr const char* SplashHintLine = "ALT+ENTER: FULL SCREEN OR WINDOW";

class TF0_KARALayout : public platform::Form {
    forms::BuiltLayout built_;

public:
    TF0_KARALayout();

    platform::Label& LBverzija;
    platform::Label& lBLOAD;
    platform::ProgressBar& ProgressBar1;
    platform::Label& Label1;
    platform::Timer Timer1{100, false};
};
