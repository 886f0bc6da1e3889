// The mission introduction: objective and restriction texts, its labels, the set-up of its
// first activation, the campaign medals, and the way on through the picture pop-up.
#include <gtest/gtest.h>

#include <string>

#include "screens/introduction.h"
#include "screens/mission_setup.h"
#include "screens/picture_popup.h"
#include "screens/purchase_screen.h"
#include "state/names.h"
#include "state/objects.h"
#include "state/scenario.h"
#include "state/unit_types.h"
#include "tests/screens/screens_fixture.h"
#include "tests/support/objectives.h"

namespace {

using platform::App;
using platform::HeadlessBackend;
namespace colors = platform::colors;

// Adds the introduction window to the common screen fixture. The tests either fill its labels
// directly or show it, and SetupDone decides whether showing it also sets up a mission.
struct IntroductionTest : ScreensTest {
    TF08_UVOD& window = F08_UVOD();
};

TEST_F(IntroductionTest, ObjectiveSentencesFollowTheCountForThePlural) {
    MissionRecord.region = 1;
    // The names come from the same tables that the sentences use, so the expected texts follow the
    // data.
    const std::string transporter = UnitType(1).name.Str();
    const std::string port = PlaceName(2);
    // An empty port name would let the escort sentences match without naming a port.
    ASSERT_FALSE(port.empty());
    struct Case {
        ObjectiveRecord objective;
        std::string text;
    };
    // Which argument is the number of ships depends on the type. Type 3 takes the seventh, so a 4
    // there gives "Eliminate 4 enemy" and a plural s, while type 4 takes the third. The fifth is
    // the number of turns, and types 0 and 7 have no sentence.
    const Case cases[] = {
        {Objective(0, 1, 2, 3), ""},
        {Objective(1, 1, 2, 3), "Conquer all enemy major ports"},
        {Objective(2, 4, 3, 2, 12), "Defend your major ports for 12 turns"},
        {Objective(3, 1, 2, 3, 0, 1, 1), "Eliminate 1 enemy " + transporter},
        {Objective(3, 1, 2, 3, 0, 1, 4), "Eliminate 4 enemy " + transporter + "s"},
        {Objective(4, 5, 1, 1, 9, 1, 0, 2), "Escort your 1 " + transporter + " to the Port " + port + " in 9 turns"},
        {Objective(4, 5, 3, 1, 9, 1, 0, 2), "Escort your 3 " + transporter + "s to the Port " + port + " in 9 turns"},
        {Objective(5, 1, 2, 3), "Destroy all enemy units."},
        {Objective(6, 1, 2, 3, 15), "Destroy as many as possible enemy transporters in 15 turns"},
        {Objective(7, 1, 2, 3), ""},
    };
    for (const Case& c : cases) {
        MissionObjectives[2] = c.objective;
        EXPECT_EQ(ObjectiveText(2), c.text);
    }
}

TEST_F(IntroductionTest, RestrictionLinesAndTheFreeHuntNote) {
    MissionRecord.title = "CORAL SEA";
    EXPECT_EQ(RestrictionText(0), std::make_pair(std::string("None"), std::string()));
    EXPECT_EQ(RestrictionText(2), std::make_pair(std::string("Storm ocean:"), std::string("Submarines can not operate.")));
    EXPECT_EQ(RestrictionText(4).second, "Carriers and planes can not operate");
    // This title overrides the restriction: codes 0 and 3 give the same note, with the first line
    // left empty.
    MissionRecord.title = "FREE HUNT NIMITZ";
    for (int code : {0, 3})
        EXPECT_EQ(RestrictionText(code),
                  std::make_pair(std::string(), std::string("MAJOR VICTORY DISABLED IN FREE HUNT MISSIONS")));
}

TEST_F(IntroductionTest, TheLabelsTellObjectivesThresholdsTurnPointsAndLevel) {
    MissionRecord.title = "CORAL SEA";
    MissionRecord.purchaseRestriction = 1;
    // The three values after the type are the thresholds, shown in lbT1 to lbT3. Type 2 adds a
    // unit word to them, so 6 becomes "6 FRIENDLY PORTS".
    MissionObjectives[1] = Objective(2, 6, 5, 4, 20);
    // With no second objective the first one goes without a number, and the second label stays
    // empty.
    MissionObjectives[2] = Objective(0, 0, 0, 0);
    PlayerMoney = 250;
    DifficultyLevel = 3;
    // Turn 0, before play has begun, is shown as turn 1. Later turns are shown as they are, as the
    // 7 below.
    GameTime = 0;
    PlayerNation = 4;
    window.FillIntroLabels();
    EXPECT_EQ(window.LbIMEsc.Caption(), "CORAL SEA");
    EXPECT_EQ(window.LBtextOBJ1.Caption(), "OBJECTIVE: ");
    EXPECT_EQ(window.LBtextOBJ2.Caption(), "");
    EXPECT_EQ(window.lbT1.Caption(), "6 FRIENDLY PORTS");
    EXPECT_EQ(window.lbT3.Caption(), "4 FRIENDLY PORTS");
    EXPECT_EQ(window.lbT2.Font().color, colors::kYellow) << "yellow for Japan";
    EXPECT_EQ(window.LBvreme.Caption(), "1. TURN");
    EXPECT_EQ(window.lbREST1.Caption(), "Our factories are under attack:");
    EXPECT_EQ(window.lbREST2.Caption(), "No purchases in this mission.");
    EXPECT_EQ(window.lbPP.Caption(), "250 PP");
    EXPECT_EQ(window.lbLEV.Caption(), "ADMIRAL");
    EXPECT_FALSE(window.lbKSC.Visible());

    MissionObjectives[1] = Objective(6, 6, 5, 4, 20);
    MissionObjectives[2] = Objective(5, 0, 0, 0);
    GameTime = 7;
    PlayerNation = 1;
    // The campaign score is shown for game type 3 and hidden in the first half of the test.
    GameType = 3;
    CampaignState.CampaignScore = 1234;
    window.FillIntroLabels();
    EXPECT_EQ(window.LBtextOBJ1.Caption(), "OBJECTIVE 1: ");
    EXPECT_EQ(window.LBtextOBJ2.Caption(), "OBJECTIVE 2: ");
    EXPECT_EQ(window.lbT1.Caption(), "6") << "no unit word for type 6";
    EXPECT_EQ(window.lbT2.Font().color, colors::kRed);
    EXPECT_EQ(window.LBvreme.Caption(), "7. TURN");
    EXPECT_TRUE(window.lbKSC.Visible());
    EXPECT_EQ(window.lbKSC.Caption(), "Current Campaign Score: 1234");
}

TEST_F(IntroductionTest, TheFirstActivationSetsTheMissionUpOnceAndOkGoesThroughThePictureToPlay) {
    // As the scenario choice leaves it: PEARL HARBOR chosen.
    Hooks().showMessage = [](std::string_view t) { ADD_FAILURE() << t; };
    GameType = 2;
    ScenarioIndex = 42;
    ScenarioNumber = static_cast<std::uint8_t>(FindScenarioByCode(42));
    // The record has to be loaded before the lines below, which copy the map, the nations and the
    // starting points out of it.
    LoadScenarioRecord(ScenarioNumber);
    MapNumber = MissionRecord.mapNumber;
    PlayerNation = MissionRecord.playerNation;
    ComputerNation = MissionRecord.computerNation;
    PlayerMoney = MissionRecord.startPoints;
    int hq = 0;
    // Adds 1 each time the button is switched on and 0 when it is switched off.
    Hooks().setHqButton = [&](bool on) { hq += on; };

    bool pictured = false;
    // Queued before ShowModal, which returns only when the introduction is left. It runs once the
    // window is waiting for input.
    backend.Then([&] {
        // The introduction waits with the set-up done.
        EXPECT_EQ(SetupDone, 1);
        // A unit that has not been placed has X 0, so this shows that the set-up also put the
        // first unit on the map.
        EXPECT_NE(ObjectTable[PlayerObjectBase + 1].X, 0);
        EXPECT_EQ(window.LbIMEsc.Caption(), "PEARL HARBOR");
        EXPECT_TRUE(window.SBTproduct.Visible());
        EXPECT_TRUE(window.pnHELP.Visible());
        EXPECT_FALSE(window.LbIMEkamp.Visible());
        // Closing the help keeps it closed.
        window.Label19.Click();
        EXPECT_EQ(QuickHelpOn, 0);
        // The step for the picture has to be queued before OK is clicked, because the click opens
        // the picture as a modal window that waits to be closed.
        backend.Then([&] {
            pictured = F_JPG().Visible() && F_JPG().IsModal();
            EXPECT_EQ(F_JPG().Label1.Caption(), "MISSION: PEARL HARBOR");
            backend.Click(400, 300);  // the picture itself: it closes
        });
        window.SBTok.Click();
    });
    const std::uint32_t serial = MissionSerial;
    window.ShowModal();
    EXPECT_TRUE(pictured);
    EXPECT_FALSE(F_JPG().Visible());
    EXPECT_FALSE(window.Visible());
    // The serial goes up with each set-up. A rise of exactly 1 shows that later activations of the
    // window do not repeat it.
    EXPECT_EQ(MissionSerial, serial + 1) << "one set-up";
    EXPECT_GT(hq, 0) << "the play window's HQ button is enabled";
    EXPECT_EQ(GameOver, 0);
    EXPECT_TRUE(errors.empty());
}

TEST_F(IntroductionTest, AnUnknownScenarioIsReportedAndTheIntroductionCloses) {
    std::vector<std::string> told;
    Hooks().showMessage = [&](std::string_view text) { told.emplace_back(text); };
    GameType = 3;
    ScenarioIndex = 1;  // no scenario carries code 1
    // No step is queued to close the window, so it has to close by itself after the failed set-up.
    window.ShowModal();
    EXPECT_FALSE(window.Visible());
    // The first message is read next, so the test has to stop here if there is none.
    ASSERT_EQ(told.size(), 1u);
    EXPECT_NE(told[0].find("code 1"), std::string::npos);
    EXPECT_EQ(SetupDone, 0) << "the next choice sets up anew";
}

TEST_F(IntroductionTest, AfterALoadPurchaseIsHiddenAndOkSkipsThePicture) {
    MissionRecord.title = "MIDWAY";
    GameType = 2;
    GameTime = 5;
    // This is the state after loading: the mission is already set up, and LoadedGame tells the
    // introduction to hide the purchase and leave out the picture. Leaving with OK clears the
    // mark, so that it does not affect a later mission.
    LoadedGame = 1;
    SetupDone = 1;
    backend.Then([&] {
        EXPECT_FALSE(window.SBTproduct.Visible());
        EXPECT_EQ(window.LBvreme.Caption(), "5. TURN");
        window.SBTok.Click();
    });
    window.ShowModal();
    EXPECT_EQ(LoadedGame, 0);
    EXPECT_FALSE(window.Visible());
    EXPECT_FALSE(F_JPG().Visible());
}

TEST_F(IntroductionTest, PurchaseLeavesTheIntroductionAndFinishBringsItBack) {
    MissionRecord.title = "MIDWAY";
    GameType = 2;
    // Marks the mission as set up, so that showing the window does not load a scenario over the
    // values given here.
    SetupDone = 1;
    PlayerNation = 1;
    ObjectTable[PlayerObjectBase + 1].alive = 1;  // a unit of the player's, so FINISH goes on
    ObjectTable[PlayerObjectBase + 1].type = 43;
    window.Show();
    window.SBTproduct.Click();
    EXPECT_FALSE(window.Visible());
    ASSERT_TRUE(F6_KUPI().Visible());
    F6_KUPI().BTfinish.Click();
    EXPECT_FALSE(F6_KUPI().Visible());
    EXPECT_TRUE(window.Visible());
    EXPECT_TRUE(window.Active());
    window.Close();
}

TEST_F(IntroductionTest, CampaignMedalsFillTheRowsInMissionOrder) {
    GameType = 3;
    PlayerNation = 1;
    CampaignState.title = "USN VENDRIK";
    // In both slots the picture is 3 minus the result: result 3 gives image 0 and result 1 gives
    // image 2.
    CampaignState.slots[1].result = 3;  // major victory: the sheet's first medal
    CampaignState.slots[2].result = 1;  // minor victory: the third
    SetupDone = 1;
    GameTime = 2;
    window.Show();
    App().ProcessMessages();
    EXPECT_EQ(window.LbIMEkamp.Caption(), "USN VENDRIK");
    window.LoadIntroMedals();
    ASSERT_EQ(window.MedalList.Count(), 6);
    const platform::Bitmap shot = HeadlessBackend::Snapshot(window);
    // The medal pictures, shrunk to 22 x 31: compare the middle of each.
    auto middle = [](const platform::Bitmap* medal) {
        // The medal is laid on white and shrunk the same way as in the window, because scaling
        // changes the colours and the original pixel would not match.
        platform::Bitmap b(70, 100, colors::kWhite);
        b.GetCanvas().Draw(0, 0, *medal);
        platform::Bitmap small(22, 31);
        small.GetCanvas().StretchDraw({0, 0, 22, 31}, b);
        return small.Pixel(11, 15);
    };
    // Medals stand 24 pixels apart from x 37, so the second is at 61 and a third would be at 85.
    // The sample is the middle of each, 11 across and 15 down.
    EXPECT_EQ(shot.Pixel(37 + 11, 160 + 15), middle(window.MedalList.Image(0)));
    EXPECT_EQ(shot.Pixel(61 + 11, 160 + 15), middle(window.MedalList.Image(2)));
    EXPECT_NE(shot.Pixel(85 + 11, 160 + 15), colors::kWhite) << "no third medal";
    window.Close();
}

// "L O A D I N G" is written at every activation; the paint that follows covers it, also when
// the tutorial closes over the window.
TEST_F(IntroductionTest, TheLoadingLineGoesWhenTheWindowIsBackFromTheTutorial) {
    // Counts the yellow pixels in the area where the loading line is written; 0 means that the
    // paint has covered it.
    auto loadingLine = [&] {
        const platform::Bitmap shot = HeadlessBackend::Snapshot(window);
        int yellow = 0;
        for (int x = 340; x < 480; ++x)
            for (int y = 285; y < 312; ++y) yellow += shot.Pixel(x, y) == colors::kYellow;
        return yellow;
    };
    MissionRecord.title = "MIDWAY";
    GameType = 2;
    GameTime = 3;
    SetupDone = 1;
    PlayerNation = 1;
    window.Show();
    App().ProcessMessages();
    EXPECT_EQ(loadingLine(), 0);
    // The tutorial's closing is queued first, since the click on the next line does not come back
    // until the tutorial is closed.
    backend.Then([&] { FTUTOR().btCLOSE.Click(); });
    window.sbtTUTOR.Click();
    // Lets the pending paint run. The line is written again when the window is reactivated, so the
    // picture has to be taken after that.
    App().ProcessMessages();
    EXPECT_EQ(loadingLine(), 0);
    EXPECT_TRUE(errors.empty());
    window.Close();
}

}  // namespace
