// The air deployment from the state the purchase's FINISH leaves (the real purchase): bought
// aircraft off the map, AirDeployPending set and the prompt timer running.
#include "view/air_deployment.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "state/hooks.h"
#include "screens/purchase_rules.h"
#include "state/map_file.h"
#include "tests/view/play_window_fixture.h"

namespace {

using namespace platform::colors;

class AirDeploymentTest : public PlayWindowTest {
protected:
    AirDeploymentTest() {
        // Land around a major port of the player's at (13, 13).
        Land(10, 10, 16, 16);
        PortList.Fill({});
        Port(13, 13, 1, 1);
        Unit(1, 40, 3, 3);
        MarkedObject = 60001;
    }
    ~AirDeploymentTest() override { PortList.Fill({}); }

    // Aircraft of types 80 to 82 bought on the purchase screen with points given for them and
    // created by its FINISH (in slots 2 onwards, in the order of the screen's rows), then the
    // play window shown with the list.
    void Buy(int count) {
        const std::int32_t money = PlayerMoney;
        for (int i = 0; i < count; ++i) PlayerMoney += UnitType(80 + i % 3).price;
        ClearPurchaseList();
        for (int i = 0; i < count; ++i) BuyOrRemoveUnit(static_cast<std::uint8_t>(80 + i % 3), true);
        ASSERT_EQ(PlayerMoney, money);
        CommitPurchases();
        ClearPurchaseList();
        ASSERT_EQ(AirDeployPending, 1);
        Form1().TMavion.SetEnabled(false);  // the prompt has its own test
        ShowInPlay();
    }
    static std::uint16_t Slot(int i) { return static_cast<std::uint16_t>(PlayerObjectBase + i); }

    // Whether the list shows a row at place p (1 to 10).
    static bool RowShown(int p) { return WindowPixel(590 + 180, 208 + (p - 1) * 23 + 18) == kSilver; }
    void PickRow(int p) {
        backend.ClickAt(Form1().PBAVION, 100, (p - 1) * 23 + 10);
        platform::App().ProcessMessages();
    }
    void ClickCell(int x, int y) {
        backend.Click(CellX(x), CellY(y));
        platform::App().ProcessMessages();
    }
    void Repaint() {
        Form1().Invalidate();
        platform::App().ProcessMessages();
    }
};

TEST_F(AirDeploymentTest, PlacedRowsLeaveGapsAndTheOthersKeepTheirPlaces) {
    Buy(3);
    TForm1& w = Form1();
    EXPECT_TRUE(w.PBAVION.Visible());
    EXPECT_FALSE(w.ISPIS.Visible());
    EXPECT_FALSE(w.btHQ.Enabled());
    EXPECT_EQ(AirDeployRemaining, 3);
    for (int r = 1; r <= 3; ++r) {
        EXPECT_EQ(ObjectTable[Slot(r + 1)].Y2, r);
        EXPECT_EQ(ObjectTable[Slot(r + 1)].classGroup, 1);
        EXPECT_TRUE(RowShown(r));
    }
    EXPECT_FALSE(RowShown(4));

    // A left press on the map before a row is picked does nothing.
    ClickCell(12, 12);
    EXPECT_EQ(MapObjectLayer[12][12], kLand);
    EXPECT_EQ(MarkedObject, 60001);

    PickRow(2);
    EXPECT_EQ(AirDeployObject, Slot(3));
    ClickCell(12, 12);
    EXPECT_EQ(MapObjectLayer[12][12], Slot(3));
    EXPECT_EQ(ObjectTable[Slot(3)].X, 12);
    EXPECT_EQ(ObjectTable[Slot(3)].covered, kLand);
    EXPECT_EQ(AirDeployObject, 0);
    EXPECT_EQ(AirDeployRemaining, 2);
    Repaint();
    EXPECT_TRUE(RowShown(1));
    EXPECT_FALSE(RowShown(2));
    EXPECT_TRUE(RowShown(3));
    // The empty row of a placed aircraft picks nothing.
    PickRow(2);
    EXPECT_EQ(AirDeployObject, 0);
    EXPECT_TRUE(AirDeployPending);
}

TEST_F(AirDeploymentTest, ARepaintLeavesNothingOfEarlierPicturesUnderTheRows) {
    Buy(1);
    // What an earlier picture (the card) left under the list, above and below the line of the
    // picked aircraft.
    auto smear = [] {
        platform::Canvas& c = Form1().Canvas();
        for (int y : {240, 252}) c.SetPixel(590 + 100, 208 + y, kRed);
    };
    smear();
    Repaint();
    EXPECT_EQ(WindowPixel(590 + 100, 208 + 240), Form1().Color());
    EXPECT_EQ(WindowPixel(590 + 100, 208 + 252), Form1().Color());

    // The line of the picked aircraft stays while it waits to be placed.
    PickRow(1);
    const platform::Bitmap picked = Part(Window(), 590, 208 + 230, 195, 20);
    smear();
    Repaint();
    EXPECT_TRUE(Part(Window(), 590, 208 + 230, 195, 20) == picked);
    EXPECT_EQ(WindowPixel(590 + 100, 208 + 252), Form1().Color());
}

TEST_F(AirDeploymentTest, RowsAreWrittenInTheListsBoldFace) {
    Buy(1);
    ObjectTable[Slot(2)].name = "Wildcat";
    Repaint();
    // The row's text on its silver bar, as the list's bold Courier writes it.
    platform::Bitmap expected(148, 21, kSilver);
    platform::Canvas& c = expected.GetCanvas();
    platform::Font f{"CURIER NEW", 0, true};
    f.SetSize(ScaledPoints(8));
    f.color = kYellow;
    c.SetFont(f);
    c.GetBrush().style = platform::BrushStyle::kClear;
    c.TextOut(0, 1, std::to_string(ObjectTable[Slot(2)].type) + "    Wildcat");
    EXPECT_TRUE(Part(Window(), 590 + 47, 208, 148, 21) == expected);
}

TEST_F(AirDeploymentTest, ARefusedCellSaysWhereAircraftGoAndKeepsThePick) {
    Buy(1);
    PickRow(1);
    int shown = 0;
    backend.Then([&] {
        shown = F70_PORUKA().Visible() ? MessageCode : -1;
        backend.Click(F70_PORUKA().LB2);
    });
    ClickCell(3, 8);  // open sea
    EXPECT_EQ(shown, 54);
    EXPECT_EQ(AirDeployObject, Slot(2));
    EXPECT_EQ(ObjectTable[Slot(2)].X, 0);
}

TEST_F(AirDeploymentTest, TheLastPlacementEndsTheDeploymentWithItsMessage) {
    Buy(2);
    PickRow(1);
    ClickCell(12, 12);
    PickRow(2);
    int shown = 0;
    backend.Then([&] {
        shown = MessageCode;
        backend.Click(F70_PORUKA().LB2);
    });
    ClickCell(14, 12);
    EXPECT_EQ(shown, 51);
    TForm1& w = Form1();
    EXPECT_EQ(AirDeployPending, 0);
    EXPECT_TRUE(w.ISPIS.Visible());
    EXPECT_FALSE(w.PBAVION.Visible());
    EXPECT_TRUE(w.btHQ.Enabled());
    for (int i = 2; i <= 3; ++i) {
        EXPECT_EQ(ObjectTable[Slot(i)].Y2, 0);
        EXPECT_EQ(ObjectTable[Slot(i)].classGroup, 0);
    }
    // The card is back at the next paint.
    platform::App().ProcessMessages();
    EXPECT_EQ(WindowPixel(590 + 3, 200 + 50), kNavy);
}

TEST_F(AirDeploymentTest, MoreThanTenAircraftComeTenAtATimeAndAllCanBePlaced) {
    Buy(13);
    for (int p = 1; p <= 10; ++p) EXPECT_TRUE(RowShown(p));
    // Rows keep their numbers: the row of place 1 is row 1.
    int placed = 0;
    auto placeNext = [&](int p) {
        PickRow(p);
        ASSERT_NE(AirDeployObject, 0);
        ++placed;
        // Land cells in view, five to a row above the port's row.
        const int x = 10 + (placed - 1) % 5, y = 10 + (placed - 1) / 5;
        ClickCell(x, y);
    };
    for (int p = 1; p <= 10; ++p) placeNext(p);
    EXPECT_EQ(AirDeployRemaining, 3);
    // The next ten: rows 11 to 13 at places 1 to 3.
    EXPECT_TRUE(RowShown(1));
    EXPECT_TRUE(RowShown(3));
    EXPECT_FALSE(RowShown(4));
    PickRow(2);
    EXPECT_EQ(AirDeployObject, Slot(13));
    placeNext(1);
    placeNext(3);
    backend.Then([&] { backend.Click(F70_PORUKA().LB2); });
    placeNext(2);
    EXPECT_EQ(AirDeployPending, 0);
    for (int i = 2; i <= 14; ++i) EXPECT_NE(ObjectTable[Slot(i)].X, 0);
}

TEST_F(AirDeploymentTest, AircraftWithoutLandLeftGoBackWithTheirPointsAndTheDeploymentEnds) {
    // One free land cell near the port.
    for (int x = 10; x <= 16; ++x)
        for (int y = 10; y <= 16; ++y)
            if (MapObjectLayer[x][y] == kLand) MapObjectLayer[x][y] = 0;
    MapObjectLayer[12][12] = kLand;
    PlayerMoney = 0;
    Buy(3);
    std::string notice;
    Hooks().showMessage = [&](std::string_view text) { notice = text; };
    int shown = 0;
    backend.Then([&] {
        shown = MessageCode;
        backend.Click(F70_PORUKA().LB2);
    });
    PickRow(1);
    ClickCell(12, 12);
    EXPECT_EQ(shown, 51);
    EXPECT_EQ(AirDeployPending, 0);
    EXPECT_EQ(MapObjectLayer[12][12], Slot(2));
    const int refund = UnitType(81).price + UnitType(82).price;
    EXPECT_EQ(PlayerMoney, refund);
    EXPECT_EQ(notice, "NO FREE LAND NEAR YOUR PORTS: 2 AIRCRAFT NOT DEPLOYED, " + std::to_string(refund) +
                          " PRODUCTION POINTS REFUNDED.");
    EXPECT_EQ(ObjectTable[Slot(3)].alive, 0);
    EXPECT_EQ(ObjectTable[Slot(4)].alive, 0);
    EXPECT_EQ(PlayerPlaneCount, 1);
    EXPECT_TRUE(Form1().btHQ.Enabled());
}

TEST_F(AirDeploymentTest, AircraftThatFindNoLandWhenTheWindowShowsGoBackInsteadOfThePrompt) {
    // A game loaded with aircraft still to place, and no free land left near the port.
    for (int x = 10; x <= 16; ++x)
        for (int y = 10; y <= 16; ++y)
            if (MapObjectLayer[x][y] == kLand) MapObjectLayer[x][y] = 0;
    Unit(2, 80, 0, 0);
    Unit(3, 81, 0, 0);
    PlayerPlaneCount = 2;
    PlayerMoney = 0;
    ArmAirDeployment();
    std::string notice;
    Hooks().showMessage = [&](std::string_view text) { notice = text; };
    std::vector<int> shown;
    auto answer = [&] {
        shown.push_back(MessageCode);
        backend.Click(F70_PORUKA().LB2);
    };
    backend.Then(answer);
    ShowInPlay();
    for (int i = 0; i < 3; ++i) {
        clock_.Advance(20);
        platform::App().ProcessMessages();
    }
    EXPECT_EQ(shown, std::vector<int>{51});
    EXPECT_EQ(AirDeployPending, 0);
    EXPECT_EQ(PlayerMoney, UnitType(80).price + UnitType(81).price);
    EXPECT_NE(notice.find("2 AIRCRAFT NOT DEPLOYED"), std::string::npos);
    // The card is back.
    Form1().Invalidate();
    platform::App().ProcessMessages();
    EXPECT_TRUE(Form1().ISPIS.Visible());
    EXPECT_EQ(WindowPixel(590 + 3, 200 + 50), kNavy);
}

TEST_F(AirDeploymentTest, ThePromptComesOnceWhenThePlayWindowIsActive) {
    // With no aircraft waiting, the prompt timer rests after its first tick.
    TForm1& w = Form1();
    w.TMavion.SetEnabled(true);
    ShowInPlay();
    clock_.Advance(20);
    platform::App().ProcessMessages();
    EXPECT_FALSE(w.TMavion.Enabled()) << "an idle game does not wake every 10 ms";

    Unit(2, 80, 0, 0);
    PlayerPlaneCount = 1;
    w.Hide();
    ArmAirDeployment();
    EXPECT_TRUE(w.TMavion.Enabled());
    w.TMavionTimer();  // the window is not shown yet
    EXPECT_TRUE(w.TMavion.Enabled());
    int prompts = 0;
    backend.Then([&] {
        prompts += MessageCode == 52 && F70_PORUKA().Visible();
        backend.Click(F70_PORUKA().LB2);
    });
    ShowInPlay();
    for (int i = 0; i < 5; ++i) {
        clock_.Advance(20);
        platform::App().ProcessMessages();
    }
    EXPECT_EQ(prompts, 1);
    EXPECT_FALSE(w.TMavion.Enabled());
}

}  // namespace
