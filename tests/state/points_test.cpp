/*
 * Checks how AwardPoints turns game events and the mission's end into PlayerMoney and
 * MissionScore. Both totals carry over from call to call within a test, so the expected numbers
 * build on the lines above them. The pointsChanged hook counts the calls that report a change.
 */
#include "tests/state/state_fixture.h"

#include "state/points.h"
#include "state/scenario.h"

namespace {

struct PointsTest : StateTest {
    int changed = 0;
    PointsTest() {
        // The hook captures this object; StateTest's destructor resets the hooks.
        Hooks().pointsChanged = [this] { ++changed; };
        DifficultyLevel = 2;
    }
    // A price-25 and a price-75 type from the table.
    static int TypeOfPrice(int price) {
        // Returns the lowest type number with the price, or 0 if there is none, which the test
        // must rule out before using it.
        for (int t = 1; t <= 150; ++t) {
            if (UnitType(t).price == price) return t;
        }
        return 0;
    }
};

TEST_F(PointsTest, KillsAndLossesTakeFourteenPercentRoundedHalfToEven) {
    const int t25 = TypeOfPrice(25), t75 = TypeOfPrice(75);
    ASSERT_NE(t25, 0);
    ASSERT_NE(t75, 0);
    MissionObjectives[1].type = ObjectiveTakePorts;
    // Prices 25 and 75 put both shares on a half: 14 percent of 25 is 3.5 and 10 percent is 2.5.
    // Rounding halves up would give a score of 3 instead of 2.
    AwardPoints(PointsEnemyDestroyed, t25);
    EXPECT_EQ(PlayerMoney, 4);   // 3.5 -> 4
    EXPECT_EQ(MissionScore, 2);  // 2.5 -> 2
    AwardPoints(PointsEnemyDestroyed, t75);
    EXPECT_EQ(PlayerMoney, 14);  // + 10.5 -> 10
    EXPECT_EQ(MissionScore, 10); // + 7.5 -> 8

    MissionObjectives[1].type = ObjectiveDestroyAll;  // kills add no score
    AwardPoints(PointsEnemyDestroyed, t25);
    EXPECT_EQ(PlayerMoney, 18);
    EXPECT_EQ(MissionScore, 10);

    PlayerMoney = 0;
    AwardPoints(PointsUnitLost, t75);
    // The loss costs the same 14 percent, 10.5 rounded to 10, and money may go below zero.
    EXPECT_EQ(PlayerMoney, -10);
    // Three kills and one loss, each reported once.
    EXPECT_EQ(changed, 4);
}

TEST_F(PointsTest, PortsAndConvoys) {
    AwardPoints(PointsMajorPortTaken, 0);
    AwardPoints(PointsPortTaken, 0);
    AwardPoints(PointsConvoyArrived, 0);
    // An unknown event must leave both totals as they are.
    AwardPoints(77, 0);  // not an event
    EXPECT_EQ(PlayerMoney, 30 + 15 + 20);
    EXPECT_EQ(MissionScore, 8);
}

// One row of the end bonus table: the objective with its three thresholds and turn limit, how and
// when the mission ended, the level, and the score before and after.
struct EndBonusCase {
    int objective, t1, t2, t3, limit, result, turn, level, scoreBefore, scoreAfter;
};

TEST_F(PointsTest, EndBonusBySpareTurnsAndLevel) {
    // Results 1, 2 and 3 are worth 100, 300 and 500. For objective 1 result 2 is measured against
    // the second threshold, so ending on turn 12 under 20 leaves 8 spare turns at 25 points. In
    // the second row 60 - 52 also leaves 8, but they count one point each.
    const EndBonusCase cases[] = {
        {1, 10, 20, 30, 0, 2, 12, 2, 0, 300 + 8 * 25},  // VICTORY at 12 under 20
        {1, 50, 60, 70, 0, 2, 52, 2, 0, 300 + 8},       // threshold 1 of 47 and more: turns alone
        {1, 10, 20, 30, 0, 3, 12, 2, 0, 500},           // past MAJOR threshold: no spare turns
        {2, 6, 4, 2, 20, 1, 15, 2, 0, 100 + 5 * 25},    // by count: the turn limit
        {5, 10, 20, 30, 0, 0, 5, 3, 0, 50},             // defeat on ADMIRAL still adds 50
        {5, 10, 20, 30, 0, 0, 5, 1, 40, 40},            // CADET below 50 keeps the score
        {5, 10, 20, 30, 0, 1, 25, 1, 60, 60 + 100 + 5 * 25 - 50},
        {1, 10, 20, 30, 0, 100, 5, 2, 7, 7},            // aborted: nothing but the level step
    };
    for (const EndBonusCase& c : cases) {
        MissionObjectives[1] = {};
        MissionObjectives[1].type = static_cast<std::uint8_t>(c.objective);
        MissionObjectives[1].threshold1 = static_cast<std::uint8_t>(c.t1);
        MissionObjectives[1].threshold2 = static_cast<std::uint8_t>(c.t2);
        MissionObjectives[1].threshold3 = static_cast<std::uint8_t>(c.t3);
        MissionObjectives[1].turnLimit = static_cast<std::uint8_t>(c.limit);
        MissionResult = static_cast<std::uint8_t>(c.result);
        GameTime = static_cast<std::uint16_t>(c.turn);
        DifficultyLevel = static_cast<std::uint8_t>(c.level);
        MissionScore = static_cast<std::uint16_t>(c.scoreBefore);
        AwardPoints(PointsMissionEnd, 0);
        EXPECT_EQ(MissionScore, c.scoreAfter) << "objective " << c.objective << " result " << c.result
                                              << " turn " << c.turn;
    }
}

}  // namespace
