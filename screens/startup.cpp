/*
 * Sets the program's defaults, creates its windows and runs the message loop. MenuUnitInit fills
 * the globals that the windows and game state read, and ProgramMain then calls each window's
 * accessor before entering the loop. ExitStatus links the loop's end to the returned value.
 */
#include "screens/startup.h"

#include <filesystem>
#include <system_error>

#include "platform/app.h"
#include "screens/difficulty.h"
#include "screens/end_screen.h"
#include "screens/forces_overview.h"
#include "screens/hall_of_fame.h"
#include "screens/message_window.h"
#include "screens/headquarters.h"
#include "screens/introduction.h"
#include "screens/main_menu.h"
#include "screens/picture_popup.h"
#include "screens/purchase_screen.h"
#include "screens/scenario_choice.h"
#include "screens/score_submission.h"
#include "screens/splash.h"
#include "screens/tutorial.h"
#include "state/game_state.h"
#include "state/hooks.h"
#include "state/unit_types.h"
#include "view/play_window.h"

void MenuUnitInit(void (*scenarioBaseInit)()) {
    std::error_code ec;
    // With an error_code, a failed lookup gives an empty path instead of throwing; GamePath then
    // resolves against the current directory.
    GameDir = std::filesystem::current_path(ec).string();
    SplashShown = 0;
    DataLoaded = 0;
    FogOfWar = 1;
    VersionText = "Ver 1.85";
    VersionSuffix = ".0.";
    BuildNumber = 3;
    GFINALE = 1;
    InitUnitTypes();
    if (scenarioBaseInit) scenarioBaseInit();
    GameMode = 1;
    QuickHelpOn = 1;
    ClearGameState();
    ClearCampaignState();
}

void InstallStartupHooks() {
    Hooks().showMissionIntroduction = [] { F08_UVOD().ShowModal(); };
}

int ProgramMain(void (*createStateListing)()) {
    // Each window once, the menu first: it is the main window.
    platform::App().SetMainForm(&F2_MENI());
    // The accessor builds its window on the first call, so these calls fix the order of creation
    // even though their results are dropped.
    F0_KARA();
    F6_KUPI();
    Form1();
    if (createStateListing) createStateListing();
    F04_SIDE();
    F08_UVOD();
    F85_KRAJ();
    F90_FLOTA();
    F70_PORUKA();
    F95_HQ();
    F88_SKOR();
    F130_TEKST();
    FTUTOR();
    FSUBMIT();
    F_JPG();
    // Cleared before the loop starts, so that a 1 stored by the splash while the loop runs
    // survives to the return.
    ExitStatus = 0;
    platform::App().OnCloseRequest = CloseRequested;
    platform::App().Run();
    return ExitStatus;
}
