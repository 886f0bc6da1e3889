// The message window: every numbered notice to the player (the turn message with the time left
// and SAVE GAME, the aircraft deployment, port captures, purchase refusals, the next campaign
// mission, the about message). The caller sets MessageCode and shows it modally; it closes on
// the first click or key.
#pragma once
#include <cstdint>
#include <string>

#include "forms/layout.h"
#include "platform/bitmap.h"
#include "platform/widgets.h"
#include "view/screen_files.h"

class TF70_PORUKA : public platform::Form {
public:
    TF70_PORUKA();

    void FormActivate();
    void FormPaint();
    // Any click on the window, its labels or the flag, and any key.
    void CloseMessage();
    // Saves the game as of the turn's start: the file holds the turns completed.
    void BTsaveClick();

    // The lines of each kind.
    void TurnMessage();
    void AirplaneTurnMessage();
    void VictoryTurnMessage();
    void DefeatTurnMessage();
    void InfoMessage();
    void PortMessage();
    void WarningMessage();

private:
    forms::Layout layout_;

public:
    platform::Label& LB1 = layout_.Get<platform::Label>("LB1");  // title line
    platform::Image& IMzastava = layout_.Get<platform::Image>("IMzastava");  // flag
    platform::Label& LB2 = layout_.Get<platform::Label>("LB2");
    platform::Label& LB3 = layout_.Get<platform::Label>("LB3");
    platform::Label& LB4 = layout_.Get<platform::Label>("LB4");
    platform::Label& lb5 = layout_.Get<platform::Label>("lb5");
    platform::Button& BTsave = layout_.Get<platform::Button>("BTsave");

private:
    ScreenFiles files_;
    bool pressed_ = false;  // a mouse button went down on the window since it showed
};

TF70_PORUKA& F70_PORUKA();

// The background picture of a message kind, below BMP/MENI/.
const char* MessagePicture(int kind);

// The "time left" text of a limit at turn n: "k TURNS", "LAST TURN" or "-".
std::string TurnsLeft(int limit, int turn);

// Hands showing and closing the message window to the game's hooks.
void InstallMessageWindowHooks();
