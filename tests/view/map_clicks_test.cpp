// The mouse on the map: selection by click and by box, the hovered enemy's card, presses at the
// box's edge, and the repair button.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "state/map_file.h"
#include "tests/view/play_window_fixture.h"

namespace {

using namespace platform::colors;
using platform::MouseButton;

// The tests play through the backend's mouse on the shown play window and read the outcome from
// the shared game state: MarkedObject for the one unit in hand, GroupMode and GroupList for a box,
// ObjectTable for what became of each unit. GroupList[0] holds the count and the members follow
// from index 1.
class MapClicksTest : public PlayWindowTest {
protected:
    // With the view at the map's corner, cells 1 to 14 are on screen, and the cells pressed below
    // rely on that.
    MapClicksTest() { ViewX = ViewY = 0; }
    // Down and up fall on the same pixel with no move between, so this is a click and not a box.
    // The messages are processed before returning, so a test can read the result at once.
    void Press(int x, int y, MouseButton b = MouseButton::Left) {
        backend.MouseDown(x, y, b);
        backend.MouseUp(x, y, b);
        platform::App().ProcessMessages();
    }
    // The stop halfway gives the box a move inside the map before the one that reaches its end
    // point.
    void Drag(int x0, int y0, int x1, int y1) {
        backend.MouseDown(x0, y0);
        backend.MouseMove((x0 + x1) / 2, (y0 + y1) / 2);
        backend.MouseMove(x1, y1);
        backend.MouseUp(x1, y1);
        platform::App().ProcessMessages();
    }
};

TEST_F(MapClicksTest, APressOnAShipsSternSelectsTheShip) {
    Unit(1, 40, 3, 3);
    const std::uint16_t cruiser = Unit(2, 50, 8, 8, 0);  // stern at (7, 8)
    MarkedObject = 60001;
    ShowInPlay();
    // The cruiser's own position is (8, 8), so the press has to find it through the second cell it
    // covers.
    Press(CellX(7), CellY(8));
    EXPECT_EQ(MarkedObject, cruiser);
    EXPECT_EQ(ObjectTable[cruiser].selected, 1);
    EXPECT_EQ(UnitActive, 1);
    EXPECT_EQ(ObjectTable[60001].selected, 0);
}

// All four units lie inside the box. Row 6 is read before row 7, so a at (5, 6) comes before b at
// (3, 7), although b is further left; going by columns would turn them round.
TEST_F(MapClicksTest, ABoxTakesTheShipsThatMayActInRowOrder) {
    const std::uint16_t a = Unit(1, 40, 5, 6);
    const std::uint16_t b = Unit(2, 40, 3, 7);
    const std::uint16_t acted = Unit(3, 40, 4, 5);
    const std::uint16_t plane = Unit(4, 80, 6, 5);
    ObjectTable[acted].acted = 1;
    MarkedObject = a;
    ShowInPlay();
    Drag(CellX(2), CellY(4), CellX(7), CellY(8));
    EXPECT_EQ(GroupMode, 1);
    ASSERT_EQ(GroupList[0], 2);
    EXPECT_EQ(GroupList[1], a);
    EXPECT_EQ(GroupList[2], b);
    EXPECT_EQ(ObjectTable[b].selected, 1);
    // The aircraft has not acted either; it is left out for its type.
    EXPECT_EQ(ObjectTable[plane].selected, 0);

    // A press on one unit dissolves the group.
    Press(CellX(3), CellY(7));
    EXPECT_EQ(GroupMode, 0);
    EXPECT_EQ(GroupList[0], 0);
    EXPECT_EQ(ObjectTable[a].selected, 0);
    EXPECT_EQ(MarkedObject, b);

    // A right press sends a selected group.
    Drag(CellX(2), CellY(4), CellX(7), CellY(8));
    // Dissolving the group cost nobody a turn, so the same box takes both ships again.
    ASSERT_EQ(GroupMode, 1);
    Press(CellX(10), CellY(10), MouseButton::Right);
    EXPECT_EQ(GroupMode, 0);
    EXPECT_EQ(ObjectTable[a].acted, 1);
    EXPECT_EQ(ObjectTable[b].acted, 1);
}

TEST_F(MapClicksTest, ABoxWithNothingToTakeSelectsTheNextUnit) {
    const std::uint16_t acted = Unit(1, 40, 4, 5);
    const std::uint16_t plane = Unit(2, 80, 6, 5);
    const std::uint16_t next = Unit(3, 40, 12, 12);
    ObjectTable[acted].acted = 1;
    // The aircraft must have acted too, or it could be the next unit instead of the ship at (12,
    // 12).
    ObjectTable[plane].acted = 1;
    MarkedObject = acted;
    ShowInPlay();
    Drag(CellX(2), CellY(4), CellX(7), CellY(8));
    EXPECT_EQ(GroupMode, 0);
    EXPECT_EQ(GroupList[0], 0);
    EXPECT_EQ(MarkedObject, next);
}

TEST_F(MapClicksTest, ABoxDraggedPastTheMapBoxTakesOnlyTheCellsShown) {
    MapWidth = MapHeight = 40;
    ClearMapLayers();
    // The layer is emptied before the units are placed, since it holds their numbers and a later
    // fill would wipe them off the map.
    for (auto& column : MapObjectLayer) column.Fill(0);
    Unit(1, 40, 14, 14);
    Unit(2, 40, 15, 14);  // just outside the view
    ShowInPlay();
    // The drag ends at x 700, beyond 590 where the side panel begins. The end has to be held to
    // column 14; carried on past it, the box would also take the ship in column 15.
    Drag(CellX(13), CellY(13), 700, 598);
    ASSERT_EQ(GroupList[0], 1);
    EXPECT_EQ(GroupList[1], 60001);
}

// Sixty ships stand in five rows of twelve, numbered in row order. Rows 2 to 5 give 48, so the
// 49th is the first ship of row 6, and the 50th, beside it, must stay unselected.
TEST_F(MapClicksTest, ABoxHoldsAtMost49Ships) {
    int slot = 0;
    for (int y = 2; y <= 6; ++y)
        for (int x = 1; x <= 12; ++x) Unit(++slot, 40, x, y);
    ShowInPlay();
    Drag(CellX(1), CellY(1), CellX(12), CellY(6));
    ASSERT_EQ(GroupList[0], 49);
    EXPECT_EQ(GroupList[49], PlayerObjectBase + 49);
    EXPECT_EQ(ObjectTable[PlayerObjectBase + 50].selected, 0);
}

TEST_F(MapClicksTest, PressesAtTheBoxEdgeReadOnlyCellsOfTheMap) {
    Unit(1, 40, 1, 1);
    MarkedObject = 0;
    ShowInPlay();
    // Pixel 0 of the map box lies under the left strip; the box takes it as its first pixel.
    Form1().EKRMouseDown(MouseButton::Left, {}, 0, 0);
    EXPECT_EQ(MarkedObject, 60001);
    // The handlers are called directly to hand them positions outside the box. Dragged up and left
    // from (300, 300), the end is held to cell (1, 1), where the only ship stands.
    Form1().EKRMouseDown(MouseButton::Left, {}, 300, 300);
    Form1().EKRMouseMove({}, -50, -900);
    Form1().EKRMouseUp(MouseButton::Left, {}, -50, -900);
    // A release outside the box still ends the rubber band.
    EXPECT_EQ(RubberBand, 0);
    ASSERT_EQ(GroupList[0], 1);
    EXPECT_EQ(GroupList[1], 60001);
}

TEST_F(MapClicksTest, TheMouseOverASeenEnemyShowsItsCardAndLeavingItHidesIt) {
    Unit(1, 40, 3, 3);
    const std::uint16_t enemy = Unit(201, 50, 8, 8, 0);
    const std::uint16_t hidden = Unit(202, 40, 10, 10);
    ObjectTable[hidden].seen = 0;
    ShowInPlay();
    auto card = [] { return WindowPixel(590 + 3, 200 + 130 + 50); };
    backend.MouseMove(CellX(7), CellY(8));  // the stern's cell
    platform::App().ProcessMessages();
    EXPECT_EQ(HoverObject, enemy);
    EXPECT_EQ(card(), kRed);
    EXPECT_EQ(Form1().lbX.Caption(), "7");
    EXPECT_EQ(Form1().lbY.Caption(), "8");
    EXPECT_EQ(Form1().lbT.Caption(), "1. turn");
    backend.MouseMove(CellX(10), CellY(10));  // unseen: nothing changes
    platform::App().ProcessMessages();
    EXPECT_EQ(HoverObject, enemy);
    backend.MouseMove(CellX(12), CellY(12));
    platform::App().ProcessMessages();
    // An empty cell clears the hovered unit, unlike the unseen enemy's cell just before.
    EXPECT_EQ(HoverObject, 0);
    EXPECT_EQ(card(), kEnemyBack);
}

TEST_F(MapClicksTest, NoPressTakesEffectInTheStrategicViewOrWithTheMiddleButton) {
    Unit(1, 40, 3, 3);
    const std::uint16_t other = Unit(2, 40, 5, 5);
    MarkedObject = 60001;
    ShowInPlay();
    Press(CellX(5), CellY(5), MouseButton::Middle);
    EXPECT_EQ(MarkedObject, 60001);
    StrategicViewShown = true;
    Press(CellX(5), CellY(5));
    EXPECT_EQ(MarkedObject, 60001);
    StrategicViewShown = false;
    // The same press now selects, which shows that the two before it were refused and did not
    // simply miss.
    Press(CellX(5), CellY(5));
    EXPECT_EQ(MarkedObject, other);
}

TEST_F(MapClicksTest, ARightPressOnADotGivesTheMoveOrder) {
    // A battleship cannot find the submarine hiding on its way.
    const std::uint16_t ship = Unit(1, 60, 5, 5);
    const std::uint16_t hidden = Unit(201, 10, 5, 8);
    ObjectTable[hidden].seen = 0;
    Unit(2, 40, 12, 12);
    ShowInPlay();
    Press(CellX(5), CellY(5));
    ASSERT_EQ(MarkedObject, ship);
    // A press on a cell without a dot gives no order.
    ASSERT_EQ(DecodeCell(14, 14).dot, 0);
    Press(CellX(14), CellY(14), MouseButton::Right);
    EXPECT_EQ(ObjectTable[ship].acted, 0);
    // An enemy not yet seen does not keep the unit from being sent there.
    ASSERT_NE(DecodeCell(5, 8).dot, 0);
    Press(CellX(5), CellY(8), MouseButton::Right);
    EXPECT_EQ(ObjectTable[ship].acted, 1);
    // Only movement down the column is asked for, not arrival at row 8, where the submarine lies.
    EXPECT_GT(ObjectTable[ship].Y, 5);
    EXPECT_EQ(MarkedObject, 60002);  // the next unit
}

TEST_F(MapClicksTest, StandKeepsAUnitInPlaceAndCountsItsTurn) {
    const std::uint16_t d = Unit(1, 40, 5, 5);
    Unit(2, 40, 12, 12);
    ShowInPlay();
    Press(CellX(5), CellY(5));
    // The selecting press may have made sounds; without them the first one recorded is the
    // button's.
    backend.ClearSounds();
    backend.Click(Form1().btSTAND);
    platform::App().ProcessMessages();
    EXPECT_EQ(ObjectTable[d].acted, 1);
    EXPECT_EQ(ObjectTable[d].X, 5);
    EXPECT_EQ(ObjectTable[d].Y, 5);
    EXPECT_EQ(MapObjectLayer[5][5], d);
    EXPECT_EQ(MarkedObject, 60002);
    ASSERT_FALSE(backend.Sounds().empty());
    EXPECT_NE(backend.Sounds()[0].find("1CLICK"), std::string::npos);

    // A unit that has acted: the click sound, nothing else.
    MarkedObject = d;
    backend.ClearSounds();
    backend.Click(Form1().btSTAND);
    platform::App().ProcessMessages();
    EXPECT_EQ(backend.Sounds().size(), 1u);
    EXPECT_EQ(MarkedObject, d);
}

TEST_F(MapClicksTest, StandAndRepairDoNothingWhileAGroupIsSelectedAndStandNotWhileAircraftWait) {
    // A destroyer one point short beside a repair ship.
    const std::uint16_t d = Unit(1, 40, 6, 6);
    Unit(2, 96, 7, 6);
    Unit(3, 40, 12, 12);
    const int armour = UnitType(40).armour - 1;
    ObjectTable[d].armour = static_cast<std::uint8_t>(armour);
    MarkedObject = d;
    ShowInPlay();
    TForm1& w = Form1();
    auto click = [&](platform::Control& button) {
        backend.Click(button);
        platform::App().ProcessMessages();
    };
    Drag(CellX(5), CellY(5), CellX(8), CellY(7));
    ASSERT_EQ(GroupMode, 1);
    // The box may leave another unit marked. The damaged destroyer is put back so that either
    // button would have something to do.
    MarkedObject = d;
    click(w.btSTAND);
    // Enabled by hand, so that the refusal comes from the selected group and not from a disabled
    // button.
    w.BtREPAIR.SetEnabled(true);
    click(w.BtREPAIR);
    EXPECT_EQ(GroupMode, 1);
    EXPECT_EQ(ObjectTable[d].acted, 0);
    EXPECT_EQ(ObjectTable[d].armour, armour);
    EXPECT_EQ(w.LBinfo.Count(), 0);

    // An aircraft bought and waiting to be placed.
    Press(CellX(6), CellY(6));
    ASSERT_EQ(GroupMode, 0);
    ASSERT_EQ(MarkedObject, d);
    // Position (0, 0) means off the map, as for an aircraft still to be placed.
    Unit(4, 80, 0, 0);
    AirDeployPending = 1;
    click(w.btSTAND);
    EXPECT_EQ(ObjectTable[d].acted, 0);
    EXPECT_EQ(MarkedObject, d);
}

TEST_F(MapClicksTest, AContactHoldsTheGameUntilARightPressFiresAtIt) {
    const std::uint16_t d = Unit(1, 40, 5, 5);
    const std::uint16_t enemy = Unit(201, 40, 6, 6);
    ObjectTable[enemy].seen = 0;
    Unit(2, 40, 12, 12);
    ShowInPlay();
    Press(CellX(5), CellY(5));
    const int shots = ObjectTable[d].shots, armour = ObjectTable[enemy].armour;
    // With no shots the expected number of waits would be 0 and the test would prove nothing.
    ASSERT_GE(shots, 1);
    int waits = 0;
    // Runs while the game waits for the player and queues itself again for the next wait, until
    // GameMode leaves 2. It is a std::function because it has to name itself.
    std::function<void()> fire = [&] {
        if (GameMode != 2) return;
        ++waits;
        EXPECT_FALSE(Form1().btHQ.Enabled());
        // A left press is no order now, a right press on open sea no shot.
        backend.Click(CellX(12), CellY(12));
        backend.Click(CellX(3), CellY(8), MouseButton::Right);
        backend.Click(CellX(6), CellY(6), MouseButton::Right);
        backend.Then(fire);
    };
    // Queued before the click on Stand, because the contact and its wait arise while that click is
    // being handled.
    backend.Then(fire);
    backend.Click(Form1().btSTAND);
    platform::App().ProcessMessages();
    EXPECT_EQ(ObjectTable[enemy].seen, 1);
    // Each wait ends with one shot that takes one armour point, so the smaller number decides: 3
    // shots against 5 armour give 3 waits, and so do 5 against 3. Had the press on open sea fired,
    // shots would run out sooner.
    EXPECT_EQ(waits, std::min(shots, armour));
    EXPECT_EQ(ObjectTable[d].shots, shots - waits);
    EXPECT_EQ(GameMode, 1);
    EXPECT_TRUE(Form1().btHQ.Enabled());
    EXPECT_EQ(MarkedObject, 60002);
}

TEST_F(MapClicksTest, ARepairAddsWhatIsMissingAndReportsIt) {
    // A destroyer one point short beside a repair ship, which would give 3.
    const std::uint16_t d = Unit(1, 40, 6, 6);
    const std::uint16_t repairShip = Unit(2, 96, 7, 6);
    ObjectTable[d].armour = static_cast<std::uint8_t>(UnitType(40).armour - 1);
    ObjectTable[d].name = "Swift";
    MarkedObject = d;
    ShowInPlay();
    TForm1& w = Form1();
    w.BtREPAIR.SetEnabled(true);
    backend.Click(w.BtREPAIR);
    platform::App().ProcessMessages();
    // The gain is the smaller of the 3 offered and the 1 missing, so armour stops at the type's
    // full value and the report names 1.
    EXPECT_EQ(ObjectTable[d].armour, UnitType(40).armour);
    EXPECT_EQ(ObjectTable[d].acted, 1);
    ASSERT_EQ(w.LBinfo.Count(), 2);
    EXPECT_EQ(w.LBinfo.Item(0), std::string(UnitType(40).classCode.View()) + " Swift");
    EXPECT_EQ(w.LBinfo.Item(1), "           repaired for 1 armor");
    EXPECT_FALSE(w.BtREPAIR.Enabled());
    // The repair uses up the destroyer's turn and not the repair ship's, so the repair ship comes
    // up next.
    EXPECT_EQ(MarkedObject, repairShip);  // the next unit
}

}  // namespace
