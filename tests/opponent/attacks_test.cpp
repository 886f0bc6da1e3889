#include "engine/opponent/attacks.h"

#include <map>

#include "engine/movement/board_check.h"
#include "platform/clock.h"
#include "state/random.h"
#include "tests/opponent/opponent_fixture.h"

namespace {

class AttacksTest : public OpponentTest {};

TEST_F(AttacksTest, StrikeRangeIsBelowMoveRangePlusRangeClass) {
    const std::uint16_t destroyer = ComputerUnit(43, 10, 10);  // move 3, range class 1
    const std::uint16_t corvette = ComputerUnit(20, 20, 10);   // move 2, range class 0
    // The distance itself comes back when it is in range: column 13 is 3 away, under 3 + 1 = 4.
    // Column 14 is 4 away, no longer below the limit, and gives 0.
    EXPECT_EQ(WithinStrikeRange(destroyer, 13, 11), 3);
    EXPECT_EQ(WithinStrikeRange(destroyer, 14, 10), 0);
    // A unit's own cell gives 0 too, the same answer as out of range.
    EXPECT_EQ(WithinStrikeRange(destroyer, 10, 10), 0);
    EXPECT_EQ(WithinStrikeRange(corvette, 22, 10), 0);
    EXPECT_EQ(WithinStrikeRange(corvette, 21, 11), 1);
    EXPECT_EQ(FindFirePosition(corvette, 21, 11), (Cell{21, 10}));
}

TEST_F(AttacksTest, FirePositionsByRingsTerrainAndReach) {
    const struct {
        int type;
        int from_x, from_y;  // the attacker's cell
        // (0, 0) means that no firing position was found.
        Cell expected;       // around a target at (15, 15) with the given cells taken
        const char* why;
    } cases[] = {
        {20, 15, 13, {15, 14}, "first cell of ring 1"},
        {20, 13, 15, {14, 15}, "the west cell, the others of ring 1 being out of reach"},
        {43, 15, 10, {0, 0}, "two rings for a destroyer: ring 3's (15, 13) is not searched"},
        {70, 22, 15, {18, 15}, "a carrier may stand three columns away"},
        {84, 15, 13, {0, 0}, "a type without rings finds none"},
        {3, 15, 13, {0, 0}, "a transporter finds none"},
    };
    Land(14, 12, 16, 12);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const std::uint16_t u = ComputerUnit(c.type, c.from_x, c.from_y);
        // Only the unit's own cell is taken around the target (it stands there).
        EXPECT_EQ(FindFirePosition(u, 15, 15), c.expected);
        // Clears the unit away before the next case. The cells must be left first, since their
        // coordinates are read from the record that is then wiped; a two-cell ship holds its
        // second cell through a separate stern record.
        LeaveCell(u, Obj(u).X, Obj(u).Y);
        if (IsTwoCellType(c.type)) LeaveCell(u + SternOffset, Obj(u + SternOffset).X, Obj(u + SternOffset).Y);
        Obj(u) = ObjectRecord{};
    }
    // A ship never takes land; an aircraft may.
    MapObjectLayer[15][14] = kLand;
    const std::uint16_t ship = ComputerUnit(20, 15, 13);
    EXPECT_EQ(FindFirePosition(ship, 15, 15), (Cell{0, 0}));
    const std::uint16_t plane = ComputerUnit(80, 15, 11);
    EXPECT_EQ(FindFirePosition(plane, 15, 15), (Cell{15, 14}));
}

TEST_F(AttacksTest, AircraftAttackFirstThenShipsAndNeverThoseBoundForAPort) {
    const std::uint16_t target = PlayerUnit(43, 15, 15);
    const std::uint16_t ship = ComputerUnit(43, 15, 12);
    const std::uint16_t bound = ComputerUnit(43, 12, 15);
    const std::uint16_t plane = ComputerUnit(80, 19, 15);
    const std::uint16_t done = ComputerUnit(43, 18, 15);
    Obj(bound).aiState = AiToPort;
    Obj(done).acted = 1;
    std::vector<std::uint16_t> moved;
    // The hook serves as a probe during the attack: each call notes units whose acted flag has
    // newly been set, so the list follows the order of action. Units noticed in one call would be
    // entered as ship, bound, plane, so the plane in front proves that it acted earlier.
    Hooks().setRepairButton = [&](bool) {
        for (std::uint16_t n : {ship, bound, plane})
            if (Obj(n).acted && std::find(moved.begin(), moved.end(), n) == moved.end()) moved.push_back(n);
    };
    AttackObject(target);
    EXPECT_EQ(CheckBoard(), "");
    // The aircraft scans from its firing position; its cell stays its airfield's.
    ASSERT_GE(moved.size(), 2u);
    EXPECT_EQ(moved[0], plane);
    EXPECT_EQ(moved[1], ship);
    EXPECT_EQ(Obj(done).X, 18);
    EXPECT_EQ(Obj(plane).X, 19);
    EXPECT_EQ(Obj(plane).X3, 15);
    EXPECT_EQ(Obj(plane).Y3, 14);
    EXPECT_EQ(Obj(ship).acted, 1);
    // The ship ends on (15, 14), the very cell the aircraft fired from; this works because the
    // aircraft never took that cell on the board.
    EXPECT_EQ(Obj(ship).X, 15);
    EXPECT_EQ(Obj(ship).Y, 14);
    EXPECT_EQ(Obj(bound).acted, 0);
    EXPECT_EQ(Obj(bound).X, 12);
}

TEST_F(AttacksTest, MovingShipsListHoldsTenAndNoAircraft) {
    for (int i = 0; i < 12; ++i) {
        const std::uint16_t u = ComputerUnit(43, 2 + 2 * i, 5);
        // A nonzero X2 marks the ship as moving and becomes the code of its list entry, 3 for the
        // first ship.
        Obj(u).X2 = static_cast<std::uint8_t>(3 + i);
    }
    const std::uint16_t plane = ComputerUnit(80, 2, 20);
    Obj(plane).X2 = 7;
    const std::uint16_t idle = ComputerUnit(43, 2, 25);
    ASSERT_EQ(Obj(idle).X2, 0);
    AttackCellList list;
    CollectMovingShips(list);
    EXPECT_EQ(list.count, 10);
    EXPECT_EQ(list.entries[1].x, 2);
    EXPECT_EQ(list.entries[1].code, 3);
    // Entries count from 1, so the tenth is i = 9 at column 2 + 18 = 20; the ships at columns 22
    // and 24 no longer fit.
    EXPECT_EQ(list.entries[10].x, 20);
}

TEST_F(AttacksTest, AttackCellWithATorpedoCodeCallsOnlySonarShips) {
    const std::uint16_t gunboat = ComputerUnit(26, 15, 13);  // no sonar
    const std::uint16_t hunter = ComputerUnit(43, 17, 15);   // sonar
    AttackCell(15, 15, 3);
    // Passed over for lack of sonar, the gunboat stays free to answer the gunfire call below.
    EXPECT_EQ(Obj(gunboat).acted, 0);
    EXPECT_EQ(Obj(hunter).acted, 1);
    EXPECT_LE(std::max(std::abs(Obj(hunter).X - 15), std::abs(Obj(hunter).Y - 15)), 1);
    AttackCell(15, 15, 20);  // a gunfire code: anyone in reach
    EXPECT_EQ(Obj(gunboat).acted, 1);
    EXPECT_EQ(CheckBoard(), "");
}

class PortAttackTest : public AttacksTest {
protected:
    // Sets up a port of the player in zone 7 with no computer group there, and one group with a
    // single destroyer in zone 5, which links to zone 7.
    PortAttackTest() {
        Land(1, 1, 30, 2);
        Zone(5, 12, 2, 10, {7});  // a sea zone beside the player's port zone
        Zone(6, 12, 16, 10, {});
        Zone(7, 6, 8, 3, {});
        MissionRecord.portAttackInterval = 3;
        port_ = Port(10, 3, 1, 1, 7);
        group_ = 1;
        ComputerUnit(43, 8, 12, group_);
        GroupTable[group_].zone = 5;
    }
    int port_ = 0;
    int group_ = 0;
};

TEST_F(PortAttackTest, ActsEveryIntervalTurns) {
    // Turn 0 is a multiple of 3 as well, yet it must not start an attack.
    for (int turn : {0, 1, 2, 4, 5}) {
        GameTime = static_cast<std::uint16_t>(turn);
        PlanPortAttack();
        EXPECT_EQ(GroupTable[group_].zone, 5) << "turn " << turn;
    }
    GameTime = 3;
    PlanPortAttack();
    EXPECT_EQ(GroupTable[group_].zone, 7);
    EXPECT_EQ(GroupTable[group_].previousZone, 5);
    EXPECT_EQ(Obj(GroupTable[group_].ships[1]).aiState, AiToZoneCentre);
    // Zone 7 starts at (8, 3) with size 6, so its centre is (8 + 3, 3 + 3) = (11, 6).
    EXPECT_EQ(Obj(GroupTable[group_].ships[1]).X3, 11);
    EXPECT_EQ(Obj(GroupTable[group_].ships[1]).Y3, 6);
    // Now the port is guarded: nothing more is sent.
    const std::uint16_t other = ComputerUnit(43, 9, 14, 2);
    // Turn 6 is due again and group 2 could go, but group 1 now counts as the guard of zone 7.
    GroupTable[2].zone = 5;
    GameTime = 6;
    PlanPortAttack();
    EXPECT_EQ(GroupTable[2].zone, 5);
    EXPECT_EQ(Obj(other).aiState, 0);
    // Never with interval 0.
    MissionRecord.portAttackInterval = 0;
    // Moving the group back leaves the port unguarded on a turn that was due, so the zero interval
    // is what holds it there.
    GroupTable[group_].zone = 5;
    PlanPortAttack();
    EXPECT_EQ(GroupTable[group_].zone, 5);
}

TEST_F(PortAttackTest, NearestGroupWithinTwentyFourCellsOfAnyTenListed) {
    EXPECT_EQ(NearestGroupForZone(7), group_);
    EXPECT_EQ(NearestGroupForZone(0), 0);
    // Far from the zone's corner: never sent.
    Obj(GroupTable[group_].ships[1]).X = 8;
    Obj(GroupTable[group_].ships[1]).Y = 28;
    // The coordinates were written directly, so the ship's old cell has to be emptied by hand.
    MapObjectLayer[8][12] = 0;
    EXPECT_EQ(NearestGroupForZone(7), 0);
    // Ten groups far-ish, an eleventh nearest: only the first ten are looked at.
    for (int g = 2; g <= 11; ++g) {
        ComputerUnit(43, 3 + g, g == 11 ? 4 : 20, g);
        GroupTable[g].zone = 5;
    }
    // Groups 2 to 10 all stand 17 rows below the corner and at most 5 columns aside, and the first
    // of them is chosen. Group 11 at (14, 4) is much nearer but comes after the ten that are
    // examined.
    EXPECT_EQ(NearestGroupForZone(7), 2);
}

// The planner's draws in one call on a clock that stands still: the steps of the generator
// from the clock's seed.
int PlannerDraws(platform::ScriptedClock& clock) {
    clock.SetStep(0);
    const std::uint32_t seed = clock.TimeOfDayMs();
    RandSeed = seed + 1;  // neither the seed nor a step from it
    PlanPortAttack();
    std::uint32_t state = seed;
    for (int draws = 0; draws <= 10; ++draws, state = state * 134775813u + 1u)
        if (state == RandSeed) return draws;
    return -1;
}

TEST_F(PortAttackTest, FourPortsOneUnguardedMeansAtMostTwoDraws) {
    Port(20, 3, 2, 2);
    Port(25, 3, 2, 1);
    Port(5, 3, 2, 2);
    GroupTable[group_].shipCount = 0;  // nobody to send: every draw of port 1 fails too
    GameTime = 3;
    std::map<int, int> draws;
    for (int call = 0; call < 200; ++call) {
        clock_.Advance(1000 + call % 7);
        ++draws[PlannerDraws(clock_)];
    }
    EXPECT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws.begin()->first, 2);
}

TEST_F(PortAttackTest, TheDrawsOfOneCallDifferOnAStillClock) {
    // Three ports of the computer count as tried: a call sends the group when its first draw
    // finds the player's port (a quarter of the calls) or, after a miss, its second draw does.
    Port(20, 3, 2, 2);
    Port(25, 3, 2, 1);
    Port(5, 3, 2, 2);
    GameTime = 3;
    clock_.SetStep(0);
    int sent = 0;
    const int calls = 1600;
    for (int call = 0; call < calls; ++call) {
        clock_.Advance(1000 + call % 7);
        GroupTable[group_].zone = 5;
        PlanPortAttack();
        if (GroupTable[group_].zone == 7) ++sent;
    }
    EXPECT_NEAR(sent / double(calls), 0.25 + 0.75 * 0.25, 0.03);
}

}  // namespace
