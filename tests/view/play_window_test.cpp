// The play window: a mission's first activation and the later ones, painting, the keyboard
// exit, and what the engine's calls change on the side panel.
#include "view/play_window.h"

#include <gtest/gtest.h>

#include "state/hooks.h"
#include "state/points.h"
#include "tests/platform/ui_fixture.h"
#include "view/unit_card.h"
#include "tests/view/play_window_fixture.h"

namespace {

using namespace platform::colors;

// Adds nothing to the fixture. A test that calls Form1().Show() with GameTime still 0 goes through
// the mission start, while ShowInPlay sets GameTime to 1 first and so skips it.
class PlayWindowActivation : public PlayWindowTest {};

TEST_F(PlayWindowActivation, TheFirstActivationStartsTheMissionAndClosingTheTurnMessageDoesNotAgain) {
    Unit(1, 40, 5, 5);
    Unit(2, 40, 8, 5);
    // The last mission ended in the strategic view.
    StrategicViewShown = true;
    Form1().sbtSTR.SetCaption("TAC");
    // The fixture enables this button and sets the caption to STR, so the test has to spoil both
    // for the checks below to show that the start itself resets them.
    Form1().btSTAND.SetEnabled(false);
    Form1().LBinfo.Insert(0, "a report of the last mission");
    bool turnMessageShown = false;
    // The callback has to be queued before Show, because the turn message opens inside that call
    // and Show returns only after the click on LB1 has closed it.
    backend.Then([&] {
        turnMessageShown = F70_PORUKA().Visible() && F70_PORUKA().Active();
        EXPECT_EQ(MessageCode, 1);
        EXPECT_EQ(GameTime, 1);
        // The window is ready for the mission before the turn message shows.
        EXPECT_EQ(Form1().sbtSTR.Caption(), "STR");
        EXPECT_FALSE(StrategicViewShown);
        EXPECT_TRUE(Form1().btSTAND.Enabled());
        EXPECT_TRUE(Form1().btHQ.Enabled());
        // The start marks the unit in slot 1, object 60001, although slot 2 holds a unit as well.
        EXPECT_EQ(MarkedObject, 60001);
        Form1().OwnCardBack.SetPixel(0, 0, kRed);  // not read again later
        backend.Click(F70_PORUKA().LB1);
    });
    Form1().Show();
    EXPECT_TRUE(turnMessageShown);
    EXPECT_TRUE(Form1().Active());
    EXPECT_EQ(GameTime, 1);
    // Closing the turn message activates the play window again. Reading the card picture a second
    // time would put its plain back colour over the red pixel.
    EXPECT_EQ(Form1().OwnCardBack.Pixel(0, 0), kRed);
    EXPECT_TRUE(Form1().sbtSTR.Enabled());
    EXPECT_EQ(Form1().LBinfo.Count(), 0);

    // Later activations change nothing of the mission.
    ObjectTable[60001].acted = 1;
    Form1().LBinfo.Insert(0, "a report of this mission");
    // Opening and closing another form takes the activation away and gives it back. If that
    // started the turn again, GameTime would go from 1 to 2 and the report line would be lost.
    F70_PORUKA().Show();
    F70_PORUKA().Close();
    EXPECT_TRUE(Form1().Active());
    EXPECT_EQ(GameTime, 1);
    EXPECT_EQ(ObjectTable[60001].acted, 1);
    EXPECT_EQ(Form1().LBinfo.Count(), 1);
}

TEST_F(PlayWindowActivation, TheFirstShowingAfterALoadStartsTheLoadedTurnAgain) {
    Unit(1, 40, 5, 5);
    GameTime = 4;
    // With GameTime at 4 the window would otherwise count as past its first activation. The flag
    // forces the start, which raises GameTime to 5 and clears the flag so that it happens once.
    JustLoaded = 1;
    backend.Then([&] { backend.Click(F70_PORUKA().LB1); });
    Form1().Show();
    EXPECT_EQ(GameTime, 5);  // the loaded turn counted again
    EXPECT_EQ(JustLoaded, 0);
}

TEST_F(PlayWindowActivation, AMapSideOf18LeavesTheViewSwitchDisabled) {
    // One side of 18 is enough, whichever it is, so both orders are tried with 30 as the other
    // side.
    for (auto [w, h] : {std::pair{18, 30}, std::pair{30, 18}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        // The reset comes before the size and the unit are set, and makes the next Show a first
        // activation again.
        ClearGameState();
        MapWidth = static_cast<std::uint8_t>(w);
        MapHeight = static_cast<std::uint8_t>(h);
        Unit(1, 40, 5, 5);
        backend.Then([&] { backend.Click(F70_PORUKA().LB1); });
        Form1().Show();
        EXPECT_FALSE(Form1().sbtSTR.Enabled());
        // The window is shared by both passes, so it must be closed for the next Show to activate
        // it.
        Form1().Close();
    }
}

TEST_F(PlayWindowActivation, AltF4QuitsWithItsMessageAndCtrlAltF4DoesNothing) {
    Unit(1, 40, 5, 5);
    ShowInPlay();
    using platform::ShiftState;
    backend.KeyDown(platform::KeyCtrl, {ShiftState::Ctrl});
    backend.KeyDown(platform::KeyAlt, {ShiftState::Ctrl | ShiftState::Alt});
    backend.KeyDown(platform::KeyF4, {ShiftState::Ctrl | ShiftState::Alt});
    platform::App().ProcessMessages();
    EXPECT_TRUE(Form1().Visible());
    EXPECT_EQ(GameOver, 0);

    // Releasing F4 and Ctrl but not Alt leaves the next F4 press as plain Alt+F4.
    backend.KeyUp(platform::KeyF4);
    backend.KeyUp(platform::KeyCtrl);
    bool boxShown = false;
    // The message box holds up ProcessMessages until it is answered, so its text is looked up and
    // Enter pressed from inside the callback.
    backend.Then([&] {
        boxShown = platform::UiTest::Find<platform::Label>(*platform::App().ActiveForm(),
                                                           "GAME OVER. NEXT TIME USE EXIT BUTTON") != nullptr;
        backend.Press(platform::KeyEnter);
    });
    backend.KeyDown(platform::KeyF4, {ShiftState::Alt});
    platform::App().ProcessMessages();
    EXPECT_TRUE(boxShown);
    EXPECT_EQ(GameOver, 1);
    EXPECT_FALSE(Form1().Visible());
    EXPECT_FALSE(menu.Visible());
    EXPECT_TRUE(platform::App().Terminated());
    // Quitting has released the card bitmaps, so the DrawUnitCard call below has nothing to draw
    // with and must leave the window unchanged.
    EXPECT_EQ(Form1().CardBitmapsCreated, 0);
    // An action that goes on afterwards draws no card.
    const platform::Bitmap before = Window();
    DrawUnitCard(60001, true);
    EXPECT_TRUE(Window() == before);
}

TEST_F(PlayWindowActivation, TheEnginesCallsReachTheSidePanel) {
    Unit(1, 40, 5, 5);
    ShowInPlay();
    TForm1& w = Form1();
    PlayerMoney = 100;
    MissionScore = 0;
    // The award adds 15 to the 100 points in hand and 8 to the score of 0, and both captions
    // change without a repaint in between.
    AwardPoints(PointsPortTaken, 0);
    EXPECT_EQ(w.LBpare.Caption(), "PP:115");
    EXPECT_EQ(w.LbSKOR.Caption(), "BOD:8");

    hooks::SetPhaseLabel("END OF PLAYER PHASE", kNavy, kYellow, true);
    EXPECT_TRUE(w.lbENDTURNPORUKA.Visible());
    EXPECT_EQ(w.lbENDTURNPORUKA.Caption(), "END OF PLAYER PHASE");
    EXPECT_EQ(w.lbENDTURNPORUKA.Color(), kNavy);
    EXPECT_EQ(w.lbENDTURNPORUKA.Font().color, kYellow);
    // Shown at once, without waiting for the loop.
    const platform::Bitmap shown = Window();
    // One pixel in from the label's corner shows its background rather than its text.
    EXPECT_EQ(shown.Pixel(w.lbENDTURNPORUKA.FormX() + 1, w.lbENDTURNPORUKA.FormY() + 1), kNavy);

    hooks::InsertReportLine(0, "older");
    // Inserting at index 0 pushes earlier lines down, so the newest report is on top.
    hooks::InsertReportLine(0, "newer");
    ASSERT_EQ(w.LBinfo.Count(), 2);
    EXPECT_EQ(w.LBinfo.Item(0), "newer");
    hooks::ClearReportLines();
    EXPECT_EQ(w.LBinfo.Count(), 0);

    hooks::SetRepairButton(true);
    EXPECT_TRUE(w.BtREPAIR.Enabled());
    hooks::SetHqButton(false);
    EXPECT_FALSE(w.btHQ.Enabled());

    hooks::ClosePlayWindow();
    EXPECT_FALSE(w.Visible());
    EXPECT_FALSE(PlayWindowShown());
}

TEST_F(PlayWindowActivation, TheHqButtonClicksAndOpensTheHeadquarters) {
    Unit(1, 40, 5, 5);
    ShowInPlay();
    int opened = 0;
    // Replaces the installed hook with a counter for this test; the fixture's constructor installs
    // all hooks again for the next one.
    Hooks().showHeadquarters = [&] { ++opened; };
    // Drops whatever was played while the window was shown, so that the count below covers the
    // click alone.
    backend.ClearSounds();
    backend.Click(Form1().btHQ);
    platform::App().ProcessMessages();
    EXPECT_EQ(opened, 1);
    ASSERT_EQ(backend.Sounds().size(), 1u);  // the click; the opening itself plays nothing
    EXPECT_NE(backend.Sounds()[0].find("1CLICK"), std::string::npos);
}

TEST_F(PlayWindowActivation, APaintShowsTheSidePictureThePointsAndTheRestOfThePanel) {
    Unit(1, 40, 5, 5);
    PlayerMoney = -20;
    GFINALE = 0;
    ShowInPlay();
    TForm1& w = Form1();
    // A negative amount has a space after the colon, unlike the PP:115 of a positive one.
    EXPECT_EQ(w.LBpare.Caption(), "PP: -20");
    EXPECT_EQ(WindowPixel(590 + 100, 466 + 131 - 20), kSidePicture);
    EXPECT_TRUE(w.LbSKOR.Visible());
    // In developer mode INFO is on top of STAND and REPAIR, which cover most of it.
    int listings = 0;
    Hooks().showGameStateListing = [&](bool) { ++listings; };
    backend.ClickAt(w.BTinfo, 6, 8);  // under STAND
    platform::App().ProcessMessages();
    EXPECT_EQ(listings, 1);
    GFINALE = 1;
    // GameTime is already 1, so calling the handler directly starts no mission and just applies
    // the new GFINALE to the panel.
    w.FormActivate();
    EXPECT_FALSE(w.LbSKOR.Visible());
    EXPECT_FALSE(w.BtPARE.Visible());
    EXPECT_FALSE(w.BTinfo.Visible());
}

TEST_F(PlayWindowActivation, APaintDropsABoxSelectionInProgress) {
    Unit(1, 40, 5, 6);
    Unit(2, 40, 3, 7);
    MarkedObject = 60001;
    ShowInPlay();
    backend.MouseDown(CellX(2), CellY(4));
    backend.MouseMove(CellX(5), CellY(6));
    platform::App().ProcessMessages();
    ASSERT_EQ(RubberBand, 1);
    Form1().Invalidate();
    platform::App().ProcessMessages();
    EXPECT_EQ(RubberBand, 0);
    // Releasing the button then takes no ship into a group.
    backend.MouseMove(CellX(7), CellY(8));
    // A box from (2, 4) to (7, 8) would hold both ships, at (5, 6) and (3, 7). The zeros below
    // therefore show that the paint ended the selection, not that the box was empty.
    backend.MouseUp(CellX(7), CellY(8));
    platform::App().ProcessMessages();
    EXPECT_EQ(GroupMode, 0);
    EXPECT_EQ(GroupList[0], 0);
    EXPECT_EQ(ObjectTable[60002].selected, 0);
}

TEST_F(PlayWindowActivation, AMissingPictureIsReportedOncePerShowingAndDrawnBlack) {
    const std::filesystem::path empty = SheetDir() / "empty";
    std::filesystem::create_directories(empty);
    // The folder has no pictures at all, so the side picture and the card backs are all missing,
    // yet one showing gives a single report.
    GameDir = empty.string();
    int reports = 0;
    platform::App().OnException = [&](const std::exception&) { ++reports; };
    Unit(1, 40, 5, 5);
    MarkedObject = 60001;
    ShowInPlay();
    // A second paint in the same showing must not raise the count.
    Form1().Invalidate();
    platform::App().ProcessMessages();
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(WindowPixel(590 + 100, 466 + 131 - 20), kBlack);
    // The card stands on a black back.
    EXPECT_EQ(WindowPixel(590 + 200, 200 + 20), kBlack);
    // Hiding and showing begins a new showing, which reports once more and brings the count to 2.
    Form1().Hide();
    Form1().Show();
    platform::App().ProcessMessages();
    EXPECT_EQ(reports, 2);
}

}  // namespace
