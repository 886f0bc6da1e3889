// The picture pop-up TF_JPG: the scenario's picture under the mission's title, shown before the
// first turn; a click closes it.
#pragma once
#include <cstdint>
#include <string>

#include "forms/picture_popup_layout.h"
#include "view/screen_files.h"

class TF_JPG : public TF_JPGLayout {
public:
    TF_JPG();

    void FormActivate();
    void FormPaint();
    void FormClick();

private:
    ScreenFiles files_;
};

TF_JPG& F_JPG();

// The picture name of a scenario code; the file is BMP\1\<name>.JPG below GameDir.
std::string ScenarioPicture(std::uint8_t code);
