// The message window: every numbered notice to the player (the turn message with the time left
// and SAVE GAME, the aircraft deployment, port captures, purchase refusals, the next campaign
// mission, the about message). The caller sets MessageCode and shows it modally; it closes on
// the first click or key.
#pragma once
#include <cstdint>
#include <string>

#include "forms/message_window_layout.h"
#include "platform/bitmap.h"

class TF70_PORUKA : public TF70_PORUKALayout {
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
    platform::Bitmap background_;  // the kind's picture, read once per showing
    bool backgroundRead_ = false;
};

TF70_PORUKA& F70_PORUKA();

// The background picture of a message kind, below BMP/MENI/.
const char* MessagePicture(int kind);

// The "time left" text of a limit at turn n: "k TURNS", "LAST TURN" or "-".
std::string TurnsLeft(int limit, int turn);

// Hands showing and closing the message window to the game's hooks.
void InstallMessageWindowHooks();
