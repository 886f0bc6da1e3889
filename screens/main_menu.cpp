/*
 * Runs the main menu, where games start and the program ends. The constructor ties the window's
 * events to the methods. The three new-game buttons share NewGame, which sets the game globals and
 * hands over to the difficulty window, while a loaded game goes straight to the introduction. Both
 * ways put the view back to tactical first. EXIT and a close request without a play window end in
 * ExitGame.
 */
#include "screens/main_menu.h"

#include "engine/opponent/groups.h"
#include "platform/app.h"
#include "platform/file_paths.h"
#include "platform/shell.h"
#include "screens/difficulty.h"
#include "screens/hall_of_fame.h"
#include "screens/introduction.h"
#include "screens/saved_games.h"
#include "screens/scenario_choice.h"
#include "screens/splash.h"
#include "screens/startup.h"
#include "screens/tutorial.h"
#include "state/game_state.h"
#include "state/hooks.h"
#include "state/unit_types.h"
#include "view/play_window.h"
#include "view/sprite_sheets.h"

TF2_MENI::TF2_MENI() {
    OnActivate = [this](platform::Form&) { FormActivate(); };
    OnPaint = [this](platform::Control&) { FormPaint(); };
    OnShow = [this](platform::Form&) { files_.NewShowing(); };
    OnHide = [this](platform::Form&) { files_.EndShowing(); };
    // Every way out of the program closes the menu: the display mode goes back first.
    OnClose = [](platform::Form&, platform::CloseAction&) { RestoreScreenMode(); };
    BTsSCEN.OnClick = [this](platform::Control&) { BTsSCENClick(); };
    SBtCAMP.OnClick = [this](platform::Control&) { SBtCAMPClick(); };
    SBtDEATH.OnClick = [this](platform::Control&) { SBtDEATHClick(); };
    SBtLOAD.OnClick = [this](platform::Control&) { SBtLOADClick(); };
    sbtTUTOR.OnClick = [this](platform::Control&) { sbtTUTORClick(); };
    SBtHELP.OnClick = [this](platform::Control&) { SBtHELPClick(); };
    sbSKOR.OnClick = [this](platform::Control&) { sbSKORClick(); };
    SBtABOUT.OnClick = [this](platform::Control&) { SBtABOUTClick(); };
    SBtEXIT.OnClick = [this](platform::Control&) { SBtEXITClick(); };
}

TF2_MENI& F2_MENI() {
    static TF2_MENI form;
    return form;
}

// Activation can come again each time the window regains the focus, so the two flags keep the
// splash and the loading to one run. ExitStatus is tested after the modal splash: once it is set,
// no sheets are loaded.
void TF2_MENI::FormActivate() {
    if (SplashShown == 0) F0_KARA().ShowModal();
    if (DataLoaded == 0 && ExitStatus == 0) {
        LoadGameBitmaps();
        DataLoaded = 1;
    }
}

void TF2_MENI::FormPaint() {
    lbVERZIJA.SetCaption(VersionText.Str());
    platform::Canvas& c = Canvas();
    // The backdrop fills the window and must be drawn before the two smaller pictures, or it would
    // cover them.
    c.Draw(0, 0, files_.Picture("BMP\\MENI\\uvod.bmp", 800, 600));
    c.Draw(600, 99, files_.Picture("BMP\\MENI\\ZNAK.BMP", 124, 90, true));
    c.Draw(630, 227, files_.Picture("BMP\\MENI\\LOGO.BMP", 160, 250, true));
}

// A game starts in the tactical view.
void StartInTacticalView() {
    Form1().sbtSTR.SetCaption("STR");
    StrategicViewShown = false;
}

void TF2_MENI::NewGame(std::uint8_t type) {
    hooks::PlayEffect(253);
    StartInTacticalView();
    F04_SIDE().ShowMissionLabels(type != 3);
    GameOver = 0;
    GameType = type;
    // A campaign leaves ScenarioNumber alone, because RunMissionSetup finds it from ScenarioIndex.
    if (type != 3) ScenarioNumber = 1;
    F04_SIDE().SBtNEXT.SetEnabled(false);
    TF130_TEKST& difficulty = F130_TEKST();
    difficulty.SetTag(0);
    if (type == 3)
        difficulty.Show();
    else
        difficulty.ShowModal();
}

void TF2_MENI::BTsSCENClick() { NewGame(2); }
void TF2_MENI::SBtCAMPClick() { NewGame(3); }
void TF2_MENI::SBtDEATHClick() { NewGame(1); }

void TF2_MENI::SBtLOADClick() {
    hooks::PlayEffect(253);
    StartInTacticalView();
    // The unit types are set up before the file is read. A load that fails returns to the menu
    // with the view and the types already reset.
    InitUnitTypes();
    if (!LoadGame()) return;
    GameOver = 0;
    // Both flags must stand before the introduction opens, since its first activation would
    // otherwise set up a fresh mission over the loaded one. The computer's groups are formed here
    // because MissionSetup, which forms them for a new game, does not run.
    JustLoaded = 1;
    LoadedGame = 1;
    FormComputerGroups();
    F08_UVOD().ShowModal();
}

void TF2_MENI::sbtTUTORClick() { ShowTutorial(); }

void TF2_MENI::SBtHELPClick() {
    hooks::PlayEffect(253);
    OpenHelpPage();
}

void OpenHelpPage() {
    const std::filesystem::path page = platform::ResolvePath(GamePath("help\\help.htm").string());
    std::error_code ec;
    if (!std::filesystem::is_regular_file(page, ec)) {
        hooks::ShowMessage("The help page " + page.string() + " is missing from the game folder.");
        return;
    }
    // The callback holds its own copy of the path, so the text stays valid even if the report
    // comes after this function has returned.
    platform::OpenDocument(page, [page](const platform::HandOff& h) {
        hooks::ShowMessage(
            "The help page " + page.string() + " could not be opened: " +
            (h.started ? "no program for web pages was found (xdg-open ended with status " +
                             std::to_string(h.status) + "). Install a web browser, for example firefox-esr."
                       : std::string("xdg-open is missing. Install the package xdg-utils and a web browser.")));
    });
}

void TF2_MENI::sbSKORClick() {
    hooks::PlayEffect(253);
    ShowHallOfFame(1);  // the death-match table first
}

void TF2_MENI::SBtABOUTClick() {
    hooks::PlayEffect(253);
    // The code must be set before the window is shown, as its activation reads it to choose the
    // lines.
    MessageCode = 53;
    hooks::ShowMessageWindow();
}

void TF2_MENI::SBtEXITClick() {
    hooks::PlayEffect(253);
    ExitGame();
}

void ExitGame() {
    hooks::ClosePlayWindow();
    // Closing the menu fires OnClose, which restores the screen mode, so it comes before the
    // message loop is ended.
    F2_MENI().Close();
    platform::App().Terminate();
}

void CloseRequested() {
    if (PlayWindowShown())
        Form1().QuitGame();
    else
        ExitGame();
}
