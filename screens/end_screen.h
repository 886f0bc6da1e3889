// The mission end screen TF85_KRAJ: the result over the nation's picture, rank, scores, medal
// and the loss tally; the name entry for a place in the hall of fame; and the step after it,
// back to the menu or on to the campaign's next mission.
#pragma once
#include <cstdint>

#include "forms/layout.h"
#include "platform/app.h"
#include "platform/image_list.h"
#include "platform/window.h"
#include "view/screen_files.h"

// 1 while the screen shows its result; 0 from the entry of a name until the next activation.
inline std::uint8_t ShowResult = 1;

class TF85_KRAJ : public platform::Form {
public:
    TF85_KRAJ();

    forms::Layout layout;
    platform::ImageList MedalList;
    bool medalsLoaded = false;

    void FormActivate();
    void FormPaint();
    void SBtOKClick();
    void SBttOK2Click();
    // Enter ends the name entry.
    void edIMEKeyPress(char& key);
    // The tally of lost and destroyed units at the foot of the screen.
    void DrawLossTally();
    void LoadEndMedals();

private:
    ScreenFiles files_;
};

TF85_KRAJ& F85_KRAJ();

// The end screen shown modally; FinishMission reaches it through the showEndScreen hook.
void ShowEndScreen();

// Puts the title of scenario record n into the message window's caption.
void AnnounceScenarioName(std::uint8_t record);

// Leaving the end screen: the game state reset, then the menu, or in a campaign that goes on
// the announcement of the next mission and, once the old mission's handlers have returned,
// its introduction.
void FinishEndScreen();

// Whether the next campaign mission waits to be opened (its introduction runs from the next
// message loop step).
bool NextMissionPending();

// Installs the end screen's hooks.
void InstallEndScreenHooks();
