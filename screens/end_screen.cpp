/*
 * Runs the modal screen that closes a mission, from showing the result to leaving for the menu or
 * the next campaign mission. FormActivate sets the labels and FormPaint draws the picture, flag,
 * losses and medal, both from the global MissionResult, PlayerNation and GameType. The OK button
 * either leads through the name entry and the hall of fame or goes straight on; both paths end in
 * FinishEndScreen, which resets the global state and closes the form. ShowEndScreen regains
 * control only then, and starts the timer that opens a following mission.
 */
#include "screens/end_screen.h"

#include <memory>
#include <span>
#include <string>

#include "forms/end_screen_layout.h"
#include "platform/dialogs.h"
#include "platform/widgets.h"
#include "screens/hall_of_fame.h"
#include "screens/mission_setup.h"
#include "screens/score_tables.h"
#include "screens/screen_drawing.h"
#include "state/campaign.h"
#include "state/game_state.h"
#include "state/hooks.h"
#include "state/scenario.h"
#include "view/sprite_sheets.h"

using namespace platform;

namespace {

// Indexed by PlayerNation - 1, so NationKnown must hold before a lookup.
const char* const kVictoryPictures[] = {"BMP/MENI/POBusa.BMP", "BMP/MENI/POBnem.BMP", "BMP/MENI/POBeng.BMP",
                                        "BMP/MENI/POBjap.BMP"};

// Defeat (0) and an aborted mission (100) both fall outside this range.
bool IsVictory(int result) { return result >= 1 && result <= 3; }
bool NationKnown() { return PlayerNation >= 1 && PlayerNation <= 4; }

const char* ResultText(int result) {
    switch (result) {
        case 0: return "DEFEAT";
        case 1: return "MINOR VICTORY";
        case 2: return "VICTORY";
        case 3: return "MAJOR VICTORY";
        case 100: return "MISSION ABORTED";
        default: return "";
    }
}

// The one-shot step that opens the next campaign mission from the next loop step, when the
// handlers of the mission that ended have returned.
Timer& NextMissionTimer() {
    static Timer* timer = [] {
        auto* t = new Timer(1, false);
        t->OnTimer = [](Timer& self) {
            // Switched off before the introduction opens, so a message loop run in there cannot
            // fire the step a second time.
            self.SetEnabled(false);
            if (ScenarioIndex > 0) hooks::ShowMissionIntroduction();
        };
        return t;
    }();
    return *timer;
}

// Set by FinishEndScreen when a campaign mission follows; the timer starts once the end
// screen's own loop has ended.
bool nextMissionDue = false;

}  // namespace

TF85_KRAJ::TF85_KRAJ() {
    SetName("TF85_KRAJ");
    SetMaximised(true);
    platform::Font f;
    f.name = "Arial";
    SetFont(f);
    layout.Build(*this, forms::EndScreenLayout());
    auto& shape = layout.Get<Shape>("SHenter");
    shape.SetPen({colors::kNavy});
    shape.SetBrush({colors::kNavy});
    OnActivate = [this](Form&) { FormActivate(); };
    OnPaint = [this](Control&) { FormPaint(); };
    OnShow = [this](Form&) { files_.NewShowing(); };
    OnHide = [this](Form&) { files_.EndShowing(); };
    layout.Get<Control>("SBtOK").OnClick = [this](Control&) { SBtOKClick(); };
    layout.Get<Control>("SBttOK2").OnClick = [this](Control&) { SBttOK2Click(); };
    layout.Get<Control>("edIME").OnKeyPress = [this](Control&, char& key) { edIMEKeyPress(key); };
}

// The three score labels are hidden first because the form is reused: an aborted mission returns
// early and must not show the values of an earlier one.
void TF85_KRAJ::FormActivate() {
    ShowResult = 1;
    auto& rank = layout.Get<Label>("lbRANK");
    auto& mission = layout.Get<Label>("lbmisSCORE");
    auto& campaign = layout.Get<Label>("LBcamSCORE");
    rank.SetVisible(false);
    mission.SetVisible(false);
    campaign.SetVisible(false);
    if (MissionResult == 100) return;
    layout.Get<Label>("lbTEXT").SetVisible(true);
    rank.SetVisible(true);
    const bool light = PlayerNation == 1 || PlayerNation == 4;
    // Yellow needs both a result other than defeat and nation 1 or 4. Nation 1 with result 2 gets
    // yellow; the same nation with result 0, or nation 2 with any result, gets navy.
    const platform::Color color = MissionResult != 0 && light ? colors::kYellow : colors::kNavy;
    for (Label* l : {&rank, &mission, &campaign}) l->SetFontColor(color);
    if (GameType == 3) {
        // Until the campaign is finished the rank label stays visible but blank.
        rank.SetCaption(CampaignState.CampaignFinished == 1
                            ? "FINAL RANK: " + RankName(PlayerNation, CampaignRank())
                            : std::string());
        mission.SetCaption("MISSION SCORE: " + std::to_string(MissionScore));
        campaign.SetCaption("CURRENT CAMPAIGN SCORE: " + std::to_string(CampaignState.CampaignScore));
        mission.SetVisible(true);
        campaign.SetVisible(true);
    } else {
        rank.SetCaption("RANK: " + RankName(PlayerNation, MissionRank()));
        mission.SetCaption("SCORE: " + std::to_string(MissionScore));
        mission.SetVisible(true);
    }
}

void TF85_KRAJ::FormPaint() {
    platform::Canvas& c = Canvas();
    if (NationKnown()) {
        // Nation 3 with result 2 takes entry 2, POBeng.BMP; with result 0 it gets PORAZ.BMP, which
        // all nations share.
        const char* picture = IsVictory(MissionResult) ? kVictoryPictures[PlayerNation - 1]
                              : MissionResult == 100   ? screen::NationPicture(PlayerNation)
                                                       : "BMP/MENI/PORAZ.BMP";
        c.Draw(3, 3, files_.Picture(picture, 794, 594));
    }
    // After the name entry only the background remains, as the hall of fame follows.
    if (ShowResult == 0) return;
    if (NationKnown()) FlagList.Draw(c, 370, 5, PlayerNation - 1);
    if (MissionResult != 100) DrawLossTally();
    layout.Get<Label>("lbTEXT").SetCaption(ResultText(MissionResult));
    if (IsVictory(MissionResult)) {
        LoadEndMedals();
        MedalList.Draw(c, 362, 190, MedalIndex(PlayerNation, MissionResult));
    }
}

// Loaded at the first paint of a victory and kept over repaints; FinishEndScreen empties the list
// and resets the flag for the next mission.
void TF85_KRAJ::LoadEndMedals() {
    if (medalsLoaded) return;
    LoadMedalImages(MedalList, files_.Picture(MedalSheetPath, MedalSheetWidth, MedalSheetHeight));
    medalsLoaded = true;
}

void TF85_KRAJ::DrawLossTally() { screen::DrawLossTables(Canvas(), 1, true); }

void TF85_KRAJ::SBtOKClick() {
    hooks::PlayEffect(253);
    // A name is asked for only after a victory whose score earns a position above 0. Single
    // missions compare MissionScore; a campaign compares its total, and only once it is finished,
    // so a victory midway goes straight on.
    const bool place =
        IsVictory(MissionResult) &&
        (((GameType == 1 || GameType == 2) && FindScorePosition(MissionScore) > 0) ||
         (GameType == 3 && CampaignState.CampaignFinished == 1 &&
          FindScorePosition(CampaignState.CampaignScore) > 0));
    if (!place) {
        FinishEndScreen();
        return;
    }
    layout.Get<Control>("SBtOK").SetVisible(false);
    auto& name = layout.Get<Edit>("edIME");
    name.SetText("");
    name.SetVisible(true);
    name.SetFocus();
    layout.Get<Control>("LBenter").SetVisible(true);
    layout.Get<Control>("SHenter").SetVisible(true);
}

void TF85_KRAJ::edIMEKeyPress(char& key) {
    if (key != '\r') return;
    // The key is passed by reference, so zeroing it hands the caller an already consumed key.
    key = 0;
    auto& name = layout.Get<Edit>("edIME");
    // Fifteen characters pass and sixteen do not. The field stays open after the message, so the
    // player can shorten the name and press Enter again.
    if (name.Text().size() > 15) {
        ShowMessage("Maximum 15 characters");
        return;
    }
    for (const char* hide : {"edIME", "lbRANK", "LBcamSCORE", "lbmisSCORE", "lbTEXT", "LBenter", "SHenter"})
        layout.Get<Control>(hide).SetVisible(false);
    layout.Get<Control>("SBttOK2").SetVisible(true);
    // Cleared before Repaint, because FormPaint reads it to leave out the flag, tally and medal.
    ShowResult = 0;
    Repaint();
    // The score is entered before the table is shown, and before SBttOK2Click can reach
    // FinishEndScreen, which clears the game state.
    AddScore(GameType, name.Text());
    ShowHallOfFame(GameType);
}

void TF85_KRAJ::SBttOK2Click() {
    hooks::PlayEffect(253);
    layout.Get<Control>("SBttOK2").SetVisible(false);
    FinishEndScreen();
}

TF85_KRAJ& F85_KRAJ() {
    static TF85_KRAJ* form = new TF85_KRAJ;
    return *form;
}

// ShowModal returns once FinishEndScreen has closed the form, so nextMissionDue is read only after
// that. Clearing it on both sides keeps a request from carrying over to another showing.
void ShowEndScreen() {
    ResetScoreReports();
    nextMissionDue = false;
    F85_KRAJ().ShowModal();
    if (nextMissionDue) NextMissionTimer().SetEnabled(true);
    nextMissionDue = false;
}

void AnnounceScenarioName(std::uint8_t record) {
    const std::vector<std::uint8_t> file = ReadScenarioFile();
    // Records count from 1. Number 0, or a record reaching past the end of the file, leaves the
    // caption as it was.
    if (record < 1 || ScenarioRecordOffset(record) + ScenarioRecordSize > file.size()) return;
    const ScenarioRecord r =
        DecodeScenarioRecord(std::span(file).subspan(ScenarioRecordOffset(record), ScenarioRecordSize));
    hooks::SetMessageCaption(r.title.View());
}

void FinishEndScreen() {
    TF85_KRAJ& screen = F85_KRAJ();
    // Copied before ClearGameState, since the campaign decisions below still depend on the result.
    const std::uint8_t result = MissionResult;
    screen.MedalList.Clear();
    screen.medalsLoaded = false;
    ClearGameState();
    // A lost or aborted campaign mission ends the campaign: type 3 becomes 2 here, and the next
    // line then clears the campaign state too.
    if (GameType == 3 && (result == 0 || result == 100)) GameType = 2;
    if (GameType == 1 || GameType == 2) ClearCampaignState();
    // Undoes the hiding done by the name entry, as the same form object serves the next mission.
    screen.layout.Get<Control>("lbTEXT").SetVisible(true);
    screen.layout.Get<Control>("SBtOK").SetVisible(true);
    if (GameType == 3 && IsVictory(result)) {
        // The index moves on before the lookup: after the mission at index 2, the one at index 3
        // is asked for.
        ++CampaignState.missionIndex;
        ScenarioIndex = NextCampaignMission(static_cast<std::uint8_t>(CampaignState.campaignCode & 0xFF),
                                            CampaignState.missionIndex);
        if (CampaignState.CampaignFinished == 1) {
            ClearCampaignState();
        } else {
            AnnounceScenarioName(static_cast<std::uint8_t>(FindScenarioByCode(ScenarioIndex)));
            MessageCode = 55;
            hooks::ShowMessageWindow();
        }
        hooks::ClosePlayWindow();
        screen.Close();
        // Only a request; the timer must not start while the modal loop is still unwinding.
        nextMissionDue = ScenarioIndex > 0;
        return;
    }
    hooks::ClosePlayWindow();
    screen.Close();
}

bool NextMissionPending() { return NextMissionTimer().Enabled(); }

void InstallEndScreenHooks() { Hooks().showEndScreen = [] { ShowEndScreen(); }; }
