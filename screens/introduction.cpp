/*
 * Presents the mission before play and again on request: objectives, victory thresholds,
 * restriction, money and difficulty. FormActivate decides what is still to be done, since it runs
 * on each activation: a loaded game or one under way just gets its labels filled, while a new
 * mission is set up here first. FillIntroLabels writes the labels from the shared mission records,
 * so for a new mission it must come after the set-up. SBTokClick then leads to the play window, or
 * simply closes this one when the game was already running.
 */
#include "screens/introduction.h"

#include "platform/app.h"
#include "screens/mission_setup.h"
#include "screens/picture_popup.h"
#include "screens/purchase_screen.h"
#include "screens/score_tables.h"
#include "screens/screen_drawing.h"
#include "screens/tutorial.h"
#include "state/game_state.h"
#include "state/hooks.h"
#include "state/names.h"
#include "state/scenario.h"
#include "state/unit_types.h"
#include "view/play_window.h"
#include "view/sprite_sheets.h"

namespace {

std::string Plural(std::string name, int count) { return count == 1 ? name : name + "s"; }

}  // namespace

// An unknown objective type gives an empty text, which FillIntroLabels takes as the sign that
// there is no second objective. The unit is looked up before the switch, so unitType must be one
// that UnitType accepts even for objectives that name no unit. An escort counts its ships by
// threshold2, not unitCount: with 3 the unit name gets an s, with 1 it does not.
std::string ObjectiveText(int k) {
    const ObjectiveRecord& o = MissionObjectives[k];
    const std::string name = UnitType(o.unitType).name.Str();
    switch (o.type) {
        case ObjectiveTakePorts: return "Conquer all enemy major ports";
        case ObjectiveHoldPorts: return "Defend your major ports for " + std::to_string(o.turnLimit) + " turns";
        case ObjectiveDestroyType:
            return "Eliminate " + std::to_string(o.unitCount) + " enemy " + Plural(name, o.unitCount);
        case ObjectiveEscort:
            return "Escort your " + std::to_string(o.threshold2) + " " + Plural(name, o.threshold2) +
                   " to the Port " + PlaceName(o.port) + " in " + std::to_string(o.turnLimit) + " turns";
        case ObjectiveDestroyAll: return "Destroy all enemy units.";
        case ObjectiveDestroyTransporters:
            return "Destroy as many as possible enemy transporters in " + std::to_string(o.turnLimit) + " turns";
        default: return "";
    }
}

std::pair<std::string, std::string> RestrictionText(int code) {
    std::pair<std::string, std::string> lines;
    switch (code) {
        case 0: lines = {"None", ""}; break;
        case 1: lines = {"Our factories are under attack:", "No purchases in this mission."}; break;
        case 2: lines = {"Storm ocean:", "Submarines can not operate."}; break;
        case 3: lines = {"No airfields on islands:", "Planes can not operate."}; break;
        case 4: lines = {"Bad weather:", "Carriers and planes can not operate"}; break;
        default: break;
    }
    // A title containing FREE HUNT replaces both lines whatever the code was, so the restriction
    // text is not shown then.
    if (MissionRecord.title.View().find("FREE HUNT") != std::string_view::npos)
        lines = {"", "MAJOR VICTORY DISABLED IN FREE HUNT MISSIONS"};
    return lines;
}

TF08_UVOD::TF08_UVOD() {
    OnActivate = [this](platform::Form&) { FormActivate(); };
    OnPaint = [this](platform::Control&) { FormPaint(); };
    OnShow = [this](platform::Form&) { files_.NewShowing(); };
    OnHide = [this](platform::Form&) { files_.EndShowing(); };
    SBTok.OnClick = [this](platform::Control&) { SBTokClick(); };
    SBTproduct.OnClick = [this](platform::Control&) { SBTproductClick(); };
    sbtTUTOR.OnClick = [this](platform::Control&) { sbtTUTORClick(); };
    Label19.OnClick = [this](platform::Control&) { Label19Click(); };
}

TF08_UVOD& F08_UVOD() {
    static TF08_UVOD form;
    return form;
}

void TF08_UVOD::FillIntroLabels() {
    LbIMEsc.SetCaption(MissionRecord.title.Str());
    const std::string second = ObjectiveText(2);
    LBtextOBJ1.SetCaption(second.empty() ? "OBJECTIVE: " : "OBJECTIVE 1: ");
    LBtextOBJ2.SetCaption(second.empty() ? "" : "OBJECTIVE 2: ");
    lbCILJ1.SetCaption(ObjectiveText(1));
    lbCILJ2.SetCaption(second);
    const ObjectiveRecord& first = MissionObjectives[1];
    std::string unit;
    // The thresholds are counted in what the first objective measures; a type without a case here
    // shows bare numbers.
    switch (first.type) {
        case ObjectiveTakePorts:
        case ObjectiveDestroyType:
        case ObjectiveDestroyAll: unit = " TURNS"; break;
        case ObjectiveHoldPorts: unit = " FRIENDLY PORTS"; break;
        case ObjectiveEscort: unit = " ESCORTED SHIPS"; break;
        default: break;
    }
    const platform::Color colour = PlayerNation == 4 ? platform::colors::kYellow : platform::colors::kRed;
    const std::uint8_t thresholds[] = {first.threshold1, first.threshold2, first.threshold3};
    platform::Label* labels[] = {&lbT1, &lbT2, &lbT3};
    for (int i = 0; i < 3; ++i) {
        labels[i]->SetCaption(std::to_string(thresholds[i]) + unit);
        labels[i]->SetFontColor(colour);
    }
    // Before the first turn GameTime is 0, which is shown as turn 1.
    LBvreme.SetCaption(std::to_string(GameTime == 0 ? 1 : GameTime) + ". TURN");
    const auto [rest1, rest2] = RestrictionText(MissionRecord.purchaseRestriction);
    lbREST1.SetCaption(rest1);
    lbREST2.SetCaption(rest2);
    lbPP.SetCaption(std::to_string(PlayerMoney) + " PP");
    const char* levels[] = {"CADET", "CAPTAIN", "ADMIRAL"};
    lbLEV.SetCaption(DifficultyLevel >= 1 && DifficultyLevel <= 3 ? levels[DifficultyLevel - 1] : "");
    lbKSC.SetVisible(GameType == 3);
    if (GameType == 3) lbKSC.SetCaption("Current Campaign Score: " + std::to_string(CampaignState.CampaignScore));
}

void TF08_UVOD::FormActivate() {
    platform::Canvas& c = Canvas();
    c.SetFont(Font());
    c.SetBrush({Color(), platform::BrushStyle::kClear});
    c.TextOut(350, 290, "L O A D I N G");
    // Puts the loading line on the screen at once, before the set-up below holds up the next
    // paint.
    platform::PresentNow();
    // The next paint covers the line again, also after a window closed over this one.
    Invalidate();
    GameOver = 0;
    hooks::SetHqButton(true);
    LbIMEkamp.SetVisible(GameType != 2);
    if (GameType == 1) LbIMEkamp.SetCaption("DEATH MATCH");
    if (GameType == 3) LbIMEkamp.SetCaption(CampaignState.title.Str());
    screen::ShowFlag(IMzastava, PlayerNation);
    // A loaded game gets no purchase button and no set-up, and the early return leaves the help
    // panel as it is.
    if (LoadedGame == 1) {
        SBTproduct.SetVisible(false);
        FillIntroLabels();
        return;
    }
    SBTproduct.SetVisible(true);
    if (GameTime > 0) FillIntroLabels();
    // Both must be 0 for the set-up to run, so coming back to this window with SetupDone set does
    // not set the mission up again.
    if (GameTime == 0 && SetupDone == 0) {
        // A scenario that is unknown or cannot be set up was reported: back to the menu.
        if (!RunMissionSetup()) {
            Close();
            return;
        }
        LoadTerrainTiles(MissionRecord.region);
        FillIntroLabels();
    }
    pnHELP.SetVisible(QuickHelpOn == 1);
}

void TF08_UVOD::FormPaint() {
    platform::Canvas& c = Canvas();
    if (const char* picture = screen::NationPicture(PlayerNation)) c.Draw(2, 4, files_.Picture(picture, 796, 596));
    c.StretchDraw({16, 80, 78, 125}, files_.Picture("BMP\\MENI\\ZNAK.BMP", 124, 90, true));
    if (GameType == 3) DrawCampaignMedals();
}

void TF08_UVOD::LoadIntroMedals() {
    LoadMedalImages(MedalList, files_.Picture(MedalSheetPath, MedalSheetWidth, MedalSheetHeight));
}

// Fifteen campaign slots stand in three rows of five. The slot number advances before an empty
// result is skipped, so a missing medal leaves a gap: slot 7 is row 2, column 2, at (61, 193).
// Result 3 takes image 0 and result 1 takes image 2. The images are loaded for this paint and
// cleared at its end.
void TF08_UVOD::DrawCampaignMedals() {
    LoadIntroMedals();
    platform::Bitmap medal(70, 100, platform::colors::kWhite);
    int slot = 0;
    for (int r = 1; r <= 3; ++r) {
        for (int col = 1; col <= 5; ++col) {
            const std::uint8_t result = CampaignState.slots[++slot].result;
            if (result == 0) continue;
            MedalList.Draw(medal.GetCanvas(), 0, 0, 3 - result);
            const int left = 37 + 24 * (col - 1), top = 160 + 33 * (r - 1);
            Canvas().StretchDraw({left, top, left + 22, top + 31}, medal);
        }
    }
    MedalList.Clear();
}

void TF08_UVOD::SBTokClick() {
    hooks::PlayEffect(253);
    hooks::CloseMessageWindow();
    // Before the first turn the picture is shown modally, so the play window appears after it is
    // closed.
    if (GameTime == 0) {
        F_JPG().ShowModal();
        Form1().Show();  // its first activation starts the first turn
    }
    Close();
    // The mark of a loaded game is cleared here, so that a later activation follows the ordinary
    // path.
    if (LoadedGame == 1) {
        LoadedGame = 0;
        Form1().Show();
    }
}

void TF08_UVOD::SBTproductClick() {
    hooks::PlayEffect(253);
    Close();
    ShowPurchaseScreen();  // its FINISH brings this window back
}

void TF08_UVOD::sbtTUTORClick() { ShowTutorial(); }

void TF08_UVOD::Label19Click() {
    hooks::PlayEffect(253);
    pnHELP.SetVisible(false);
    // Remembered so that the next activation does not bring the panel back.
    QuickHelpOn = 0;
}
