#include <gtest/gtest.h>

#include "engine/movement/move_range.h"
#include "movement_fixture.h"
#include "state/range_masks.h"

namespace {

class ReachTest : public MovementTest {
protected:
    int ReachedCount() const {
        int n = 0;
        for (int dx = -10; dx <= 10; ++dx) {
            for (int dy = -10; dy <= 10; ++dy) n += ReachGrid[dx][dy];
        }
        return n;
    }
    int DotCount() const {
        int n = 0;
        for (int x = 1; x <= MapWidth; ++x) {
            for (int y = 1; y <= MapHeight; ++y) n += DecodeCell(x, y).dot;
        }
        return n;
    }
    bool Reached(int dx, int dy) const { return ReachGrid[dx][dy] == 1; }
};

TEST_F(ReachTest, OpenSeaFillsTheSquareOfTheRangeButNotTheStart) {
    RecordHooks();
    const std::uint16_t ship = Place(Player(1), kDestroyer, 15, 15);  // range 4
    FloodReach(ship, ReachPlanning);
    EXPECT_EQ(ReachedCount(), 80);
    EXPECT_FALSE(Reached(0, 0));
    EXPECT_TRUE(Reached(4, -4));
    EXPECT_FALSE(Reached(5, 0));
    EXPECT_EQ(DotCount(), 0);  // planning draws nothing
    EXPECT_TRUE(drawnCells.empty());

    ShowReach(ship, true);
    EXPECT_EQ(DotCount(), 80);
    EXPECT_EQ(drawnCells.size(), 80u);
    EXPECT_EQ(MapObjectLayer[19][11], DotValue);
    EXPECT_EQ(ReachedCount(), 0);  // a display flood clears the grid too
    ShowReach(ship, false);
    EXPECT_EQ(DotCount(), 0);
    EXPECT_EQ(MapObjectLayer[19][11], 0);
    EXPECT_BOARD_OK();
}

TEST_F(ReachTest, ShowingAndHidingRestoresEveryValue) {
    // Radar marks, a region tile, a grid mark, a coast, corner pieces of a hidden and of a
    // drawn diagonal ship, a hidden computer unit and one of the slots every unit passes.
    MapObjectLayer[12][12] = 11;    // radar mark 1, a corner count of 1 is set below
    MapObjectLayer[13][12] = 1220;  // region tile, sonar mark
    MapObjectLayer[14][10] = 4100;  // grid mark
    Land(16, 8, 17, 12);
    MapObjectLayer[12][12] = 10;
    Place(Computer(1), kCruiser, 10, 14, 7);
    Place(Player(2), kCruiser, 14, 15, 1);
    Place(Computer(2), kSubmarine, 12, 9);
    Place(Player(91), kDestroyer, 9, 11);
    const std::uint16_t ship = Place(Player(1), kDestroyer, 12, 11);
    const MapLayer map = MapObjectLayer;
    const ObjectTableType objects = ObjectTable;
    ShowReach(ship, true);
    EXPECT_EQ(Obj(Computer(2)).covered, DotValue);
    EXPECT_EQ(DecodeCell(13, 12).dot, 1);
    ShowReach(ship, false);
    EXPECT_EQ(MapObjectLayer, map);
    EXPECT_EQ(ObjectTable, objects);
    EXPECT_BOARD_OK();
}

TEST_F(ReachTest, LandStopsShipsButNotAircraft) {
    Land(17, 1, 17, 30);
    MapObjectLayer[17][15] = 0;  // a gap in the coast
    const std::uint16_t ship = Place(Player(1), kDestroyer, 15, 15);
    FloodReach(ship, ReachPlanning);
    EXPECT_TRUE(Reached(1, -4));   // this side of the coast
    EXPECT_FALSE(Reached(2, -1));  // land
    EXPECT_TRUE(Reached(2, 0));    // the gap
    EXPECT_TRUE(Reached(4, 0));    // through the gap in four steps
    EXPECT_TRUE(Reached(4, -2));
    EXPECT_FALSE(Reached(4, -3));  // would take five

    Land(1, 1, 12, 12);
    const std::uint16_t plane = Place(Player(2), kFighter, 5, 5);  // range 5, over land
    FloodReach(plane, ReachPlanning);
    EXPECT_EQ(ReachedCount(), 10 * 10 - 1);  // clipped by the map's top left corner
    ShowReach(plane, true);
    EXPECT_EQ(DecodeCell(1, 1).dot, 1);
    EXPECT_EQ(DecodeCell(1, 1).land, 1);
    ShowReach(plane, false);
    EXPECT_EQ(MapObjectLayer[1][1], kLand);
}

TEST_F(ReachTest, UnseenEnemyPassesOnlyInDisplayMode) {
    // A coast with one gap, the gap held by a computer submarine.
    Land(17, 1, 17, 30);
    MapObjectLayer[17][15] = 0;
    const std::uint16_t sub = Place(Computer(1), kSubmarine, 17, 15);
    const std::uint16_t ship = Place(Player(1), kDestroyer, 15, 15);
    ASSERT_EQ(Obj(sub).seen, 0);

    FloodReach(ship, ReachPlanning);
    EXPECT_FALSE(Reached(2, 0));
    EXPECT_FALSE(Reached(3, 0));

    ShowReach(ship, true);
    EXPECT_EQ(DecodeCell(19, 15).dot, 1);  // beyond the hidden submarine
    EXPECT_EQ(Obj(sub).covered, DotValue);  // its dot lives in its covered value
    EXPECT_EQ(MapObjectLayer[17][15], sub);
    ShowReach(ship, false);
    EXPECT_EQ(Obj(sub).covered, 0);
    EXPECT_EQ(DotCount(), 0);

    Obj(sub).seen = 1;  // a seen one blocks the dots as well
    ShowReach(ship, true);
    EXPECT_EQ(DecodeCell(19, 15).dot, 0);
    EXPECT_EQ(Obj(sub).covered, 0);
    ShowReach(ship, false);
    EXPECT_BOARD_OK();
}

TEST_F(ReachTest, NoDiagonalStepAcrossTheJointOfADiagonalShip) {
    // A cruiser heading south-east, bow (11, 11), stern (10, 10): its corner pieces lie in
    // (10, 11) and (11, 10). A unit of range 1 at (10, 11) may not step north-east across it.
    struct Case {
        std::uint16_t cruiser;
        bool drawn;  // pieces of a player's or a seen ship
    } const cases[] = {{Player(2), true}, {Computer(1), false}};
    for (const Case& c : cases) {
        FreshBoard();
        Place(c.cruiser, kCruiser, 11, 11, 1);
        const std::uint16_t boat = Place(Player(1), kDestroyer, 10, 11);
        Obj(boat).moveRange = 1;
        FloodReach(boat, ReachPlanning);
        EXPECT_FALSE(Reached(1, -1));  // hidden or not, planning refuses
        EXPECT_TRUE(Reached(-1, -1));
        EXPECT_TRUE(Reached(1, 1));
        ShowReach(boat, true);
        EXPECT_EQ(DecodeCell(11, 10).dot, c.drawn ? 0 : 1);
        EXPECT_EQ(DecodeCell(9, 10).dot, 1);
        ShowReach(boat, false);
        EXPECT_EQ(DotCount(), 0);
        EXPECT_BOARD_OK();
    }
}

TEST_F(ReachTest, NothingToReach) {
    const std::uint16_t gun = Place(Computer(1), kGun, 5, 5);
    const std::uint16_t ship = Place(Player(1), kDestroyer, 20, 20);
    FloodReach(ship, ReachPlanning);
    ASSERT_GT(ReachedCount(), 0);
    FloodReach(gun, ReachPlanning);
    EXPECT_EQ(ReachedCount(), 0);

    // Boxed in by land and its own units.
    Land(19, 19, 21, 19);
    Land(19, 21, 21, 21);
    Place(Player(2), kDestroyer, 19, 20);
    Place(Player(3), kDestroyer, 21, 20);
    FloodReach(ship, ReachPlanning);
    EXPECT_EQ(ReachedCount(), 0);
    ShowReach(ship, true);
    EXPECT_EQ(DotCount(), 0);
}

TEST_F(ReachTest, RangeBeyondTheGridIsAnError) {
    const std::uint16_t ship = Place(Player(1), kDestroyer, 15, 15);
    Obj(ship).moveRange = 0x80 | 3;  // only the low 7 bits count
    FloodReach(ship, ReachPlanning);
    EXPECT_EQ(ReachedCount(), 48);
    Obj(ship).moveRange = 11;
    EXPECT_THROW(FloodReach(ship, ReachPlanning), IndexError);
}

}  // namespace
