// The mission introduction TF08_UVOD, the last window before play: its first activation for a
// mission runs the mission set-up; it shows the title, objectives, thresholds, turn,
// restriction, production points, level and, in a campaign, the score and the medals won so
// far. OK leads through the picture pop-up to the play window.
#pragma once
#include <cstdint>
#include <string>
#include <utility>

#include "forms/introduction_layout.h"
#include "platform/image_list.h"
#include "view/screen_files.h"

// 1 while the quick-help panel is to be shown; " close help " clears it for the run.
inline std::uint8_t QuickHelpOn = 0;

// The sentence of objective k (1 or 2) of MissionObjectives.
std::string ObjectiveText(int k);
// The two lines of a purchase restriction (0 to 4); a FREE HUNT mission tells instead that
// its major victory is disabled.
std::pair<std::string, std::string> RestrictionText(int code);

class TF08_UVOD : public TF08_UVODLayout {
public:
    TF08_UVOD();

    void FormActivate();
    void FormPaint();
    void SBTokClick();
    void SBTproductClick();  // PURCHASE
    void sbtTUTORClick();
    void Label19Click();     // " close help "

    void FillIntroLabels();
    // The six medals of BMP/MR_MED.BMP (a missing sheet is reported once per showing).
    void LoadIntroMedals();
    void DrawCampaignMedals();

    platform::ImageList MedalList{70, 100, true};

private:
    ScreenFiles files_;
};

TF08_UVOD& F08_UVOD();
