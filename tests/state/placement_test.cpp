/*
 * Checks how units get onto the map: CreateUnitObject filling a record and finding it a cell in
 * its nation's area, PutObjectOnMap, the guns put beside the computer's ports, and the random cell
 * pick those tests lead up to. State is global, so a test sets areas, land and ports first, calls
 * one placement function, then reads ObjectTable and MapObjectLayer back. Player units are
 * numbered from 60001 and computer units from 60201; a two-cell ship's stern is its bow's number
 * plus 100. An X of 0 means the unit is not on the map.
 */
#include "tests/state/state_fixture.h"

#include <cstdlib>
#include <set>

#include "state/map_file.h"
#include "state/map_layers.h"
#include "state/objects.h"
#include "state/placement.h"
#include "state/random.h"
#include "tests/support/test_board.h"

class PlacementTest : public StateTest {
protected:
    PlacementTest() {
        PlayerNation = 1;
        ComputerNation = 2;
    }
    // The base fixture empties ZoneTable, so a test has just the areas it sets here. The edge is 0
    // for west, 2 for north, 4 for east and 6 for south, and a deployed ship's heading takes the
    // same number.
    static void Area(int zone, int nation, int edge, int x0, int y0) { Zone(zone, edge, x0, y0).nation = nation; }
};

TEST_F(PlacementTest, ComputerDestroyerFromItsType) {
    Area(2, 2, 4, 80, 40);
    ComputerSpending = 10;
    CreateUnitObject(60201, 43, 3);
    const ObjectRecord& o = ObjectTable[60201];
    // The price is added to what was already spent: 10 + 50.
    EXPECT_EQ(ComputerSpending, 60);
    EXPECT_EQ(o.armour, 5);
    EXPECT_EQ(o.shots, 2);
    EXPECT_EQ(o.moveRange, 3);
    EXPECT_EQ(o.seen, 0);
    EXPECT_EQ(o.alive, 1);
    EXPECT_EQ(o.group, 3);
    EXPECT_EQ(o.iconRow, 4);
    EXPECT_EQ(o.X, 84);  // edge 4 starts at x0 + 4
    EXPECT_EQ(o.Y, 40);
    EXPECT_EQ(o.heading, 4);
    EXPECT_EQ(MapObjectLayer[84][40], 60201);
    EXPECT_TRUE(o.name.Empty());  // no game type: no name
}

TEST_F(PlacementTest, TwoCellShipsAtTheWestAndEastEdges) {
    Area(1, 1, 0, 2, 10);
    MapObjectLayer[3][10] = 4100;  // a grid mark is sea
    CreateUnitObject(60005, 73, 0);
    // The bow lies further into the map than the stern: column 3 against 2 here. On the east edge
    // below, the first column is 2 + 4 = 6 and the stern is behind it at 7.
    EXPECT_EQ(ObjectTable[60005].X, 3);
    EXPECT_EQ(ObjectTable[60005].Y, 10);
    EXPECT_EQ(ObjectTable[60105].X, 2);
    EXPECT_EQ(ObjectTable[60105].Y, 10);
    EXPECT_EQ(ObjectTable[60005].heading, 0);
    EXPECT_EQ(ObjectTable[60105].heading, 0);
    EXPECT_EQ(ObjectTable[60105].iconRow, 19);
    EXPECT_EQ(ObjectTable[60105].type, 73);
    EXPECT_EQ(ObjectTable[60005].covered, 4100);
    EXPECT_EQ(MapObjectLayer[2][10], 60105);
    // The stern is a record with a place and a type but is not alive, so counting living units
    // counts the ship once.
    EXPECT_EQ(ObjectTable[60105].alive, 0);

    Area(1, 1, 4, 2, 10);
    CreateUnitObject(60006, 73, 0);
    EXPECT_EQ(ObjectTable[60006].X, 6);
    EXPECT_EQ(ObjectTable[60106].X, 7);
    EXPECT_EQ(ObjectTable[60006].heading, 4);
}

TEST_F(PlacementTest, OneCellShipTakesTheNeighbourOfALandCell) {
    Area(1, 1, 0, 10, 20);
    MapObjectLayer[10][20] = 55600;  // coast
    CreateUnitObject(60001, 20, 0);
    EXPECT_EQ(ObjectTable[60001].X, 11);
    EXPECT_EQ(ObjectTable[60001].Y, 20);
    CreateUnitObject(60002, 20, 0);  // (10,21) is free
    EXPECT_EQ(ObjectTable[60002].X, 10);
    EXPECT_EQ(ObjectTable[60002].Y, 21);
}

TEST_F(PlacementTest, AircraftAreNotDeployed) {
    Area(1, 1, 0, 2, 10);
    CreateUnitObject(60003, 80, 0);
    EXPECT_EQ(ObjectTable[60003].X, 0);
    // The area is there and free, yet the aircraft stays at X 0 while alive.
    EXPECT_EQ(ObjectTable[60003].alive, 1);
}

TEST_F(PlacementTest, SearchFallsBackToTheAllyAndThenInwardAndEnds) {
    MapWidth = 30;
    MapHeight = 30;
    Area(1, 1, 0, 1, 1);   // the player's area
    Area(3, 3, 0, 1, 10);  // the ally's
    Land(1, 1, 6, 6);
    Land(1, 10, 10, 15);
    CreateUnitObject(60001, 40, 0);
    // Moved by 8 the area begins at column 9; columns 9 and 10 are land in row 10, so 11 is the
    // first sea.
    EXPECT_EQ(ObjectTable[60001].X, 11);  // the ally's area moved by 8
    EXPECT_EQ(ObjectTable[60001].Y, 10);
    Land(1, 1, 30, 30);
    // With the whole map land the search must stop and report failure, leaving X at 0.
    EXPECT_FALSE(FindDeploySpot(60002));
    EXPECT_EQ(ObjectTable[60002].X, 0);
    ZoneTable.Fill({});
    EXPECT_FALSE(FindDeploySpot(60002));  // no area at all
}

TEST_F(PlacementTest, NorthAndSouthEdgesStayInsideTheMap) {
    MapWidth = 20;
    MapHeight = 20;
    Area(1, 1, 2, 5, 1);
    CreateUnitObject(60001, 63, 0);  // north edge: bow south of the stern
    EXPECT_EQ(ObjectTable[60001].X, 5);
    EXPECT_EQ(ObjectTable[60001].Y, 2);
    EXPECT_EQ(ObjectTable[60101].Y, 1);
    EXPECT_EQ(ObjectTable[60001].heading, 2);
    Area(2, 2, 6, 5, 15);
    CreateUnitObject(60201, 63, 0);  // south edge: first row y0 + 4, bow north of the stern
    EXPECT_EQ(ObjectTable[60201].X, 5);
    EXPECT_EQ(ObjectTable[60201].Y, 19);
    // Row 20 is the last on this map, so the stern just fits.
    EXPECT_EQ(ObjectTable[60301].Y, 20);
    EXPECT_EQ(ObjectTable[60201].heading, 6);
    // An area whose corner lies off the map uses only the cells on it.
    Area(2, 2, 0, 0, 0);
    CreateUnitObject(60202, 23, 0);
    // Map cells count from 1, so row 0 and column 0 of this area are passed over.
    EXPECT_EQ(ObjectTable[60202].X, 1);
    EXPECT_EQ(ObjectTable[60202].Y, 1);
}

TEST_F(PlacementTest, PutObjectOnMapHidesAndShowsTheSelectedUnitsReach) {
    std::vector<std::pair<std::uint16_t, bool>> calls;
    GameHooks h;
    h.showReach = [&](std::uint16_t o, bool show) { calls.emplace_back(o, show); };
    InstallHooks(h);
    PutObjectOnMap(60010, 4, 4, 0, 2);
    EXPECT_TRUE(calls.empty());
    MarkedObject = 60001;
    ObjectTable[60010].X2 = 9;
    PutObjectOnMap(60210, 5, 5, 0, 3);
    // The reach redrawn is that of the marked unit 60001, not of the placed 60210, and it is
    // hidden before it is shown again.
    EXPECT_EQ(calls, (std::vector<std::pair<std::uint16_t, bool>>{{60001, false}, {60001, true}}));
    EXPECT_EQ(ObjectTable[60210].seen, 0);
    EXPECT_EQ(ObjectTable[60010].seen, 1);
    EXPECT_EQ(ObjectTable[60210].heading, 3);
}

class ArtilleryTest : public PlacementTest {
protected:
    ArtilleryTest() {
        Land(1, 1, 40, 40);
        Port(10, 10, 2, 2);
        Port(30, 30, 1, 2);
        Port(20, 5, 2, 2);
    }
};

TEST_F(ArtilleryTest, NoPercentOrNoPortsPlaceNothing) {
    PlacePortArtillery(0, 3);
    EXPECT_EQ(ComputerSlotCount, 0);
    // Entry 0 is no port; its x holds the number of ports, so this empties the list.
    PortList[0].x = 0;
    PlacePortArtillery(250, 3);
    EXPECT_EQ(ComputerSlotCount, 0);
}

TEST_F(ArtilleryTest, TwoGunsEachAndAThirdByTheDraw) {
    // Each of the computer's two ports gets a third gun in 51 of 101 set-ups, whatever the
    // other's draw, though the clock stands still within a set-up.
    clock_.SetStep(0);
    int extra[2] = {0, 0}, oneExtra = 0;
    const int setups = 800;
    for (int setup = 0; setup < setups; ++setup) {
        for (int n = 60201; n <= 60400; ++n) {
            // Gives the land back under the last set-up's guns before their records are wiped;
            // otherwise the cells would fill up over 800 set-ups.
            if (ObjectTable[n].X) MapObjectLayer[ObjectTable[n].X][ObjectTable[n].Y] = kLand;
            ObjectTable[n] = {};
        }
        clock_.Advance(1000 + setup % 7);
        // Four slots count as used, so the first gun must be 60205.
        ComputerSlotCount = 4;
        PlacePortArtillery(250, 1);
        int guns[2] = {0, 0}, last = 0;
        for (int n = 60205; n <= 60200 + ComputerSlotCount; ++n) {
            const ObjectRecord& gun = ObjectTable[n];
            // Guns stand within 3 cells of their port: columns 7 to 13 for the port at 10, 17 to
            // 23 for the one at 20, so 15 parts them.
            const int at = gun.X < 15 ? 0 : 1;  // ports 1 and 3, in that order
            const PortRecord& port = PortList[at == 0 ? 1 : 3];
            ++guns[at];
            EXPECT_GE(at, last);
            last = at;
            EXPECT_EQ(gun.type, 100);
            EXPECT_EQ(gun.alive, 1);
            EXPECT_EQ(gun.moveRange, 0);
            EXPECT_EQ(gun.armour, 3);
            EXPECT_EQ(gun.covered, kLand);
            EXPECT_LE(std::abs(gun.X - port.x), 3);
            EXPECT_LE(std::abs(gun.Y - port.y), 3);
        }
        for (int at : {0, 1}) {
            ASSERT_TRUE(guns[at] == 2 || guns[at] == 3) << guns[at];
            extra[at] += guns[at] == 3;
        }
        // Counts set-ups where just one port got a third gun. Draws shared by both ports would
        // leave this at 0 while the two separate rates still looked right.
        oneExtra += (guns[0] == 3) != (guns[1] == 3);
    }
    const double p = 51.0 / 101;
    // Over 800 set-ups the standard deviation is about 0.018, so 0.05 allows nearly three of them.
    EXPECT_NEAR(extra[0] / double(setups), p, 0.05);
    EXPECT_NEAR(extra[1] / double(setups), p, 0.05);
    EXPECT_NEAR(oneExtra / double(setups), 2 * p * (1 - p), 0.05);
}

TEST_F(ArtilleryTest, GunsStayWithinTheComputersSlotsAndKinds) {
    ComputerSlotCount = 99;
    PlacePortArtillery(300, 9);
    // Two ports at 300 percent ask for six guns, but one slot is left. Number 60301 would be the
    // stern of 60201.
    EXPECT_EQ(ComputerSlotCount, 100);
    EXPECT_EQ(ObjectTable[60300].alive, 1);
    EXPECT_EQ(ObjectTable[60301].alive, 0);
    ComputerSlotCount = 0;
    std::set<int> kinds;
    for (int round = 0; round < 8; ++round) {
        ComputerSlotCount = 0;
        PlacePortArtillery(900, 7);
        // 900 percent is nine guns at each of two ports, hence 18 numbers.
        for (int n = 60201; n <= 60218; ++n) kinds.insert(ObjectTable[n].type);
    }
    EXPECT_TRUE(kinds.count(106));  // the third kind is drawn, no fourth
    for (int k : kinds) EXPECT_TRUE(k == 100 || k == 103 || k == 106) << k;
}

TEST_F(PlacementTest, PickCellNearFindsLandOrNothing) {
    MapObjectLayer[11][10] = 55500;
    EXPECT_EQ(PickCellNear(10, 10, 3), (MapCell{11, 10}));
    MapObjectLayer[11][10] = 60001;  // an object is not a candidate
    ObjectTable[60001].covered = 55500;
    EXPECT_EQ(PickCellNear(10, 10, 3), MapCell{});
    MapObjectLayer[14][10] = kLand;  // distance 4
    EXPECT_EQ(PickCellNear(10, 10, 3), MapCell{});
    MapObjectLayer[2][1] = kLand;
    EXPECT_EQ(PickCellNear(1, 1, 5), (MapCell{2, 1}));  // corners of the map are skipped
    MapObjectLayer[1][1] = 1200;  // a region tile on sea is not land
    EXPECT_EQ(PickCellNear(1, 1, 1), (MapCell{2, 1}));
}

TEST_F(PlacementTest, PickCellNearListsNearerCellsOnceForEverySquare) {
    // Radius 2 walks the square of 1 and then that of 2, column by column: the list is
    // (11,10), (10,12), (11,10), and the draw picks from it as the generator stands.
    MapObjectLayer[11][10] = kLand;
    MapObjectLayer[10][12] = 55500;
    // The nearer cell is listed by both squares, so it has two chances in three.
    const MapCell expected[3] = {{11, 10}, {10, 12}, {11, 10}};
    for (std::uint32_t i = 0; i < 3; ++i) {
        std::uint32_t seed = 0;
        for (;; ++seed) {
            RandSeed = seed;
            if (Random(3) == i) break;
        }
        // The probe above used up a draw, so the seed is set again. This relies on PickCellNear
        // making Random(3) its first draw.
        RandSeed = seed;
        EXPECT_EQ(PickCellNear(10, 10, 2), expected[i]) << i;
    }
}
