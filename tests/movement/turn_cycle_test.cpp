#include <gtest/gtest.h>

#include "engine/movement/move_range.h"
#include "engine/movement/turn_cycle.h"
#include "engine/movement/unit_selection.h"
#include "movement_fixture.h"
#include "state/range_masks.h"
#include "state/scenario.h"

namespace {

class TurnTest : public MovementTest {
protected:
    std::vector<std::string> PhaseCalls() const {
        std::vector<std::string> out;
        for (const std::string& c : calls) {
            if (c.rfind("delay", 0) == 0 || c.rfind("label", 0) == 0 || c.rfind("message", 0) == 0) out.push_back(c);
        }
        return out;
    }
};

TEST_F(TurnTest, LastActionEndsThePhaseAndStartsTheNextTurn) {
    RecordHooks();
    GameTime = 3;
    const std::uint16_t ship = Place(Player(1), kDestroyer, 5, 5);
    const std::uint16_t plane = Place(Player(2), kFighter, 12, 12);
    const std::uint16_t idle = Place(Player(3), kFighter, 2, 2);  // never moved: no base
    for (std::uint16_t u : {ship, plane, idle}) Obj(u).acted = 1;
    Obj(ship).shots = 0;
    Obj(ship).attackKinds = 123;
    Obj(ship).artilleryHit = 4;
    // The aircraft flew from (5, 5), where the destroyer has moved in since.
    Obj(plane).X3 = 5;
    Obj(plane).Y3 = 5;
    MarkedObject = ship;

    SelectNextUnit();

    const std::vector<std::string> expected = {
        "delay 500",
        "label END OF PLAYER PHASE navy/yellow shown", "delay 10", "delay 1000",
        "label CLEARING RADAR RANGES navy/aqua shown", "delay 10", "delay 700",
        "label CLEARING RADAR RANGES navy/aqua hidden", "delay 10",
        "label START OF ENEMY PHASE red/yellow shown", "delay 10", "delay 1000",
        "label ENEMY PHASE red/black shown", "delay 10",
        "delay 300",  // the computer's turn
        "delay 400",
        "label END OF ENEMY PHASE red/yellow shown", "delay 10", "delay 900",
        "label END OF ENEMY PHASE red/yellow hidden", "delay 10",
        "message 1",
    };
    EXPECT_EQ(PhaseCalls(), expected);
    EXPECT_EQ(clock_.Now(), 1000u + 500 + 1000 + 700 + 1000 + 300 + 400 + 900 + 7 * 10);

    EXPECT_EQ(Obj(ship).shots, UnitType(kDestroyer).shots);
    EXPECT_EQ(Obj(ship).attackKinds, 0);
    EXPECT_EQ(Obj(ship).artilleryHit, 0);
    // Home on its base, over the destroyer that now stands there.
    EXPECT_EQ(Obj(plane).X, 5);
    EXPECT_EQ(Obj(plane).Y, 5);
    EXPECT_EQ(MapObjectLayer[5][5], plane);
    EXPECT_EQ(Obj(plane).covered, ship);
    EXPECT_EQ(MapObjectLayer[12][12], 0);
    EXPECT_EQ(Obj(idle).X, 2);
    EXPECT_BOARD_OK();

    // The next turn: counted, everyone free, the first unit selected with its dots.
    EXPECT_EQ(GameTime, 4);
    EXPECT_EQ(MarkedObject, ship);
    EXPECT_EQ(UnitActive, 1);
    for (std::uint16_t u : {ship, plane, idle}) EXPECT_EQ(Obj(u).acted, 0);
    EXPECT_EQ(DecodeCell(6, 6).dot, 1);
}

TEST_F(TurnTest, DeveloperBuildTakesOnlyTheShortPauses) {
    RecordHooks();
    GFINALE = 0;
    Place(Player(1), kDestroyer, 5, 5);
    Obj(Player(1)).acted = 1;
    EndPlayerPhase();
    std::vector<int> longer;
    for (int d : delays) {
        if (d != 10) longer.push_back(d);
    }
    EXPECT_EQ(longer, (std::vector<int>{500, 800, 300, 400}));  // 300: the computer's turn
}

TEST_F(TurnTest, MissionEndingAtTheEndOfTheTurnStartsNoNewTurn) {
    RecordHooks();
    MissionObjectives[1].type = ObjectiveDestroyAll;
    MissionObjectives[1].threshold3 = 3;  // the last turn
    GameTime = 3;
    Place(Player(1), kDestroyer, 5, 5);
    Obj(Player(1)).acted = 1;
    EndPlayerPhase();
    EXPECT_EQ(GameOver, 1);
    EXPECT_EQ(GameTime, 3);
    EXPECT_EQ(Count("end screen"), 1);
    EXPECT_EQ(Count("message 1"), 0);
    EXPECT_EQ(Obj(Player(1)).acted, 1);
}

TEST_F(TurnTest, StartPlayerTurn) {
    RecordHooks();
    // Over: nothing happens.
    GameOver = 1;
    StartPlayerTurn();
    EXPECT_EQ(GameTime, 0);
    EXPECT_TRUE(calls.empty());
    GameOver = 0;

    // No living unit: counted and announced, nothing selected.
    StartPlayerTurn();
    EXPECT_EQ(GameTime, 1);
    EXPECT_EQ(MarkedObject, 0);
    EXPECT_EQ(PhaseCalls(), std::vector<std::string>{"message 1"});

    // An aircraft still waiting to be placed is not the one selected.
    CreateUnitObject(Player(1), kFighter, 0);
    PlayerSlotCount = 1;
    Place(Player(2), kDestroyer, 28, 28);
    StartPlayerTurn();
    EXPECT_EQ(MarkedObject, Player(2));
    EXPECT_EQ(ViewX, 16);  // centred, as far as the map allows
    EXPECT_EQ(Obj(Player(2)).selected, 1);
    EXPECT_EQ(DecodeCell(27, 27).dot, 1);
}

TEST_F(TurnTest, MissionPlayStartsHeadless) {
    RecordHooks();
    bool hq = false;
    Hooks().setHqButton = [&](bool on) { hq = on; };
    Place(Player(1), kDestroyer, 5, 5);
    GroupList[0] = 3;
    MarkedObject = Player(1);
    GroupMode = 2;
    ComputerMoving = 1;
    RangeMasks[5][0][0] = 0;
    StartMissionPlay();
    EXPECT_EQ(GroupList[0], 0);
    EXPECT_EQ(ComputerMoving, 0);
    EXPECT_EQ(GameMode, 1);
    EXPECT_EQ(GroupMode, 0);
    EXPECT_TRUE(hq);
    EXPECT_EQ(RangeMasks[5][0][0], 1);
    EXPECT_EQ(GameTime, 1);
    EXPECT_EQ(MarkedObject, Player(1));
    EXPECT_EQ(UnitActive, 1);
}

TEST_F(TurnTest, DiagonalHullsComeBackAfterALoad) {
    // A destroyer stands beside the player's cruiser's joint, its covered value counting the piece.
    Place(Player(2), kDestroyer, 11, 10);
    Place(Player(1), kCruiser, 10, 10, 3);
    Place(Computer(1), kCruiser, 20, 20, 7);
    Place(Computer(2), kCruiser, 5, 20, 0);
    ASSERT_EQ(Obj(Player(2)).covered, 1);
    const MapLayer overlay = MapOverlayLayer;
    const MapLayer values = MapObjectLayer;
    const ObjectTableType objects = ObjectTable;
    // A saved game keeps no corner pieces, but the covered values as they were, and so the
    // value of a last-seen marker's cell: here (10, 9) beside the joint, its count included.
    for (auto& column : MapOverlayLayer) column.Fill(0);
    MapObjectLayer[19][20] = 0;
    MapObjectLayer[20][21] = 0;
    RestoreDiagonalHulls();
    EXPECT_EQ(MapOverlayLayer, overlay);
    EXPECT_EQ(MapObjectLayer, values);
    EXPECT_EQ(ObjectTable, objects);
    EXPECT_BOARD_OK();
}

}  // namespace
