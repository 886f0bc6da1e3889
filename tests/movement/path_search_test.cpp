#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/movement/move_range.h"
#include "engine/movement/path_search.h"
#include "movement_fixture.h"
#include "state/range_masks.h"

namespace {

class PathTest : public MovementTest {
protected:
    // A unit of range 3 at (10, 10) ordered to (tx, ty): where this turn's leg ends.
    Cell LegToward(int tx, int ty, std::uint16_t unit = 0) {
        if (unit == 0) {
            unit = Player(1);
            if (Obj(unit).alive == 0) Place(unit, kSubmarine, 10, 10);
        }
        Obj(unit).X2 = static_cast<std::uint8_t>(tx);
        Obj(unit).Y2 = static_cast<std::uint8_t>(ty);
        PlanMoveLeg(unit);
        return {Obj(unit).X2, Obj(unit).Y2};
    }
};

TEST_F(PathTest, LegTowardAFarTarget) {
    struct Case {
        Cell target, leg;
    } const cases[] = {
        {{20, 14}, {13, 12}},  // horizontal: the box edge, halfway down
        {{11, 20}, {10, 13}},  // vertical
        {{14, 14}, {13, 12}},  // a tie counts as horizontal
        {{30, 30}, {13, 13}},  // halfway is clamped into the box
        {{12, 11}, {12, 11}},  // inside the box: the target itself
        {{4, 10}, {7, 10}},    // to the left
        {{7, 25}, {9, 13}},    // halfway toward zero: -3 / 2 is -1
        {{25, 7}, {13, 9}},    // likewise on the other axis
        {{9, 20}, {10, 13}},   // -1 / 2 is 0
    };
    for (const Case& c : cases) EXPECT_EQ(LegToward(c.target.x, c.target.y), c.leg) << c.target.x << "," << c.target.y;
}

TEST_F(PathTest, LegNearTheMapEdgeAndAroundBlockedCells) {
    const std::uint16_t corner = Place(Player(2), kSubmarine, 2, 2);
    EXPECT_EQ(LegToward(20, 1, corner), (Cell{5, 2}));
    // A target on land inside the box: the first reachable cell of the growing squares.
    Land(12, 11, 12, 11);
    EXPECT_EQ(LegToward(12, 11), (Cell{11, 10}));
    // A target on an occupied cell likewise; (7, 7) behind it would take four steps.
    Place(Player(3), kSubmarine, 8, 8);
    EXPECT_EQ(LegToward(8, 8), (Cell{7, 8}));
    // Boxed in: no leg.
    Land(19, 19, 21, 21);
    MapObjectLayer[20][20] = 0;
    const std::uint16_t stuck = Place(Player(4), kSubmarine, 20, 20);
    EXPECT_EQ(LegToward(25, 25, stuck), (Cell{0, 0}));
}

TEST_F(PathTest, ComputerShipsKeepASeaCellBetweenThem) {
    // A pocket of nine sea cells: the other ship in its middle is next to every one of them.
    Land(5, 5, 15, 15);
    for (int x = 9; x <= 11; ++x) {
        for (int y = 9; y <= 11; ++y) MapObjectLayer[x][y] = 0;
    }
    Place(Computer(2), kSubmarine, 10, 10);
    const std::uint16_t ship = Place(Computer(1), kDestroyer, 9, 9);
    EXPECT_EQ(LegToward(11, 11, ship), (Cell{0, 0}));
    EXPECT_FALSE(IsCellClearOfOwnShips(ship, 11, 11));
    EXPECT_TRUE(IsCellClearOfOwnShips(ship, 12, 12));

    Obj(ship).aiState = AiToPort;  // bound for a port
    EXPECT_EQ(LegToward(11, 11, ship), (Cell{11, 11}));
    Obj(ship).aiState = AiInZone;
    Obj(ship).type = kCorvette;  // the two escort types may stop close
    EXPECT_TRUE(IsCellClearOfOwnShips(ship, 11, 11));
    Obj(ship).type = 30;
    EXPECT_TRUE(IsCellClearOfOwnShips(ship, 11, 11));

    // A ship's own stern does not count, and the player's units never.
    const std::uint16_t cruiser = Place(Computer(3), kCruiser, 20, 20);
    EXPECT_TRUE(IsCellClearOfOwnShips(cruiser, 20, 21));
    EXPECT_TRUE(IsCellClearOfOwnShips(Place(Player(1), kDestroyer, 3, 3), 10, 11));
}

TEST_F(PathTest, ShortestPathsComeInExpansionOrder) {
    const std::uint16_t unit = Place(Player(1), kDestroyer, 10, 10);
    FloodReach(unit, ReachPlanning);
    Path path;
    FindPath(10, 10, 12, 12, 4, path);
    EXPECT_EQ(PathLength(path), 2);
    EXPECT_EQ(path[0], (PathStep{10, 10, 1}));
    EXPECT_EQ(path[1], (PathStep{11, 11, 1}));
    EXPECT_EQ(path[2], (PathStep{12, 12, 1}));
    FindPath(10, 10, 12, 11, 4, path);
    EXPECT_EQ(PathLength(path), 2);
    EXPECT_EQ(path[1], (PathStep{11, 11, 1}));
    EXPECT_EQ(path[2], (PathStep{12, 11, 0}));
    // Too far for the levels, or the start itself: no path.
    FindPath(10, 10, 14, 10, 3, path);
    EXPECT_EQ(PathLength(path), 0);
    FindPath(10, 10, 10, 10, 4, path);
    EXPECT_EQ(PathLength(path), 0);
    EXPECT_EQ(path[0], PathStep{});
    EXPECT_THROW(FindPath(10, 10, 12, 12, 11, path), IndexError);
}

TEST_F(PathTest, AmongShortestPathsTheFirstStepsInTheOrderWin) {
    // Within a level the steps are tried north, south, west, east, then north-west, north-east,
    // south-west, south-east. Each case leaves two shortest paths that differ only in that
    // order; the cells around (10, 10) are in reach but the ones listed, and a listed corner of
    // a cell refuses the diagonal step that enters by it (1 top left ... 4 bottom left).
    struct Refusal {
        CellStep cell;
        int corner;
    };
    struct Case {
        CellStep target;
        std::vector<CellStep> outOfReach;
        std::vector<Refusal> refusals;
        std::vector<int> headings;
    } const cases[] = {
        {{0, 2}, {{0, 1}}, {}, {3, 1}},                             // south-west before south-east
        {{2, 0}, {{1, 0}}, {}, {7, 1}},                             // north-east before south-east
        {{0, -2}, {{0, -1}}, {}, {5, 7}},                           // north-west before north-east
        {{-2, 0}, {{-1, 0}}, {}, {5, 3}},                           // north-west before south-west
        {{1, 1}, {}, {{{1, 1}, 1}}, {2, 0}},                        // south before east
        {{-1, 1}, {}, {{{-1, 1}, 2}}, {2, 4}},                      // south before west
        {{-1, -1}, {}, {{{-1, -1}, 3}}, {6, 4}},                    // north before west
        {{1, -1}, {}, {{{1, -1}, 4}}, {6, 0}},                      // north before east
        {{-2, 0}, {{-1, 0}}, {{{-1, -1}, 3}, {{-1, 1}, 2}}, {6, 4, 3}},  // north before south
        {{0, -2}, {{0, -1}}, {{{-1, -1}, 3}, {{1, -1}, 4}}, {4, 6, 7}},  // west before east
        {{1, 1}, {{1, 0}, {0, 1}}, {{{1, 1}, 1}}, {7, 1, 3}},       // north-east before south-west
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.target.dx) + "," + std::to_string(c.target.dy));
        for (int dx = -10; dx <= 10; ++dx)
            for (int dy = -10; dy <= 10; ++dy) ReachGrid[dx][dy] = std::abs(dx) <= 3 && std::abs(dy) <= 3 ? 1 : 0;
        ReachGrid[0][0] = 0;
        for (CellStep o : c.outOfReach) ReachGrid[o.dx][o.dy] = 0;
        for (auto& column : MapOverlayLayer) column.Fill(0);
        for (const Refusal& r : c.refusals)
            MapOverlayLayer[10 + r.cell.dx][10 + r.cell.dy] = static_cast<std::uint16_t>((10 + r.corner) * 100);
        Path path;
        FindPath(10, 10, 10 + c.target.dx, 10 + c.target.dy, 3, path);
        ASSERT_EQ(PathLength(path), static_cast<int>(c.headings.size()));
        for (std::size_t s = 1; s <= c.headings.size(); ++s) EXPECT_EQ(path[s].heading, c.headings[s - 1]) << s;
    }
}

TEST_F(PathTest, DiagonalStepPastAHiddenShipsJointIsRefused) {
    // A hidden computer cruiser heading south-east, bow (11, 11), stern (10, 10). A unit at
    // (11, 9) of range 2 may reach (10, 11) only around the pieces, not by (11, 10) south-west.
    Place(Computer(1), kCruiser, 11, 11, 1);
    ASSERT_EQ(Obj(Computer(1)).seen, 0);
    const std::uint16_t unit = Place(Player(1), kDestroyer, 11, 9);
    Obj(unit).moveRange = 2;
    FloodReach(unit, ReachPlanning);
    ASSERT_EQ(ReachGrid[-1][2], 0);  // (10, 11) is not within two steps
    Obj(unit).moveRange = 3;
    FloodReach(unit, ReachPlanning);
    ASSERT_EQ(ReachGrid[-1][2], 1);
    Path path;
    FindPath(11, 9, 10, 11, 3, path);
    ASSERT_EQ(PathLength(path), 3);
    for (int s = 1; s <= 3; ++s) {
        const PathStep& from = path[static_cast<std::size_t>(s - 1)];
        const PathStep& to = path[static_cast<std::size_t>(s)];
        EXPECT_FALSE(from.x == 11 && from.y == 10 && to.x == 10 && to.y == 11) << "crossed the joint";
    }
}

TEST_F(PathTest, FastestUnitInAClutteredStraitWalksAdjacentReachableSteps) {
    // A strait of islands; the fastest aircraft would fly over them, so a range 7 ship is used.
    for (int x = 4; x <= 26; x += 3) Land(x, 1, x, 12 + (x % 2) * 3);
    for (int x = 5; x <= 26; x += 3) Land(x, 17 - (x % 2) * 3, x, 30);
    const std::uint16_t unit = Place(Player(1), kDestroyer, 2, 14);
    Obj(unit).moveRange = 7;
    Obj(unit).X2 = 28;
    Obj(unit).Y2 = 10;
    PlanMoveLeg(unit);
    ASSERT_NE(Obj(unit).X2, 0);
    Path path;
    FindPath(2, 14, Obj(unit).X2, Obj(unit).Y2, 7, path);
    const int n = PathLength(path);
    ASSERT_GE(n, 1);
    ASSERT_LE(n, 7);
    EXPECT_EQ(path[static_cast<std::size_t>(n)].x, Obj(unit).X2);
    EXPECT_EQ(path[static_cast<std::size_t>(n)].y, Obj(unit).Y2);
    for (int s = 1; s <= n; ++s) {
        const PathStep& a = path[static_cast<std::size_t>(s - 1)];
        const PathStep& b = path[static_cast<std::size_t>(s)];
        const CellStep step = HeadingStep(b.heading);
        EXPECT_EQ(b.x - a.x, step.dx);
        EXPECT_EQ(b.y - a.y, step.dy);
        EXPECT_EQ(ReachGrid[b.x - 2][b.y - 14], 1);
    }
    for (int s = n + 1; s <= 10; ++s) EXPECT_EQ(path[static_cast<std::size_t>(s)], PathStep{});
}

}  // namespace
