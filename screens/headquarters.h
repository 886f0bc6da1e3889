// The headquarters window, shown modally from the play window's HQ button: the player's living
// units with their shots, armour and move range, a line about the mission objective, and the
// ways to the purchase screen, the introduction, the overviews, the tutorial, the help page,
// back to the game, out of the mission or out of the program.
#pragma once
#include <string>

#include "forms/layout.h"
#include "platform/widgets.h"
#include "view/screen_files.h"

class TF95_HQ : public platform::Form {
public:
    TF95_HQ();

    void FormPaint();
    void DrawOrderOfBattle();
    void btBUYClick();
    void BTobjClick();
    void btORDERClick();
    void btLOSSESClick();
    void sbtTUTORClick();
    void btHELPClick();
    void btENDClick();
    void btWINClick();
    void btRETURNClick();

private:
    forms::Layout layout_;
    ScreenFiles files_;

public:
    platform::Label& Label1 = layout_.Get<platform::Label>("Label1");
    platform::Label& lbHQ = layout_.Get<platform::Label>("lbHQ");
    platform::Image& IMzastava = layout_.Get<platform::Image>("IMzastava");
    platform::Shape& Shape1 = layout_.Get<platform::Shape>("Shape1");
    platform::Shape& Shape2 = layout_.Get<platform::Shape>("Shape2");
    platform::SpeedButton& btBUY = layout_.Get<platform::SpeedButton>("btBUY");
    platform::SpeedButton& BTobj = layout_.Get<platform::SpeedButton>("BTobj");
    platform::SpeedButton& btORDER = layout_.Get<platform::SpeedButton>("btORDER");
    platform::SpeedButton& btLOSSES = layout_.Get<platform::SpeedButton>("btLOSSES");
    platform::SpeedButton& sbtTUTOR = layout_.Get<platform::SpeedButton>("sbtTUTOR");
    platform::SpeedButton& btHELP = layout_.Get<platform::SpeedButton>("btHELP");
    platform::SpeedButton& btEND = layout_.Get<platform::SpeedButton>("btEND");
    platform::SpeedButton& btWIN = layout_.Get<platform::SpeedButton>("btWIN");
    platform::SpeedButton& btRETURN = layout_.Get<platform::SpeedButton>("btRETURN");
};

TF95_HQ& F95_HQ();

// The objective line over the list: the escorted ships of an escort mission, the enemy units
// left (port artillery included) when all are to be destroyed; empty for other objectives.
std::string ObjectiveLine();

constexpr const char* QuitMissionQuestion = "Are you sure you want to quit the mission?";
constexpr const char* QuitGameQuestion = "Are you sure you want to quit the game?";

// The play window's HQ button opens the headquarters through the showHeadquarters hook.
void InstallHeadquartersHooks();
