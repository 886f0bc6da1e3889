#include "engine/opponent/computer_turn.h"

#include <cmath>
#include <map>
#include <utility>
#include <vector>

#include "engine/movement/board_check.h"
#include "engine/opponent/groups.h"
#include "engine/opponent/zones.h"
#include "platform/clock.h"
#include "tests/opponent/opponent_fixture.h"

namespace {

// Two sea zones of size 12 side by side, a port zone below the second, and the computer's
// deployment area on the east edge, linked to the second zone.
class ComputerTurnTest : public OpponentTest {
protected:
    ComputerTurnTest() {
        Zone(1, 0, 1, 13);
        ZoneTable[1].nation = 1;
        Zone(2, 4, 25, 13, {6});
        ZoneTable[2].nation = 2;
        Zone(5, 12, 2, 2, {6});
        Zone(6, 12, 15, 2, {5, 7});
        Zone(7, 6, 16, 16, {6});
        InitZones();
    }
    static double Distance(const ObjectRecord& o, int x, int y) { return std::hypot(o.X - x, o.Y - y); }
    // A group of ships in a zone with a sector and rails, as the set-up and the first turn
    // leave it.
    static int PatrollingGroup(int g, int zone, std::vector<std::pair<int, int>> cells) {
        for (auto [x, y] : cells) ComputerUnit(43, x, y, g);
        GroupTable[g].zone = GroupTable[g].previousZone = static_cast<std::uint8_t>(zone);
        for (int s = 1; s <= GroupTable[g].shipCount; ++s) Obj(GroupTable[g].ships[s]).zone = static_cast<std::uint8_t>(zone);
        AssignSector(static_cast<std::uint8_t>(g));
        SendGroupToSector(static_cast<std::uint8_t>(g));
        return g;
    }
};

TEST_F(ComputerTurnTest, PatrolRailTurnsAtEitherEnd) {
    const std::uint16_t u = ComputerUnit(43, 7, 11, 1);
    GroupTable[1].zone = 5;
    ZoneSector& sector = ZoneTable[5].sectors[1];
    sector.letter = 'H';
    sector.rails[1] = {10, 5, 10, 20, 10, 3};
    Obj(u).sector = 1;
    Obj(u).rail = 1;
    const struct {
        int x, y;
        int goalX, goalY, legs;
    } cases[] = {{7, 11, 20, 10, 1}, {18, 9, 5, 10, 1}, {12, 10, 99, 99, 0}, {3, 14, 99, 99, 0}};
    for (const auto& c : cases) {
        Obj(u).X = static_cast<std::uint8_t>(c.x);
        Obj(u).Y = static_cast<std::uint8_t>(c.y);
        Obj(u).X3 = Obj(u).Y3 = 99;
        Obj(u).legCount = 0;
        PatrolRail(u);
        EXPECT_EQ(Obj(u).X3, c.goalX) << c.x << "," << c.y;
        EXPECT_EQ(Obj(u).Y3, c.goalY) << c.x << "," << c.y;
        EXPECT_EQ(Obj(u).legCount, c.legs) << c.x << "," << c.y;
    }
    // A short rail: both ends hold, the goal ends at end 0 and two legs count.
    sector.rails[1] = {10, 8, 10, 9, 10, 1};
    Obj(u).X = 8;
    Obj(u).Y = 10;
    Obj(u).legCount = 0;
    PatrolRail(u);
    EXPECT_EQ(Obj(u).X3, 8);
    EXPECT_EQ(Obj(u).legCount, 2);
    // A rail out of range does nothing.
    Obj(u).rail = 0;
    Obj(u).legCount = 0;
    PatrolRail(u);
    EXPECT_EQ(Obj(u).legCount, 0);
}

TEST_F(ComputerTurnTest, RailReachedWithinALineOrTwoCellsOfADiagonal) {
    const std::uint16_t u = ComputerUnit(43, 10, 10, 1);
    GroupTable[1].zone = 5;
    Obj(u).sector = 1;
    const struct {
        char letter;
        int goalX, goalY;
        bool reached;
    } cases[] = {{'H', 30, 11, true}, {'H', 10, 12, false}, {'V', 11, 30, true}, {'V', 12, 10, false},
                 {'K', 12, 12, true}, {'K', 13, 10, false}};
    for (const auto& c : cases) {
        ZoneTable[5].sectors[1].letter = c.letter;
        Obj(u).aiState = AiToRail;
        Obj(u).X3 = static_cast<std::uint8_t>(c.goalX);
        Obj(u).Y3 = static_cast<std::uint8_t>(c.goalY);
        CheckRailReached(u);
        EXPECT_EQ(Obj(u).aiState, c.reached ? AiPatrolRail : AiToRail) << c.letter << " " << c.goalX << "," << c.goalY;
    }
}

TEST_F(ComputerTurnTest, ZoneCentreReachedInsideThreeCells) {
    const std::uint16_t u = ComputerUnit(43, 10, 10, 1);
    Obj(u).zone = 7;
    Obj(u).aiState = AiToZoneCentre;
    Obj(u).X3 = 14;
    Obj(u).Y3 = 13;
    CheckZoneCentreReached(u);
    EXPECT_EQ(Obj(u).aiState, AiToZoneCentre);
    Obj(u).X3 = 13;
    CheckZoneCentreReached(u);
    EXPECT_EQ(Obj(u).aiState, AiInZone);
    // In a zone whose port is the player's it heads for the port.
    const int p = Port(18, 21, 1, 1, 7);
    ASSERT_EQ(ZoneTable[7].port, p);
    Obj(u).aiState = AiToZoneCentre;
    CheckZoneCentreReached(u);
    EXPECT_EQ(Obj(u).aiState, AiToPort);
    // With one open zone the unit is there wherever it is.
    ZoneTable[6].size = 6;
    Obj(u).aiState = AiToZoneCentre;
    Obj(u).X3 = 29;
    CheckZoneCentreReached(u);
    EXPECT_EQ(Obj(u).aiState, AiInZone);
}

TEST_F(ComputerTurnTest, GroupLeavesTheDeploymentEdgeOnlyForAZoneWithRoom) {
    const std::uint16_t u = ComputerUnit(43, 27, 15, 1);
    GroupTable[1].zone = GroupTable[1].previousZone = 2;
    EXPECT_TRUE(ShouldChangeZone(u));
    MoveGroupToNeighbourZone(u);
    EXPECT_EQ(GroupTable[1].zone, 6);
    EXPECT_EQ(GroupTable[1].previousZone, 2);
    SendGroupToZoneCentre(1);
    EXPECT_EQ(Obj(u).aiState, AiToZoneCentre);
    EXPECT_EQ(Obj(u).zone, 6);
    EXPECT_EQ(Obj(u).X3, 21);
    EXPECT_EQ(Obj(u).Y3, 8);

    // A zone with a port never wishes to leave; a full neighbour has no room.
    GroupTable[1].zone = 7;
    Port(18, 21, 2, 1, 7);
    EXPECT_FALSE(ShouldChangeZone(u));
    GroupTable[1].zone = 2;
    for (int k = 1; k <= ZoneTable[6].sectorCount; ++k) ZoneTable[6].sectors[k].group = 9;
    EXPECT_FALSE(ShouldChangeZone(u));
}

TEST_F(ComputerTurnTest, ZoneChangeDrawsTheFirstSlotsAndStaysWhenTheDrawsFail) {
    const std::uint16_t u = ComputerUnit(43, 27, 15, 1);
    clock_.SetStep(0);
    auto links = [](std::vector<int> l) {
        for (int s = 1; s <= 5; ++s) ZoneTable[2].links[s] = static_cast<std::uint8_t>(s <= int(l.size()) ? l[s - 1] : 0);
    };
    auto change = [u] {
        GroupTable[1].zone = GroupTable[1].previousZone = 2;
        GroupTable[1].turnsInZone = 9;
        MoveGroupToNeighbourZone(u);
    };
    // One zone counts (5), so only slot 1 is drawn, and the port zone there never takes the
    // group: it stays, counted afresh, though zone 5 has room.
    links({7, 0, 5});
    change();
    EXPECT_EQ(GroupTable[1].zone, 2);
    EXPECT_EQ(GroupTable[1].previousZone, 2);
    EXPECT_EQ(GroupTable[1].turnsInZone, 0);
    // Two count: slots 1 and 2 are drawn, and the empty one is a draw that fails.
    links({5, 0, 6});
    change();
    EXPECT_EQ(GroupTable[1].zone, 5);
    EXPECT_EQ(GroupTable[1].previousZone, 2);
    EXPECT_EQ(GroupTable[1].turnsInZone, 0);
    // Zone 5 full: the group stays, though zone 6 in slot 3 has room.
    for (int k = 1; k <= ZoneTable[5].sectorCount; ++k) ZoneTable[5].sectors[k].group = 9;
    change();
    EXPECT_EQ(GroupTable[1].zone, 2);
    // Zone 0: no move.
    GroupTable[1].zone = 0;
    MoveGroupToNeighbourZone(u);
    EXPECT_EQ(GroupTable[1].zone, 0);
}

TEST_F(ComputerTurnTest, ZoneChangeKeepsItsSharesOnAStillClock) {
    // Slot 1 is full and slots 2 and 3 have room: each draw takes one of the three slots, and
    // one that fails is drawn again, so the two zones with room come up alike.
    Zone(8, 12, 2, 16);
    InitZones();
    for (int k = 1; k <= ZoneTable[8].sectorCount; ++k) ZoneTable[8].sectors[k].group = 9;
    ZoneTable[2].links[1] = 8;
    ZoneTable[2].links[2] = 5;
    ZoneTable[2].links[3] = 6;
    const std::uint16_t u = ComputerUnit(43, 27, 15, 1);
    clock_.SetStep(0);  // the clock stands still within each turn's draws
    std::map<int, int> zones;
    const int turns = 1200;
    for (int turn = 0; turn < turns; ++turn) {
        clock_.Advance(1000 + turn % 7);
        GroupTable[1].zone = 2;
        MoveGroupToNeighbourZone(u);
        ++zones[GroupTable[1].zone];
    }
    EXPECT_EQ(zones.size(), 2u);
    EXPECT_NEAR(zones[5] / double(turns), 0.5, 0.04);
    EXPECT_NEAR(zones[6] / double(turns), 0.5, 0.04);
}

TEST_F(ComputerTurnTest, AirPatrolPointsLieAtSeaAlongTheAirfieldsLines) {
    Land(10, 10, 14, 14);
    const std::uint16_t plane = ComputerUnit(80, 12, 12);
    const int mp = Obj(plane).moveRange;
    ASSERT_GT(mp, 2);
    for (int turn = 0; turn < 40; ++turn) {
        clock_.Advance(7);
        PickAirPatrolPoint(plane);
        const int dx = Obj(plane).X3 - 12, dy = Obj(plane).Y3 - 12;
        SCOPED_TRACE(std::to_string(dx) + "," + std::to_string(dy));
        EXPECT_TRUE(dx == 0 || dy == 0 || std::abs(dx) == std::abs(dy));
        const int reach = std::max(std::abs(dx), std::abs(dy));
        EXPECT_TRUE(reach == mp || reach == mp / 2);
        EXPECT_EQ(DecodeCell(Obj(plane).X3, Obj(plane).Y3).land, 0);
        EXPECT_EQ(Obj(plane).X, 12);
    }
}

// The shares of the patrol points, every run of the four draws alike and a run whose point
// is on land or off the map drawn again.
std::map<std::pair<int, int>, double> PatrolShares(int x, int y, int mp) {
    std::map<std::pair<int, int>, double> shares;
    int accepted = 0;
    for (int q = 1; q <= 2; ++q)
        for (int kind = 1; kind <= 3; ++kind)
            for (int sx : {1, -1})
                for (int sy : {1, -1}) {
                    const int dx = kind == 2 ? 0 : sx * mp / q;
                    const int dy = kind == 1 ? 0 : kind == 2 ? sx * mp / q : sy * mp / q;
                    if (!OnMap(x + dx, y + dy) || DecodeCell(x + dx, y + dy).land) continue;
                    shares[{dx, dy}] += 1;
                    ++accepted;
                }
    for (auto& [point, share] : shares) share /= accepted;
    return shares;
}

TEST_F(ComputerTurnTest, AirPatrolPointsKeepTheirSharesOnAStillClock) {
    // An airfield on the coast with land to the north: a third of the draws reach the sea.
    Land(1, 1, 30, 12);
    const std::uint16_t plane = ComputerUnit(80, 15, 12);
    const auto expected = PatrolShares(15, 12, Obj(plane).moveRange);
    ASSERT_EQ(expected.size(), 6u);
    clock_.SetStep(0);  // the clock stands still within each turn's draws
    std::map<std::pair<int, int>, int> seen;
    const int turns = 2400;
    for (int turn = 0; turn < turns; ++turn) {
        clock_.Advance(1000 + turn % 7);
        PickAirPatrolPoint(plane);
        ++seen[{Obj(plane).X3 - 15, Obj(plane).Y3 - 12}];
    }
    for (const auto& [point, share] : expected)
        EXPECT_NEAR(seen[point] / double(turns), share, 0.03) << point.first << "," << point.second;
    EXPECT_EQ(seen.size(), expected.size());
}

TEST_F(ComputerTurnTest, AirPatrolNeverHangs) {
    platform::ScriptedClock stopped(5000, 0);
    platform::ScopedClock scoped(stopped);
    // Land all round but one far point due west.
    Land(1, 1, 30, 30);
    const std::uint16_t plane = ComputerUnit(80, 15, 15);
    const int mp = Obj(plane).moveRange;
    MapObjectLayer[15 - mp][15] = 0;
    PickAirPatrolPoint(plane);
    EXPECT_EQ(Obj(plane).X3, 15 - mp);
    EXPECT_EQ(Obj(plane).Y3, 15);
    // No candidate at sea: it patrols over its own cell.
    MapObjectLayer[15 - mp][15] = kLand;
    PickAirPatrolPoint(plane);
    EXPECT_EQ(Obj(plane).X3, 15);
    EXPECT_EQ(Obj(plane).Y3, 15);
}

TEST_F(ComputerTurnTest, TurnMovesEveryUnitByItsState) {
    GameTime = 3;
    // A group in its zone that has just arrived (state 11): it takes a sector and heads for
    // its rails on this very turn.
    const std::uint16_t arrived = ComputerUnit(43, 8, 8, 1);
    GroupTable[1].zone = 5;
    Obj(arrived).zone = 5;
    Obj(arrived).aiState = AiInZone;
    // A ship holding, a gun, an aircraft, and one on its way to its zone's port.
    const std::uint16_t holder = ComputerUnit(43, 20, 20, 2);
    GroupTable[2].zone = 6;
    Obj(holder).aiState = AiHold;
    Land(1, 29, 30, 30);
    const std::uint16_t gun = ComputerUnit(100, 5, 29);
    const std::uint16_t plane = ComputerUnit(80, 6, 29);
    const int port = Port(18, 21, 2, 1, 7);
    const std::uint16_t bound = ComputerUnit(43, 22, 24, 3);
    GroupTable[3].zone = 7;
    Obj(bound).zone = 7;
    Obj(bound).aiState = AiToPort;
    Obj(holder).shots = 0;
    const int turnsBefore = GroupTable[1].turns;

    ComputerTurn();
    EXPECT_EQ(CheckBoard(), "");
    EXPECT_EQ(report.front(), "--------------------------End of 3. turn");
    EXPECT_EQ(ComputerMoving, 0);

    EXPECT_NE(Obj(arrived).sector, 0);
    EXPECT_EQ(Obj(arrived).aiState == AiToRail || Obj(arrived).aiState == AiPatrolRail, true);
    EXPECT_FALSE(Obj(arrived).X == 8 && Obj(arrived).Y == 8);
    EXPECT_LT(Distance(Obj(arrived), Obj(arrived).X3, Obj(arrived).Y3), std::hypot(8 - Obj(arrived).X3, 8 - Obj(arrived).Y3));

    EXPECT_EQ(Obj(holder).X, 20);
    EXPECT_EQ(Obj(holder).shots, UnitType(43).shots);
    EXPECT_EQ(Obj(gun).X, 5);
    EXPECT_EQ(Obj(plane).X, 6);
    EXPECT_EQ(Obj(plane).Y, 29);
    EXPECT_LT(Distance(Obj(bound), PortList[port].x, PortList[port].y), std::hypot(22 - 18, 24 - 21));
    for (std::uint16_t n : {arrived, holder, gun, plane, bound}) EXPECT_EQ(Obj(n).acted, 1) << n;
    EXPECT_EQ(GroupTable[1].turns, turnsBefore + 1);
}

TEST_F(ComputerTurnTest, ShipsSailToTheirRailsThenPatrolThem) {
    PatrollingGroup(1, 5, {{3, 12}});
    const std::uint16_t u = GroupTable[1].ships[1];
    ASSERT_EQ(Obj(u).aiState, AiToRail);
    int patrolled = 0;
    for (GameTime = 2; GameTime <= 13; ++GameTime) {
        ComputerTurn();
        ASSERT_EQ(CheckBoard(), "");
        if (Obj(u).aiState == AiPatrolRail) ++patrolled;
        // Inside its zone all the while.
        EXPECT_GE(Obj(u).X, 1);
        EXPECT_LE(Obj(u).X, 16);
    }
    EXPECT_GT(patrolled, 0);
    EXPECT_EQ(GroupTable[1].zone, 5);
}

TEST_F(ComputerTurnTest, AfterFiveRailEndsTheGroupTakesAnotherSector) {
    PatrollingGroup(1, 5, {{6, 6}});
    const std::uint16_t u = GroupTable[1].ships[1];
    const int old = GroupTable[1].sector;
    Obj(u).aiState = AiPatrolRail;
    Obj(u).legCount = 5;
    // Every other sector is taken: no sector fits, and it goes on patrolling its old rail.
    for (int k = 1; k <= ZoneTable[5].sectorCount; ++k)
        if (k != old) ZoneTable[5].sectors[k].group = 9;
    ZoneTable[5].sectors[old].group = 9;
    ComputerTurn();
    EXPECT_EQ(Obj(u).legCount <= 2, true);
    EXPECT_EQ(Obj(u).aiState, AiPatrolRail);
    EXPECT_EQ(GroupTable[1].sector, old);

    // With a free sector it is sent there.
    const int other = old == 1 ? 2 : 1;
    ZoneTable[5].sectors[old].capacity = 0;
    ZoneTable[5].sectors[other].group = 0;
    ZoneTable[5].sectors[other].capacity = 3;
    Obj(u).legCount = 5;
    ComputerTurn();
    EXPECT_EQ(GroupTable[1].sector, other);
    EXPECT_EQ(Obj(u).sector, other);
}

TEST_F(ComputerTurnTest, WithoutASectorTheGroupOnlyPatrolsWhereItHasARail) {
    PatrollingGroup(1, 5, {{6, 6}, {8, 6}});
    const std::uint16_t a = GroupTable[1].ships[1];
    const std::uint16_t b = GroupTable[1].ships[2];
    Obj(a).aiState = AiPatrolRail;
    Obj(a).legCount = 5;
    Obj(b).rail = 0;  // never got a rail
    for (int k = 1; k <= ZoneTable[5].sectorCount; ++k) ZoneTable[5].sectors[k].group = 9;
    ComputerTurn();
    EXPECT_EQ(Obj(a).aiState, AiPatrolRail);
    EXPECT_EQ(Obj(b).aiState, AiToRail);  // as it was
    EXPECT_EQ(Obj(b).legCount, 0);
}

TEST_F(ComputerTurnTest, AGroupHitOnItsDeploymentEdgeStillLeavesIt) {
    const std::uint16_t u = ComputerUnit(43, 27, 15, 1);
    GroupTable[1].zone = GroupTable[1].previousZone = 2;
    for (int k = 1; k <= ZoneTable[6].sectorCount; ++k) ZoneTable[6].sectors[k].group = 9;
    Obj(u).legCount = 100;  // hit by the player
    GameTime = 1;
    ComputerTurn();
    // The edge has no sector to take: the group waits on it as before, not on hold.
    EXPECT_EQ(Obj(u).aiState, 0);
    EXPECT_EQ(Obj(u).legCount, 0);
    for (int k = 1; k <= ZoneTable[6].sectorCount; ++k) ZoneTable[6].sectors[k].group = 0;
    GameTime = 2;
    ComputerTurn();
    EXPECT_EQ(GroupTable[1].zone, 6);
    EXPECT_EQ(Obj(u).aiState, AiToZoneCentre);
}

TEST_F(ComputerTurnTest, AGroupOnTheDeploymentEdgeWaitsForRoom) {
    const std::uint16_t u = ComputerUnit(43, 27, 15, 1);
    GroupTable[1].zone = GroupTable[1].previousZone = 2;
    for (int k = 1; k <= ZoneTable[6].sectorCount; ++k) ZoneTable[6].sectors[k].group = 9;
    GameTime = 1;
    ComputerTurn();
    EXPECT_EQ(Obj(u).X, 27);
    EXPECT_EQ(GroupTable[1].zone, 2);
    for (int k = 1; k <= ZoneTable[6].sectorCount; ++k) ZoneTable[6].sectors[k].group = 0;
    GameTime = 2;
    ComputerTurn();
    EXPECT_EQ(GroupTable[1].zone, 6);
    EXPECT_EQ(Obj(u).aiState, AiToZoneCentre);
    EXPECT_LT(Obj(u).X, 27);
}

TEST_F(ComputerTurnTest, EveryHuntedUnitIsAttackedThoughAnEarlierOneSank) {
    GameTime = 2;
    // A ship holding with no shots left sights the two player ships beside it; the heavy
    // destroyer takes the first slot of the hunt list, the destroyer the second.
    const std::uint16_t watcher = ComputerUnit(43, 15, 15);
    Obj(watcher).aiState = AiHold;
    Obj(watcher).shots = 0;
    const std::uint16_t first = PlayerUnit(46, 15, 14);
    const std::uint16_t second = PlayerUnit(43, 15, 16);
    Obj(first).armour = 1;
    // One attacker in reach of the first ship only, one in reach of the second only.
    const std::uint16_t north = ComputerUnit(43, 15, 11);
    const std::uint16_t south = ComputerUnit(43, 15, 19);
    const int armour = Obj(second).armour;

    ComputerTurn();
    EXPECT_EQ(CheckBoard(), "");
    EXPECT_EQ(Obj(first).alive, 0);
    EXPECT_EQ(Obj(north).acted, 1);
    // The first ship's slot is empty now; the second is still hunted and attacked.
    EXPECT_EQ(Obj(south).acted, 1);
    EXPECT_EQ(Obj(south).X, 15);
    EXPECT_EQ(Obj(south).Y, 17);
    EXPECT_LT(Obj(second).armour, armour);
}

}  // namespace
