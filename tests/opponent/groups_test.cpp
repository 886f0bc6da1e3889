/*
 * Checks how computer units are gathered into groups, spread over rails, given a sector of a zone
 * and sent there. Units and zones are written straight into the global tables, which SetUp clears
 * before each test. FormComputerGroups has to run before the other calls, because it builds the
 * ship lists from the units' group numbers. It also sets each group's zone, so tests that need
 * another zone or sector write it after forming. AssignRails, AssignSector and SendGroupToSector
 * then work from those lists, and the tests read the results back from the units, groups and
 * zones.
 */
#include "engine/opponent/groups.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/opponent/zones.h"
#include "platform/clock.h"
#include "state/game_state.h"
#include "state/map_file.h"
#include "state/objects.h"

namespace {

class GroupsTest : public ::testing::Test {
protected:
    // Zone 2 is the one zone of the computer's nation, so forming puts groups there unless a test
    // changes the nations.
    void SetUp() override {
        ClearGameState();
        for (auto& zone : ZoneTable) zone = ZoneRecord{};
        GFINALE = 1;
        ComputerNation = 2;
        ZoneTable[1].nation = 1;
        ZoneTable[2].nation = 2;
    }
    // Computer units of the given types in group g, from the next free slot.
    static void AddUnits(int g, std::vector<int> types) {
        for (int type : types) {
            // Slots count from 1: the first unit gets ComputerObjectBase + 1, which is object
            // 60201. Slot 0 stays unused.
            const int n = ++ComputerSlotCount;
            ObjectRecord& o = ObjectTable[ComputerObjectBase + n];
            o.type = static_cast<std::uint8_t>(type);
            o.alive = 1;
            o.group = static_cast<std::uint8_t>(g);
        }
        // The count is the highest group number in use and does not drop when a lower group is
        // filled later.
        GroupCount = std::max<std::uint8_t>(GroupCount, static_cast<std::uint8_t>(g));
    }
    static ObjectRecord& Unit(int slot) { return ObjectTable[ComputerObjectBase + slot]; }
    // A zone z with sectors of the given capacities, all free.
    static void SectorZone(int z, std::vector<int> capacities) {
        ZoneTable[z].size = 24;
        ZoneTable[z].sectorCount = static_cast<std::uint8_t>(capacities.size());
        for (std::size_t k = 0; k < capacities.size(); ++k) {
            // Sectors count from 1, so capacities[0] belongs to sector 1.
            ZoneSector& s = ZoneTable[z].sectors[static_cast<int>(k) + 1];
            s.letter = 'H';
            s.capacity = static_cast<std::uint8_t>(capacities[k]);
            // The three rails run level from x 10 to x 30 at y 11, 12 and 13. Each sector gets the
            // same coordinates, so a test that must tell sectors apart has to move a rail end.
            for (int r = 1; r <= 3; ++r) {
                s.rails[r].x0 = 10;
                s.rails[r].y0 = 10 + r;
                s.rails[r].x1 = 30;
                s.rails[r].y1 = 10 + r;
            }
        }
    }
};

TEST_F(GroupsTest, RailsByShipOrderAndWeight) {
    struct Case {
        std::vector<int> types;
        std::vector<int> rails;
    };
    const Case cases[] = {
        {{43}, {1}},
        {{43, 43}, {1, 2}},
        {{43, 53}, {1, 3}},
        {{53, 53}, {1, 3}},
        {{43, 43, 43}, {1, 2, 3}},
        {{63, 43, 20}, {1, 2, 3}},
        {{43, 90, 90}, {1, 2, 3}},       // weight 1: no rule, fresh ships take their order
        {{43, 43, 43, 43}, {1, 2, 3, 1}},  // four ships: the fourth wraps to rail 1
        {{53, 20, 20, 26}, {1, 2, 3, 1}},
    };
    for (const Case& c : cases) {
        // The slot counter would otherwise run on from the previous case, and Unit(1) would still
        // be a ship of the first one.
        SetUp();
        AddUnits(1, c.types);
        FormComputerGroups();
        AssignRails(1);
        for (std::size_t i = 0; i < c.rails.size(); ++i)
            EXPECT_EQ(Unit(static_cast<int>(i) + 1).rail, c.rails[i])
                << "ship " << i + 1 << " of " << c.types.size() << ", first type " << c.types[0];
    }
}

TEST_F(GroupsTest, ShipWithoutRuleKeepsARealRail) {
    AddUnits(1, {43, 43, 43, 43});
    // Four fresh ships of this type would get rails 1, 2, 3, 1. Rails 3 and 2 differ from what
    // ships 2 and 4 would take by order, so keeping them shows that a rail already set wins.
    Unit(2).rail = 3;
    Unit(4).rail = 2;
    FormComputerGroups();
    AssignRails(1);
    EXPECT_EQ(Unit(2).rail, 3);
    EXPECT_EQ(Unit(4).rail, 2);
}

TEST_F(GroupsTest, FormingStartsGroupsInTheComputersDeploymentZone) {
    ZoneTable[4].nation = 2;  // the last zone of the nation counts
    AddUnits(1, {43, 53});
    AddUnits(2, {20, 20, 20, 20, 23});  // a fifth unit has no slot
    const int gun = ++ComputerSlotCount;
    Unit(gun).type = 103;
    Unit(gun).group = 1;
    FormComputerGroups();
    EXPECT_EQ(GroupTable[1].shipCount, 2);
    EXPECT_EQ(GroupTable[1].ships[1], 60201);
    EXPECT_EQ(GroupTable[1].ships[2], 60202);
    EXPECT_EQ(GroupTable[1].zone, 4);
    EXPECT_EQ(GroupTable[1].previousZone, 4);
    EXPECT_EQ(GroupTable[2].shipCount, 4);
    // Group 1 has slots 1 and 2 and group 2 has slots 3 to 7, so its fourth ship is 60206 and
    // 60207 is left out.
    EXPECT_EQ(GroupTable[2].ships[4], 60206);
    // Forming again after a load builds the same lists, not longer ones.
    FormComputerGroups();
    EXPECT_EQ(GroupTable[1].shipCount, 2);
    EXPECT_EQ(GroupTable[2].ships[4], 60206);
}

TEST_F(GroupsTest, NoDeploymentZoneMeansNoSectorAndTheGroupHolds) {
    // With no zone left for nation 2, forming finds no starting zone and the group's zone stays 0.
    ZoneTable[2].nation = 1;
    AddUnits(1, {43, 43});
    FormComputerGroups();
    EXPECT_EQ(GroupTable[1].zone, 0);
    AssignSector(1);
    EXPECT_EQ(Unit(1).aiState, AiHold);
    EXPECT_EQ(Unit(2).aiState, AiHold);
    EXPECT_EQ(GroupTable[1].sector, 0);
}

TEST_F(GroupsTest, ZoneZeroTakesTheZoneOfTheFirstUnit) {
    AddUnits(1, {43});
    FormComputerGroups();
    // Undoes the zone set by forming, so the sector search must fall back on the unit's zone 6.
    // Sector 1 there holds nobody, which leaves sector 2. The fallback is not written back: the
    // group's zone is still 0 afterwards.
    GroupTable[1].zone = 0;
    Unit(1).zone = 6;
    SectorZone(6, {0, 1});
    AssignSector(1);
    EXPECT_EQ(GroupTable[1].sector, 2);
    EXPECT_EQ(GroupTable[1].zone, 0);
    EXPECT_EQ(ZoneTable[6].sectors[2].group, 1);
    // It is sent to the rails of that sector.
    Unit(1).X = 12;
    Unit(1).Y = 11;
    // The end moves from 30 to 25 in sector 2 alone, so an X3 of 25 proves that the target comes
    // from the assigned sector. The ship at x 12 is 2 from one end and 13 from this one, and the
    // farther end is chosen.
    ZoneTable[6].sectors[2].rails[1].x1 = 25;
    SendGroupToSector(1);
    EXPECT_EQ(Unit(1).aiState, AiToRail);
    EXPECT_EQ(Unit(1).X3, 25);
    EXPECT_EQ(Unit(1).Y3, 11);
}

TEST_F(GroupsTest, SectorMustBeFreeAndHoldTheGroup) {
    platform::ScriptedClock frozen(5000, 0);
    platform::ScopedClock scoped(frozen);
    AddUnits(1, {43, 43});
    AddUnits(2, {43});
    FormComputerGroups();
    SectorZone(6, {1, 3, 1, 2, 0, 1});
    // Sector 2 would hold three ships but is taken. Sectors 1, 3 and 6 hold one and sector 5 none,
    // so two ships fit only in sector 4.
    ZoneTable[6].sectors[2].group = 7;
    GroupTable[1].zone = 6;
    AssignSector(1);
    EXPECT_EQ(GroupTable[1].sector, 4);  // the only free sector for two
    EXPECT_EQ(ZoneTable[6].sectors[4].group, 1);
    // A single ship takes a sector of capacity 1.
    GroupTable[2].zone = 6;
    AssignSector(2);
    const int s = GroupTable[2].sector;
    // Three sectors fit equally well, so the test accepts whichever is picked.
    EXPECT_TRUE(s == 1 || s == 3 || s == 6) << s;
}

TEST_F(GroupsTest, FullZoneHoldsTheGroupAndKeepsItsSector) {
    AddUnits(1, {43, 43, 43});
    FormComputerGroups();
    SectorZone(6, {3, 2});
    // The sector big enough for three ships is taken and the free one holds two, so nothing fits.
    ZoneTable[6].sectors[1].group = 5;
    GroupTable[1].zone = 6;
    GroupTable[1].sector = 2;
    AssignSector(1);
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(Unit(i).aiState, AiHold);
    EXPECT_EQ(GroupTable[1].sector, 2);
}

TEST_F(GroupsTest, NewSectorFreesTheOldNumberInTheNewZone) {
    AddUnits(1, {43});
    FormComputerGroups();
    SectorZone(6, {1, 1});
    SectorZone(7, {1, 1, 0});
    ZoneTable[6].sectors[2].group = 1;  // held in the old zone
    ZoneTable[7].sectors[2].group = 3;  // another group's, under the same number
    GroupTable[1].zone = 7;
    GroupTable[1].sector = 2;
    // Before choosing, the group's old sector number is cleared in the zone it is in now, not in
    // the zone it left. That frees sector 2 of zone 7, so sectors 1 and 2 are both possible
    // results.
    AssignSector(1);
    EXPECT_EQ(ZoneTable[6].sectors[2].group, 1);
    const int s = GroupTable[1].sector;
    ASSERT_TRUE(s == 1 || s == 2) << s;
    EXPECT_EQ(ZoneTable[7].sectors[s].group, 1);
    // 3 - s is the other of the two sectors. It must be free whichever was chosen.
    EXPECT_EQ(ZoneTable[7].sectors[3 - s].group, 0);
}

TEST_F(GroupsTest, SendingAimsAtTheFartherRailEnd) {
    AddUnits(1, {43, 43, 43});
    FormComputerGroups();
    SectorZone(6, {3});
    GroupTable[1].zone = 6;
    GroupTable[1].sector = 1;
    for (int i = 1; i <= 3; ++i) Unit(i).rail = static_cast<std::uint8_t>(i);
    Unit(1).X = 12;  // nearer end 0
    Unit(1).Y = 11;
    Unit(2).X = 20;  // halfway: end 0
    Unit(2).Y = 12;
    Unit(3).X = 29;
    Unit(3).Y = 13;
    // A holding ship still gets its target point, but its state must stay AiHold so that it does
    // not leave.
    Unit(3).aiState = AiHold;
    Unit(1).legCount = 4;
    SendGroupToSector(1);
    EXPECT_EQ(Unit(1).X3, 30);
    EXPECT_EQ(Unit(1).Y3, 11);
    EXPECT_EQ(Unit(1).aiState, AiToRail);
    EXPECT_EQ(Unit(1).legCount, 0);
    EXPECT_EQ(Unit(1).sector, 1);
    EXPECT_EQ(Unit(2).X3, 10);
    EXPECT_EQ(Unit(3).X3, 10);
    EXPECT_EQ(Unit(3).aiState, AiHold);
}

TEST_F(GroupsTest, NeighbourZoneNeedsSpareSectorsAndAFit) {
    AddUnits(1, {43, 43});
    AddUnits(2, {43});
    FormComputerGroups();
    GroupTable[1].zone = 5;
    ZoneTable[5].links[2] = 6;
    SectorZone(6, {1, 1, 2});
    // The search takes the object number of a unit, here the first ship of group 1, and starts
    // from that group's zone.
    const std::uint16_t first = 60201;
    EXPECT_TRUE(FindNeighbourZoneWithRoom(first));
    ZoneTable[6].sectors[3].group = 9;  // no sector holds two any more
    EXPECT_FALSE(FindNeighbourZoneWithRoom(first));
    ZoneTable[6].sectors[3].group = 0;
    GroupTable[2].zone = 6;  // one group there: three sectors are still more than 1 + 1
    EXPECT_TRUE(FindNeighbourZoneWithRoom(first));
    // Moves the asking group into zone 6 and links the zone to itself, so that both groups count
    // there. Three sectors are not more than 2 + 1, and this fails although sector 3 is free again
    // and fits.
    GroupTable[1].zone = 6;
    ZoneTable[6].links[1] = 6;  // two groups there: three sectors are too few
    EXPECT_FALSE(FindNeighbourZoneWithRoom(first));
}

TEST_F(GroupsTest, NoSectorOrRailSendsNobody) {
    AddUnits(1, {43, 43});
    FormComputerGroups();
    SectorZone(6, {3});
    GroupTable[1].zone = 6;
    for (int i = 1; i <= 2; ++i) {
        Unit(i).aiState = AiInZone;
        Unit(i).rail = static_cast<std::uint8_t>(i);
        Unit(i).legCount = 3;
    }
    for (int sector : {0, 2}) {  // none, and one beyond the zone's count
        GroupTable[1].sector = static_cast<std::uint8_t>(sector);
        SendGroupToSector(1);
        EXPECT_EQ(Unit(1).aiState, AiInZone) << "sector " << sector;
        EXPECT_EQ(Unit(1).legCount, 3) << "sector " << sector;
    }
    GroupTable[1].sector = 1;
    // The rail is checked ship by ship: the one without a rail is passed over and the other still
    // leaves.
    Unit(2).rail = 0;
    SendGroupToSector(1);
    EXPECT_EQ(Unit(1).aiState, AiToRail);
    EXPECT_EQ(Unit(2).aiState, AiInZone);
    EXPECT_EQ(Unit(2).sector, 0);
}

}  // namespace
