// TF130_TEKST, a window of two uses chosen by its Tag: 0 the difficulty choice that every new
// game passes first (three panels of sample forces and insignia from BAZE/LEVEL.TXT, and the
// three level buttons), 1 the side briefing of a campaign (the player's nation's text).
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "forms/difficulty_layout.h"
#include "platform/image_list.h"
#include "view/screen_files.h"

constexpr const char* LevelPanelFilePath = "BAZE/LEVEL.TXT";

class TF130_TEKST : public TF130_TEKSTLayout {
public:
    TF130_TEKST();

    // Reads what the showing draws: the side briefing, or the panel file.
    void FormShow();
    void FormActivate();
    void FormPaint();
    void Button1Click();  // OK
    void SBtCADClick();
    void SBtCAPClick();
    void SBtADMClick();

    // The blue panels and what the panel file put on them (black when it could not be read).
    void DrawLevelPanels();
    // One entry of the panel file (low bytes): n 1 to 3 a unit icon in panel n at cell (a, b)
    // of type c; n 10 and more an insignia (or, for c 10, an empty frame) at pixel offset
    // (a, b) of panel n div 10.
    void DrawLevelItem(int n, int a, int b, int c);
    // The eight insignia of BMP/MR_CIN.BMP.
    void BuildInsigniaList();

    platform::ImageList InsigniaList{51, 15, false};

private:
    void ChooseLevel(std::uint8_t level);
    ScreenFiles files_;
    std::vector<std::array<int, 4>> levelItems_;  // the panel file's entries, read when shown
    bool levelRead_ = false;
};

TF130_TEKST& F130_TEKST();

// The side briefing of a nation (1 to 4) below GameDir; empty for another.
std::string BriefingFilePath(int nation);
