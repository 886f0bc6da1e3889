#include <gtest/gtest.h>

#include "engine/movement/move_object.h"
#include "engine/movement/path_search.h"
#include "engine/movement/move_range.h"
#include "engine/movement/unit_selection.h"
#include "movement_fixture.h"
#include "state/scenario.h"

namespace {

class MoveTest : public MovementTest {
protected:
    MoveTest() {
        RecordHooks();
        GameTime = 1;
    }
    // The order of a player's click: the move target, then the move.
    void Order(std::uint16_t unit, int x, int y) {
        Obj(unit).X2 = static_cast<std::uint8_t>(x);
        Obj(unit).Y2 = static_cast<std::uint8_t>(y);
        MoveObject(unit);
    }
    // A second unit that keeps the player phase from ending.
    void Another() { Place(Player(9), kDestroyer, 25, 25); }
};

TEST_F(MoveTest, CruiserSternFollowsItsBow) {
    Another();
    const std::uint16_t cruiser = Place(Player(1), kCruiser, 10, 5, 0);
    MarkedObject = cruiser;
    ShowReach(cruiser, true);
    Order(cruiser, 13, 5);
    EXPECT_EQ(Obj(cruiser).X, 13);
    EXPECT_EQ(Obj(cruiser).Y, 5);
    EXPECT_EQ(Obj(SternOf(cruiser)).X, 12);
    EXPECT_EQ(Obj(SternOf(cruiser)).Y, 5);
    EXPECT_EQ(Obj(cruiser).heading, 0);
    EXPECT_EQ(Obj(SternOf(cruiser)).heading, 0);
    EXPECT_EQ(Obj(cruiser).acted, 1);
    EXPECT_EQ(Obj(cruiser).X2, 0);
    EXPECT_EQ(MapObjectLayer[10][5], 0);
    EXPECT_EQ(MapObjectLayer[9][5], 0);
    EXPECT_BOARD_OK();
    // Its sound, a pause between steps (two for three steps), the pause after the move, and
    // the range circle that the scan drew, drawn again to take it off.
    EXPECT_EQ(Count("effect 50"), 1);
    EXPECT_EQ(Count("delay 18"), 2);
    EXPECT_EQ(Count("delay 200"), 1);
    EXPECT_EQ(Count("circle 60001"), 2);
    EXPECT_EQ(RangeCircleShown, 0);
    EXPECT_EQ(DecodeCell(14, 5).radarMark, 1);
    // The next unit is selected, and the only dots left are its own.
    EXPECT_EQ(MarkedObject, Player(9));
    ShowReach(Player(9), false);
    for (int x = 1; x <= MapWidth; ++x) {
        for (int y = 1; y <= MapHeight; ++y) ASSERT_EQ(DecodeCell(x, y).dot, 0) << x << "," << y;
    }
}

TEST_F(MoveTest, CornerPiecesExistExactlyWhileAShipIsDiagonal) {
    Another();
    const std::uint16_t cruiser = Place(Player(1), kCruiser, 10, 10, 0);
    struct Leg {
        Cell to;
        int heading;
    } const legs[] = {{{12, 12}, 1}, {{16, 12}, 0}, {{13, 9}, 5}, {{13, 6}, 6}, {{16, 3}, 7}};
    for (const Leg& leg : legs) {
        Obj(cruiser).acted = 0;
        Order(cruiser, leg.to.x, leg.to.y);
        ASSERT_EQ(Obj(cruiser).X, leg.to.x);
        ASSERT_EQ(Obj(cruiser).Y, leg.to.y);
        EXPECT_EQ(Obj(cruiser).heading, leg.heading);
        int pieces = 0;
        for (int x = 1; x <= MapWidth; ++x) {
            for (int y = 1; y <= MapHeight; ++y) pieces += MapOverlayLayer[x][y] != 0;
        }
        EXPECT_EQ(pieces, leg.heading % 2 == 1 ? 2 : 0);
        EXPECT_BOARD_OK();
    }
}

TEST_F(MoveTest, UnitsThatDoNotMove) {
    Another();
    const std::uint16_t gun = Place(Computer(1), kGun, 5, 5);
    const std::uint16_t holder = Place(Computer(2), kDestroyer, 20, 5);
    Obj(holder).aiState = AiHold;
    const std::uint16_t boxed = Place(Player(1), kDestroyer, 10, 20);
    Land(9, 19, 11, 21);
    MapObjectLayer[10][20] = boxed;
    Obj(gun).X2 = 8;
    Obj(gun).Y2 = 8;
    MoveObject(gun);
    Order(holder, 24, 5);
    EXPECT_EQ(Obj(gun).X, 5);
    EXPECT_EQ(Obj(holder).X, 20);
    EXPECT_EQ(Obj(gun).acted, 1);
    EXPECT_EQ(Obj(holder).X2, 0);

    MarkedObject = boxed;
    Order(boxed, 13, 20);
    EXPECT_EQ(Obj(boxed).X, 10);
    EXPECT_EQ(Count("circle 60001"), 2);  // still scans
    EXPECT_EQ(MarkedObject, Player(9));
    EXPECT_BOARD_OK();
}

TEST_F(MoveTest, AGarrisonReachingItsMajorPortInTheFirstThreeTurnsHoldsIt) {
    // Taking ports: a garrison ship that reaches the major port of its zone holds it and sends
    // the rest of its group into the zone, but only in turns 1 to 3, and not a held ship.
    struct Case {
        const char* what;
        int turn, objective, moverState;
        std::uint8_t moverAfter, otherAfter;
    } const cases[] = {
        {"turn 3", 3, ObjectiveTakePorts, AiToPort, AiHold, AiInZone},
        {"turn 4", 4, ObjectiveTakePorts, AiToPort, AiToPort, AiToPort},
        {"holding ports", 3, ObjectiveHoldPorts, AiToPort, AiToPort, AiToPort},
        {"a held ship on the port", 3, ObjectiveTakePorts, AiHold, AiHold, AiToPort},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FreshBoard();
        GameTime = static_cast<std::uint16_t>(c.turn);
        MissionObjectives[1].type = static_cast<std::uint8_t>(c.objective);
        Zone(5, 12, 2, 2);
        Port(10, 4, 2, 1, 5);
        const bool onPort = c.moverState == AiHold;
        const std::uint16_t mover = Place(Computer(1), kDestroyer, 10, onPort ? 4 : 6);
        const std::uint16_t other = Place(Computer(2), kDestroyer, 20, 20);
        GroupTable[1].zone = 5;
        GroupTable[1].ships[1] = mover;
        GroupTable[1].ships[2] = other;
        GroupTable[1].shipCount = 2;
        GroupCount = 1;
        for (std::uint16_t ship : {mover, other}) {
            Obj(ship).group = 1;
            Obj(ship).zone = 5;
            Obj(ship).aiState = AiToPort;
        }
        Obj(mover).aiState = static_cast<std::uint8_t>(c.moverState);
        Order(mover, 10, 4);
        ASSERT_EQ(Obj(mover).Y, 4);
        EXPECT_EQ(Obj(mover).aiState, c.moverAfter);
        EXPECT_EQ(Obj(other).aiState, c.otherAfter);
    }
}

TEST_F(MoveTest, AGroupMembersMoveLeavesTheSelectionToTheGroupOrder) {
    Another();
    const std::uint16_t first = Place(Player(1), kDestroyer, 10, 10);
    const std::uint16_t last = Place(Player(2), kDestroyer, 12, 10);
    GroupMode = 2;  // a member of a group order is moving
    MarkedObject = first;
    Order(first, 10, 12);
    EXPECT_EQ(Obj(first).Y, 12);
    EXPECT_EQ(MarkedObject, first);
    EXPECT_EQ(Count("card 60009"), 0);
    // Nor does the move of the last unit that may act end the phase.
    Obj(Player(9)).acted = 1;
    MarkedObject = last;
    Order(last, 12, 12);
    EXPECT_EQ(MarkedObject, last);
    EXPECT_EQ(GameTime, 1);
    EXPECT_EQ(Count("label END OF PLAYER PHASE navy/yellow shown"), 0);
    // Outside a group order the move selects the next unit.
    GroupMode = 0;
    Obj(Player(9)).acted = 0;
    Obj(first).acted = 0;
    MarkedObject = first;
    Order(first, 10, 10);
    EXPECT_EQ(MarkedObject, Player(9));
}

TEST_F(MoveTest, StandScansAndSelectsTheNextUnitWithoutSteps) {
    Another();
    const std::uint16_t ship = Place(Player(1), kDestroyer, 10, 10);
    MarkedObject = ship;
    ShowReach(ship, true);
    ASSERT_EQ(DecodeCell(11, 11).dot, 1);
    Order(ship, 10, 10);
    EXPECT_EQ(DecodeCell(11, 11).dot, 0);
    EXPECT_EQ(Count("effect 40"), 0);
    EXPECT_EQ(Count("circle 60001"), 2);
    EXPECT_EQ(MarkedObject, Player(9));
}

TEST_F(MoveTest, TransportersAndAuxiliariesMakeNoScan) {
    Another();
    const std::uint16_t transporter = Place(Player(1), kTransport, 10, 10);
    const std::uint16_t tender = Place(Player(2), kTender, 20, 10);
    Order(transporter, 12, 10);
    Order(tender, 22, 10);
    EXPECT_EQ(Obj(transporter).X, 12);
    EXPECT_EQ(Obj(tender).X, 22);
    EXPECT_EQ(Count("circle 60001") + Count("circle 60002"), 0);
    EXPECT_EQ(Count("delay 200"), 2);
    EXPECT_BOARD_OK();
}

TEST_F(MoveTest, ComputerAircraftStaysOnItsAirfield) {
    const std::uint16_t plane = Place(Computer(1), kFighter, 7, 7);
    Obj(plane).X3 = 7;
    Obj(plane).Y3 = 7;
    Obj(plane).seen = 1;
    Obj(plane).X2 = 15;
    Obj(plane).Y2 = 15;
    HoverObject = plane;
    MoveObject(plane);
    EXPECT_EQ(Obj(plane).X, 7);
    EXPECT_EQ(MapObjectLayer[7][7], plane);
    EXPECT_EQ(Obj(plane).seen, 1);
    EXPECT_EQ(HoverObject, 0);
    EXPECT_EQ(delays, (std::vector<int>{200, 900}));
    EXPECT_BOARD_OK();
}

TEST_F(MoveTest, ShipSailsFromUnderALandedAircraft) {
    Another();
    const std::uint16_t ship = Place(Player(1), kDestroyer, 10, 10);
    const std::uint16_t plane = Place(Player(2), kFighter, 11, 11);
    LandOn(plane, ship);
    ASSERT_EQ(CheckBoard(), "");
    Order(ship, 12, 10);
    EXPECT_EQ(Obj(ship).X, 12);
    EXPECT_EQ(MapObjectLayer[10][10], plane);
    EXPECT_EQ(Obj(plane).covered, 0);
    EXPECT_BOARD_OK();

    // The aircraft's move records where it started, for its flight home.
    Order(plane, 14, 14);
    EXPECT_EQ(Obj(plane).X3, 10);
    EXPECT_EQ(Obj(plane).Y3, 10);
    EXPECT_EQ(Obj(plane).X, 14);
    EXPECT_EQ(Count("delay 18"), 1);  // only the ship pauses between steps (two steps)
    EXPECT_BOARD_OK();
}

TEST_F(MoveTest, CornerPiecesBesideAStackGoUnderTheWholeStack) {
    Another();
    const std::uint16_t ship = Place(Player(10), kDestroyer, 10, 10);
    const std::uint16_t plane = Place(Player(2), kFighter, 15, 15);
    LandOn(plane, ship);
    const std::uint16_t cruiser = Place(Player(1), kCruiser, 10, 9, 0);
    // One step south-east: the new joint puts a corner piece on the stacked cell (10, 10).
    Order(cruiser, 11, 10);
    ASSERT_EQ(Obj(cruiser).heading, 1);
    EXPECT_EQ(Obj(plane).covered, ship);
    EXPECT_EQ(DecodeCell(10, 10).cornerCount, 1);
    EXPECT_BOARD_OK();
    // Straight again: the piece goes, the stack stays.
    Obj(cruiser).acted = 0;
    Order(cruiser, 13, 10);
    ASSERT_EQ(Obj(cruiser).heading, 0);
    EXPECT_EQ(Obj(plane).covered, ship);
    EXPECT_EQ(DecodeCell(10, 10).cornerCount, 0);
    EXPECT_BOARD_OK();
}

TEST_F(MoveTest, LastUnitsMoveEndsThePhaseInsideTheCall) {
    const std::uint16_t ship = Place(Player(1), kDestroyer, 10, 10);
    const std::uint16_t plane = Place(Player(2), kFighter, 20, 20);
    Order(plane, 25, 20);
    ASSERT_EQ(DecodeCell(26, 20).radarMark, 1);
    MarkedObject = ship;
    Order(ship, 12, 10);
    // The radar marks are gone, the aircraft's around where it flew to, and it is home.
    for (int x = 1; x <= MapWidth; ++x) {
        for (int y = 1; y <= MapHeight; ++y) ASSERT_EQ(DecodeCell(x, y).radarMark, 0) << x << "," << y;
    }
    EXPECT_EQ(Obj(plane).X, 20);
    EXPECT_EQ(GameTime, 2);
    EXPECT_EQ(Count("message 1"), 1);
    EXPECT_EQ(Obj(ship).acted, 0);
    EXPECT_EQ(MarkedObject, ship);
    EXPECT_BOARD_OK();
}

TEST_F(MoveTest, MissionWonByTheMoveIsFinished) {
    MissionObjectives[1].type = ObjectiveDestroyAll;  // no computer unit is left
    Another();
    const std::uint16_t ship = Place(Player(1), kDestroyer, 10, 10);
    MarkedObject = ship;
    Order(ship, 12, 10);
    EXPECT_EQ(GameOver, 1);
    EXPECT_EQ(Count("close play window"), 1);
    EXPECT_EQ(Count("end screen"), 1);
    EXPECT_EQ(MarkedObject, ship);  // nothing selected after the end
}

TEST_F(MoveTest, LeavingTheMissionDuringAMoveUnwinds) {
    Another();
    const std::uint16_t ship = Place(Player(1), kDestroyer, 10, 10);
    MarkedObject = ship;
    Hooks().playEffect = [](std::uint8_t) { ++MissionSerial; };  // the mission is left meanwhile
    Order(ship, 12, 10);
    EXPECT_EQ(Count("circle 60001"), 1);  // the scan's; nothing after it
    EXPECT_EQ(Count("delay 200"), 0);
    EXPECT_EQ(MarkedObject, ship);
    EXPECT_EQ(Obj(Player(9)).selected, 0);
}

}  // namespace
