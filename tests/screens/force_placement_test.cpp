#include "screens/force_placement.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "engine/movement/board_check.h"
#include "engine/opponent/groups.h"
#include "screens/setup_notes.h"
#include "state/random.h"
#include "tests/screens/setup_fixture.h"

namespace {

using PlacementTest = SetupTest;

// Slots count from 1. A two-cell ship keeps its stern in a record of its own, 100 above the bow:
// C(7) is 60207 and its stern 60307.
ObjectRecord& P(int slot) { return ObjectTable[PlayerObjectBase + slot]; }
ObjectRecord& C(int slot) { return ObjectTable[ComputerObjectBase + slot]; }

TEST_F(PlacementTest, FixedUnitsTakeDistinctUnitsAndStepAsideFromOccupiedCells) {
    Player({43, 43, 53, 20});
    const int oldX = P(1).X, oldY = P(1).Y;
    MissionRecord.placements[0] = {43, 10, 10};
    MissionRecord.placements[1] = {43, 10, 10};  // (10, 10) is taken by then: one column right
    MissionRecord.placements[2] = {53, 20, 20};
    MissionRecord.placements[3] = {63, 25, 25};  // no unit of that type
    MissionRecord.placementFacing = 2;
    // The first two entries ask for the same type and cell, so they show both rules at once: slot
    // 1 is used up by the first entry, and slot 2 has to step from column 10 to 11.
    PlaceFixedUnits();
    EXPECT_EQ(P(1).X, 10);
    EXPECT_EQ(P(2).X, 11);
    EXPECT_EQ(P(2).Y, 10);
    EXPECT_EQ(P(1).heading, 2);
    EXPECT_EQ(MapObjectLayer[oldX][oldY], 0);  // the edge cell got its sea back
    EXPECT_EQ(P(3).X, 20);
    EXPECT_EQ(ObjectTable[60103].X, 20);
    EXPECT_EQ(ObjectTable[60103].Y, 19);  // facing south: the stern is north of the bow
    EXPECT_EQ(MapObjectLayer[25][25], 0);
    EXPECT_TRUE(CheckEveryUnitStandsLegally().empty());
}

// A placement whose cell, one column right of a taken one, or whose stern's cell holds a unit
// too is skipped: the unit stays where it stood, and no unit is put on another.
TEST_F(PlacementTest, AFixedUnitIsNeverPutOnAnother) {
    Player({43, 43, 43, 63, 63});
    const int oldX = P(3).X, oldY = P(3).Y;
    MissionRecord.placements[0] = {43, 10, 10};
    MissionRecord.placements[1] = {43, 11, 10};
    MissionRecord.placements[2] = {43, 10, 10};  // (10, 10) and (11, 10) are taken
    MissionRecord.placements[3] = {63, 15, 10};
    MissionRecord.placements[4] = {63, 14, 10};  // its stern would stand on the first battleship
    MissionRecord.placementFacing = 4;           // west: the stern east of the bow
    PlaceFixedUnits();
    EXPECT_EQ(P(3).X, oldX);
    EXPECT_EQ(P(3).Y, oldY);
    EXPECT_EQ(P(4).X, 15);
    EXPECT_NE(P(5).X, 14);
    EXPECT_EQ(CheckBoard(), "");
    EXPECT_TRUE(CheckEveryUnitStandsLegally().empty());
}

TEST_F(PlacementTest, NoFixedUnitWhenTheFirstPlacementIsEmpty) {
    Player({43});
    const int oldX = P(1).X;
    // Slot 1 would match this second entry. It still stays put, because an empty entry 0 switches
    // the whole step off.
    MissionRecord.placements[1] = {43, 10, 10};
    PlaceFixedUnits();
    EXPECT_EQ(P(1).X, oldX);
}

TEST_F(PlacementTest, FixedSternsFollowTheFacing) {
    struct Case {
        int facing, sx, sy;
    };
    // Headings go in steps of two per quarter turn: 0 east, 2 south, 4 west, 6 north. The stern
    // lies opposite, so a bow at (20, 20) facing east has it at (19, 20).
    for (Case c : {Case{0, 19, 20}, Case{2, 20, 19}, Case{4, 21, 20}, Case{6, 20, 21}}) {
        // Each case needs an empty table and map, so that the new ship is slot 1 again and its
        // stern 60101.
        ClearGameState();
        MapWidth = MapHeight = 40;
        ClearMapLayers();
        Player({63});
        MissionRecord.placements[0] = {63, 20, 20};
        MissionRecord.placementFacing = static_cast<std::uint8_t>(c.facing);
        PlaceFixedUnits();
        EXPECT_EQ(ObjectTable[60101].X, c.sx) << c.facing;
        EXPECT_EQ(ObjectTable[60101].Y, c.sy) << c.facing;
        EXPECT_EQ(ObjectTable[60101].heading, c.facing);
    }
}

// A facing that is no heading along a row or a column leaves the units where they stood.
TEST_F(PlacementTest, FixedPlacementsWithAnotherFacingAreSkipped) {
    for (int facing : {1, 3, 7, 8, 255}) {
        ClearGameState();
        ClearSetupNotes();
        MapWidth = MapHeight = 40;
        ClearMapLayers();
        Player({63});
        const int oldX = P(1).X, oldY = P(1).Y;
        MissionRecord.placements[0] = {63, 20, 20};
        MissionRecord.placementFacing = static_cast<std::uint8_t>(facing);
        PlaceFixedUnits();
        EXPECT_EQ(P(1).X, oldX) << facing;
        EXPECT_EQ(P(1).Y, oldY) << facing;
        EXPECT_EQ(CheckBoard(), "") << facing;
        ASSERT_EQ(SetupNotes().size(), 1u) << facing;
        EXPECT_NE(SetupNotes()[0].find("face " + std::to_string(facing)), std::string::npos);
    }
}

class ComputerGroupsTest : public SetupTest, public ::testing::WithParamInterface<int> {};

TEST_P(ComputerGroupsTest, SelectedGroupsSpreadEvenlyOverTheSeaZones) {
    // With a step of 0 each reseed would repeat the same draw, yet the groups must be spread just
    // as evenly.
    clock_.SetStep(static_cast<std::uint32_t>(GetParam()));
    for (int i = 0; i < 6; ++i) ComputerGroup({43});
    ComputerGroup({53, 20});  // seven selected groups
    ComputerGroup({83});      // aircraft are never spread
    ComputerGroup({3});       // not selected
    Land(6, 16, 12, 22);  // zone 5's centre (8, 18) is land around
    FormComputerGroups();
    // Between them the two selectors pick groups 1 to 7 and leave out 8 and 9.
    MissionRecord.groupSelector1 = 210;
    MissionRecord.groupSelector2 = 153;
    PlaceComputerGroups();
    std::map<int, int> perZone;
    for (int g = 1; g <= 7; ++g) {
        const GroupRecord& group = GroupTable[g];
        // The zone is used as a table index below, so a wrong one has to end the test here.
        ASSERT_GE(group.zone, 5) << g;
        ASSERT_LE(group.zone, 7) << g;
        EXPECT_EQ(group.previousZone, group.zone);
        ++perZone[group.zone];
        const ZoneRecord& zone = ZoneTable[group.zone];
        for (int i = 1; i <= group.shipCount; ++i) {
            const ObjectRecord& o = ObjectTable[group.ships[i]];
            EXPECT_EQ(o.aiState, AiInZone);
            EXPECT_EQ(o.zone, group.zone);
            EXPECT_EQ(o.heading, 2);
            EXPECT_LT(std::abs(o.X - (zone.x0 + 6)), 5);
            EXPECT_LT(std::abs(o.Y - (zone.y0 + 6)), 5);
        }
    }
    // Seven groups over three zones make 3 + 2 + 2. A zone without groups has no entry in the map
    // but is still caught, since two zones would then share seven and one would exceed 3.
    for (const auto& [z, n] : perZone) {
        EXPECT_GE(n, 2) << "zone " << z;
        EXPECT_LE(n, 3) << "zone " << z;
    }
    // The six single ships take slots 1 to 6, so the 53 of the seventh group is slot 7. Heading 2
    // puts its stern one row north.
    const ObjectRecord& cruiser = C(7);
    EXPECT_EQ(ObjectTable[60307].X, cruiser.X);
    EXPECT_EQ(ObjectTable[60307].Y, cruiser.Y - 1);
    EXPECT_EQ(GroupTable[8].zone, 2);
    EXPECT_EQ(GroupTable[9].zone, 2);
    EXPECT_EQ(CheckEveryUnitStandsLegally(), std::vector<std::uint16_t>{60209});  // the aircraft
}

INSTANTIATE_TEST_SUITE_P(Clocks, ComputerGroupsTest, ::testing::Values(1, 0),
                         [](const auto& info) { return info.param ? "Running" : "Stopped"; });

TEST_F(PlacementTest, ShipCellsKeepTheirSharesOnAStillClock) {
    // With one zone the offsets from the centre (8, 18) are drawn as a side and a distance
    // below 6, so the centre's column and row come up twice as often as any other. West of the
    // centre is land: a draw there is drawn again, on a clock that stands still.
    ZoneCount = 1;
    Land(2, 12, 7, 24);
    ComputerGroup({43});
    FormComputerGroups();
    MissionRecord.groupSelector1 = 43;
    clock_.SetStep(0);
    std::map<int, int> columns, rows;
    const int plays = 1400;
    for (int play = 0; play < plays; ++play) {
        clock_.Advance(1000 + play % 7);
        GroupTable[1].zone = 2;
        PlaceComputerGroups();
        ASSERT_EQ(GroupTable[1].zone, 5);
        ++columns[C(1).X];
        ++rows[C(1).Y];
    }
    EXPECT_EQ(columns.begin()->first, 8);
    EXPECT_EQ(columns.rbegin()->first, 13);
    EXPECT_NEAR(columns[8] / double(plays), 2.0 / 7, 0.03);
    EXPECT_NEAR(rows[18] / double(plays), 2.0 / 12, 0.03);
    EXPECT_TRUE(SetupNotes().empty());
}

TEST_F(PlacementTest, GroupWithoutSeaNearTheCentreStaysOnItsEdge) {
    ZoneCount = 1;
    // Land now covers 8 + 5 and 18 + 5 as well, so no draw can find sea.
    Land(2, 12, 13, 23);
    ComputerGroup({43});
    FormComputerGroups();
    const int oldX = C(1).X;
    MissionRecord.groupSelector1 = 43;
    PlaceComputerGroups();
    EXPECT_EQ(C(1).X, oldX);
    EXPECT_EQ(C(1).aiState, 0);
    EXPECT_TRUE(NotesMention("no free sea cell"));
}

TEST_F(PlacementTest, TakingPortsGarrisonsOnlyMajorPortsInStateTwelve) {
    clock_.SetStep(0);
    MissionObjectives[1].type = ObjectiveTakePorts;
    Land(9, 29, 9, 37);
    const int major = Port(9, 33, 2, 1, 8);
    Zone(9, 6, 20, 30);
    Port(19, 32, 2, 2, 9);
    ComputerGroup({13, 13});         // submarines do not garrison
    ComputerGroup({43, 3});          // nor groups with transporters
    ComputerGroup({43, 43, 53, 20});  // four ships
    FormComputerGroups();
    GarrisonEnemyPorts();
    EXPECT_EQ(PortList[major].zone, 8);
    EXPECT_EQ(GroupTable[3].zone, 8);
    EXPECT_EQ(GroupTable[1].zone, 2);
    EXPECT_EQ(GroupTable[2].zone, 2);
    // Groups 1 and 2 hold slots 1 to 4, so the garrison is slots 5 to 8. It stands east of the
    // port's column 9.
    for (int i = 5; i <= 8; ++i) {
        EXPECT_EQ(C(i).aiState, AiToPort) << i;
        EXPECT_EQ(C(i).zone, 8);
        EXPECT_GE(C(i).X, 10);
        EXPECT_LE(C(i).X, 15);
    }
    EXPECT_EQ(C(5).X, 11);
    EXPECT_EQ(C(5).Y, 31);
    EXPECT_EQ(C(8).Y, 34);  // the fourth ship starts below the second
    EXPECT_TRUE(CheckEveryUnitStandsLegally().empty());
}

TEST_F(PlacementTest, GarrisonFlagGarrisonsEveryComputerPort) {
    MissionObjectives[1].type = ObjectiveDestroyAll;
    MissionRecord.garrisonFlag = 1;
    Zone(9, 6, 20, 30);
    Port(9, 33, 2, 1, 8);
    Port(19, 32, 2, 2, 9);
    Port(30, 35, 2, 2, 0);  // in no zone
    ComputerGroup({43});
    ComputerGroup({46});
    FormComputerGroups();
    GarrisonEnemyPorts();
    // Zones 8 and 9 add up to 17 whichever group took which port.
    EXPECT_EQ(GroupTable[1].zone + GroupTable[2].zone, 17);
    EXPECT_EQ(C(1).aiState, AiInZone);
    // A third port finds no group left.
    Zone(10, 6, 20, 2);
    Port(19, 5, 2, 2, 10);
    // Both groups are bound by the first call, so the port added since gets none and is reported.
    GarrisonEnemyPorts();
    EXPECT_TRUE(NotesMention("port 4"));
}

TEST_F(PlacementTest, FirstAircraftGoToDifferentOwnPorts) {
    clock_.SetStep(0);
    Land(5, 25, 30, 27);
    const int ports[3] = {Port(6, 26, 1, 2), Port(16, 26, 1, 2), Port(26, 26, 1, 2)};
    Port(20, 27, 2, 2);
    Player({80, 43, 83, 86, 81, 88});
    PlaceAirUnits();
    std::set<int> first;
    for (int slot : {1, 3, 4, 5, 6}) {
        const ObjectRecord& a = P(slot);
        ASSERT_NE(a.X, 0) << slot;
        EXPECT_EQ(a.heading, 6);
        // For a placed aircraft the zone field holds the number of its port.
        const PortRecord& p = PortList[a.zone];
        EXPECT_EQ(p.owner, 1);
        EXPECT_LE(std::abs(a.X - p.x), 3);
        EXPECT_LE(std::abs(a.Y - p.y), 3);
        // Slot 2 is a ship, so the first three aircraft are slots 1, 3 and 4, one for each of the
        // three own ports.
        if (slot <= 4) first.insert(a.zone);
    }
    EXPECT_EQ(first, std::set<int>(ports, ports + 3));
    EXPECT_TRUE(CheckEveryUnitStandsLegally().empty());
}

TEST_F(PlacementTest, AircraftOfASideWithoutPortsStayUnplaced) {
    Land(5, 25, 10, 27);
    Port(6, 26, 1, 2);
    ComputerGroup({80});
    PlaceAirUnits();
    EXPECT_EQ(C(1).X, 0);
    EXPECT_TRUE(NotesMention("owns no port"));
}

TEST_F(PlacementTest, SpecialUnitsAreNamed) {
    Player({43, 53, 53});
    ComputerGroup({43, 3, 3});
    MissionRecord.specialTypeA = 53;
    MissionRecord.specialNameA = "Resolute";
    // A type above 100 means the computer's side: 103 names its first unit of type 3, and the
    // record is left holding 3.
    MissionRecord.specialTypeB = 103;
    MissionRecord.specialNameB = "Far Star";
    NameSpecialUnits();
    EXPECT_EQ(P(2).name.Str(), "Resolute");
    EXPECT_NE(P(3).name.Str(), "Resolute");
    EXPECT_EQ(C(2).name.Str(), "Far Star");
    EXPECT_NE(C(3).name.Str(), "Far Star");
    EXPECT_EQ(MissionRecord.specialTypeB, 3);
}

}  // namespace
