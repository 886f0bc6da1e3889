#include <vector>

#include "engine/combat/last_seen.h"
#include "state/map_layers.h"
#include "state/placement.h"
#include "tests/combat/combat_fixture.h"

class LastSeenTest : public CombatTest {
protected:
    ObjectRecord& Enemy(std::uint16_t number, int type, int x, int y, int heading = 0) {
        ComputerSlotCount = static_cast<std::uint8_t>(std::max<int>(ComputerSlotCount, number - ComputerObjectBase));
        return Place(number, type, x, y, heading, 1);
    }
    // A move of one cell as the enemy phase makes it.
    static void StepAway(std::uint16_t number, int fx, int fy, int tx, int ty) {
        LeaveCell(number, fx, fy);
        PutObjectOnMap(number, tx, ty, 0, ObjectTable[number].heading);
    }
};

TEST_F(LastSeenTest, ASeenShipLeavesAMarkerOfItsClassAndTheSeaComesBack) {
    MapObjectLayer[6][6] = 1250;  // region tile 12, mark 0 with a dot
    Enemy(60201, 43, 6, 6);
    HideEnemyShips();
    const ObjectRecord& de = ObjectTable[60201];
    EXPECT_EQ(de.seen, 0);
    EXPECT_EQ(de.covered, 5350);
    EXPECT_EQ(MarkerCount(), 1);
    EXPECT_EQ(LastSeenMarkers[1], (LastSeenMarker{6, 6, 12}));
    EXPECT_TRUE(Logged({"cell 5350 6 6", "copy 6 6", "mini 6 6 0 0"}));

    // The ship moves away in the enemy phase: its covered value, the marker, goes into the map,
    // and a radar mark comes on it meanwhile.
    StepAway(60201, 6, 6, 9, 9);
    EXPECT_EQ(MapObjectLayer[6][6], 5350);
    MapObjectLayer[6][6] = 5310;
    Forget();
    RestoreLastSeenMarkers();
    EXPECT_EQ(MapObjectLayer[6][6], 1210);
    EXPECT_EQ(MarkerCount(), 0);
    EXPECT_EQ(LastSeenMarkers[1], LastSeenMarker{});
    EXPECT_TRUE(Logged({"cell 1210 6 6", "copy 6 6"}));
}

TEST_F(LastSeenTest, AMarkerUnderAUnitIsRestoredInItsCoveredValue) {
    LastSeenMarkers[0].x = 1;
    LastSeenMarkers[1] = {4, 4, 0};
    MapObjectLayer[4][4] = 5310;
    Place(60002, 43, 4, 4);  // the player's destroyer now stands on the marker
    RestoreLastSeenMarkers();
    EXPECT_EQ(MapObjectLayer[4][4], 60002);
    EXPECT_EQ(ObjectTable[60002].covered, 10);
    EXPECT_TRUE(Logged({"object 60002", "copy 4 4"}));
}

TEST_F(LastSeenTest, AMarkerUnderAStackIsRestoredUnderTheWholeStack) {
    LastSeenMarkers[0].x = 1;
    LastSeenMarkers[1] = {4, 4, 12};
    MapObjectLayer[4][4] = 5310;
    Place(60002, 43, 4, 4);   // a destroyer on the marker
    Place(60010, 80, 4, 4);   // and an aircraft landed on it
    RestoreLastSeenMarkers();
    EXPECT_EQ(MapObjectLayer[4][4], 60010);
    EXPECT_EQ(ObjectTable[60010].covered, 60002);
    EXPECT_EQ(ObjectTable[60002].covered, 1210);
    EXPECT_TRUE(Logged({"object 60010", "copy 4 4"}));
}

TEST_F(LastSeenTest, ShipsOnPortsAndTypesWithoutAPictureGetNoMarker) {
    MapObjectLayer[3][3] = 4000;  // the computer's port
    Enemy(60201, 43, 3, 3);
    Enemy(60202, 2, 5, 5);
    Enemy(60203, 93, 7, 7);
    HideEnemyShips();
    EXPECT_EQ(MarkerCount(), 0);
    EXPECT_EQ(ObjectTable[60201].covered, 4000);
    EXPECT_EQ(ObjectTable[60202].covered, 0);
    EXPECT_EQ(ObjectTable[60203].covered, 0);
    for (std::uint16_t n : {60201, 60202, 60203}) EXPECT_EQ(ObjectTable[n].seen, 0) << n;
}

TEST_F(LastSeenTest, EveryTypeWithAPictureHasItsOwnMarker) {
    const int expected[][2] = {
        {3, 45},  {6, 46},  {10, 47}, {13, 48}, {16, 49}, {18, 71}, {20, 50}, {23, 69}, {26, 70}, {30, 51},
        {40, 52}, {43, 53}, {46, 54}, {48, 75}, {50, 55}, {51, 67}, {52, 68}, {53, 56}, {54, 74}, {56, 57},
        {58, 73}, {60, 58}, {63, 59}, {66, 60}, {68, 72}, {70, 61}, {71, 64}, {72, 65}, {73, 62}, {74, 76},
        {76, 63}, {78, 66}, {2, -1},  {90, -1}, {93, -1}, {96, -1}, {80, -1}, {103, -1},
    };
    for (const auto& e : expected) EXPECT_EQ(MarkerPieceFor(e[0]), e[1]) << e[0];
}

TEST_F(LastSeenTest, ACruiserLeavesOneMarkerAndItsCornersAreHidden) {
    MapObjectLayer[8][8] = 10;
    MapObjectLayer[7][7] = 20;
    Enemy(60201, 53, 8, 8, 1);  // stern at (7, 7); corners at (7, 8) and (8, 7)
    EXPECT_EQ(DecodeOverlay(7, 8)[1].hidden, 0);
    Forget();
    HideEnemyShips();
    EXPECT_EQ(ObjectTable[60201].covered, 5610);
    EXPECT_EQ(ObjectTable[60301].covered, 20);
    EXPECT_EQ(ObjectTable[60301].seen, 0);
    EXPECT_EQ(MarkerCount(), 1);
    EXPECT_TRUE(Logged({"cell 5610 8 8", "cell 20 7 7", "copy 7 7", "mini 7 7 0 0"}));
    EXPECT_EQ(DecodeOverlay(7, 8)[1].hidden, 1);
    EXPECT_EQ(DecodeOverlay(8, 7)[1].hidden, 1);
    EXPECT_EQ(MapObjectLayer[7][8] % 10, 1);  // still one corner piece there
}

TEST_F(LastSeenTest, AircraftArtilleryAndUnseenShipsStayAsTheyAre) {
    Enemy(60201, 80, 3, 3);
    Enemy(60202, 103, 5, 5);
    Enemy(60203, 43, 7, 7).seen = 0;
    ObjectTable[60204].type = 43;  // destroyed: off the map
    ObjectTable[60204].seen = 1;
    HideEnemyShips();
    EXPECT_EQ(ObjectTable[60201].seen, 1);
    EXPECT_EQ(ObjectTable[60202].seen, 1);
    EXPECT_EQ(ObjectTable[60204].seen, 1);
    EXPECT_EQ(MarkerCount(), 0);
    EXPECT_TRUE(calls.empty());
}

TEST_F(LastSeenTest, WithTwentyNineMarkersFurtherShipsAreHiddenWithoutOne) {
    for (int i = 0; i < 30; ++i) Enemy(static_cast<std::uint16_t>(60201 + i), 43, 1 + i % 10, 1 + 2 * (i / 10));
    HideEnemyShips();
    EXPECT_EQ(MarkerCount(), MaxMarkers);
    EXPECT_EQ(ObjectTable[60229].covered, 5300);
    EXPECT_EQ(ObjectTable[60230].covered, 0);
    EXPECT_EQ(ObjectTable[60230].seen, 0);
}

TEST_F(LastSeenTest, AShipSeenAgainGetsItsOldMarkerRestoredBeforeANewOne) {
    Enemy(60201, 43, 6, 6);
    HideEnemyShips();
    // Next turn it is seen again on the same cell, then the phase ends again.
    ObjectTable[60201].seen = 1;
    HideEnemyShips();
    EXPECT_EQ(ObjectTable[60201].covered, 5300);
    EXPECT_EQ(MarkerCount(), 1);
    EXPECT_EQ(LastSeenMarkers[1], (LastSeenMarker{6, 6, 0}));
    // It moves away unseen; the next phase end takes the marker out of the map.
    StepAway(60201, 6, 6, 9, 9);
    HideEnemyShips();
    EXPECT_EQ(MapObjectLayer[6][6], 0);
    EXPECT_EQ(MarkerCount(), 0);
}
