// The main menu TF2_MENI: the program's main window. Its first activation shows the splash; its
// buttons start a new mission, campaign or death match, load a game, open the tutorial, the
// help page, the hall of fame and the about message, and end the program.
#pragma once
#include <cstdint>

#include "forms/menu_layout.h"
#include "view/screen_files.h"

class TF2_MENI : public TF2_MENILayout {
public:
    TF2_MENI();

    void FormActivate();
    void FormPaint();
    void BTsSCENClick();   // NEW MISSION
    void SBtCAMPClick();   // NEW CAMPAIGN
    void SBtDEATHClick();  // DEATH MATCH
    void SBtLOADClick();
    void sbtTUTORClick();
    void SBtHELPClick();
    void sbSKORClick();
    void SBtABOUTClick();
    void SBtEXITClick();

private:
    // The start of a new game of this type (1 death match, 2 mission, 3 campaign).
    void NewGame(std::uint8_t type);
    ScreenFiles files_;
};

TF2_MENI& F2_MENI();

// HELP, of the menu and the headquarters: the help page help/help.htm below GameDir, opened by
// the desktop's program for web pages. A missing page, or a hand-off that finds no program, is
// told with the file and what to install.
void OpenHelpPage();

// EXIT GAME: closes the play window and the menu (which puts the display mode back when the
// start-up changed it) and ends the message loop.
void ExitGame();

// The desktop asks the program to close: from the play window as its Alt+F4 way out, else as
// EXIT GAME.
void CloseRequested();
