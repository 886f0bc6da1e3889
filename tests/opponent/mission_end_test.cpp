/*
 * Checks when a mission ends and with what result, and what follows once it is over. A test fills
 * MissionObjectives[1], puts units and ports on the board and runs one of two checks at a chosen
 * turn: CheckMissionEnd during a turn or CheckMissionEndOfTurn at its close. Both leave their
 * answer in GameOver and MissionResult, where 3 is the best grade, 0 a defeat and 100 an aborted
 * mission. The later tests call FinishMission, which reads that result for the bonus, the closing
 * screens and the campaign's progress.
 */
#include "engine/opponent/mission_end.h"

#include "state/record_io.h"
#include "tests/opponent/opponent_fixture.h"

namespace {

class MissionEndTest : public OpponentTest {
protected:
    MissionEndTest() { Land(1, 1, 30, 2); }

    static void Objective(int type, int t1, int t2, int t3, int limit = 0) {
        ObjectiveRecord& o = MissionObjectives[1];
        // Wipes the whole record, so unitType, unitCount and progress have to be set after this
        // call, not before.
        o = ObjectiveRecord{};
        o.type = static_cast<std::uint8_t>(type);
        o.threshold1 = static_cast<std::uint8_t>(t1);
        o.threshold2 = static_cast<std::uint8_t>(t2);
        o.threshold3 = static_cast<std::uint8_t>(t3);
        o.turnLimit = static_cast<std::uint8_t>(limit);
    }
    // Runs a check at a turn from a result (none by default); gives (GameOver, MissionResult).
    static std::pair<int, int> At(int turn, void (*check)(), int result = 0) {
        GameTime = static_cast<std::uint16_t>(turn);
        MissionResult = static_cast<std::uint8_t>(result);
        check();
        return {GameOver, MissionResult};
    }
    using Outcome = std::pair<int, int>;
};

TEST_F(MissionEndTest, TakingThePortsIsGradedByTurn) {
    // The thresholds are the last turns for grades 3, 2 and 1: turn 5 still gives 3, turn 6 gives
    // 2 and turn 9 gives 1.
    Objective(ObjectiveTakePorts, 5, 7, 9);
    // A living player unit is needed, or the mission would end in defeat for lack of units.
    PlayerUnit(43, 10, 10);
    const int p = Port(10, 3, 2, 1);
    EXPECT_EQ(At(6, CheckMissionEnd), Outcome(0, 0));  // the computer still owns a major port
    // At the last threshold, with the port not taken, the end of the turn is a defeat. Turn 8 is
    // still too early for that.
    EXPECT_EQ(At(9, CheckMissionEndOfTurn), Outcome(1, 0));
    EXPECT_EQ(At(8, CheckMissionEndOfTurn), Outcome(0, 0));
    PortList[p].owner = 1;
    EXPECT_EQ(At(1, CheckMissionEnd), Outcome(1, 3));
    EXPECT_EQ(At(5, CheckMissionEnd), Outcome(1, 3));
    EXPECT_EQ(At(6, CheckMissionEnd), Outcome(1, 2));
    EXPECT_EQ(At(9, CheckMissionEnd), Outcome(1, 1));
    // A turn past every threshold leaves the result as it was.
    EXPECT_EQ(At(10, CheckMissionEnd, 2), Outcome(1, 2));
}

TEST_F(MissionEndTest, DestroyingATypeCountsOnlyTheComputersLossesOfThatType) {
    Objective(ObjectiveDestroyType, 3, 5, 8);
    MissionObjectives[1].unitType = 63;
    MissionObjectives[1].unitCount = 2;
    PlayerUnit(43, 10, 10);
    // Of these three losses only the first has both the right type and the computer's nation, so
    // the count is 1 of 2.
    AddLoss(63, 2);
    AddLoss(63, 1);  // the player's own loss of that type
    AddLoss(64, 2);
    EXPECT_EQ(At(4, CheckMissionEnd), Outcome(0, 0));
    AddLoss(63, 2);
    // The second matching loss completes the count. Turn 4 is past threshold 3 and within 5, which
    // gives grade 2.
    EXPECT_EQ(At(4, CheckMissionEnd), Outcome(1, 2));
    EXPECT_EQ(At(8, CheckMissionEndOfTurn), Outcome(1, 0));
}

TEST_F(MissionEndTest, DestroyingEverythingIncludesThePortGuns) {
    Objective(ObjectiveDestroyAll, 4, 6, 8);
    PlayerUnit(43, 10, 10);
    const std::uint16_t ship = ComputerUnit(43, 20, 20);
    const std::uint16_t gun = ComputerUnit(100, 20, 2);
    // The gun alone keeps the objective open, so the end of turn 8 or any later one is a defeat.
    Obj(ship).alive = 0;
    EXPECT_EQ(At(3, CheckMissionEnd), Outcome(0, 0));
    EXPECT_EQ(At(7, CheckMissionEndOfTurn), Outcome(0, 0));
    EXPECT_EQ(At(8, CheckMissionEndOfTurn), Outcome(1, 0));
    EXPECT_EQ(At(9, CheckMissionEndOfTurn), Outcome(1, 0));
    Obj(gun).alive = 0;
    EXPECT_EQ(At(3, CheckMissionEnd), Outcome(1, 3));
    // The same turn that was a defeat with the gun alive now gives grade 1, since 8 is still
    // within the last threshold.
    EXPECT_EQ(At(8, CheckMissionEndOfTurn), Outcome(1, 1));
}

TEST_F(MissionEndTest, HoldingThePortsEndsAtTheTurnLimitEvenWithComputerUnitsWaiting) {
    // Here the thresholds count ports held, not turns: three give 3, two give 2 and one gives 1.
    // The player holds two of the three ports at the limit of turn 10.
    Objective(ObjectiveHoldPorts, 3, 2, 1, 10);
    PlayerUnit(43, 10, 10);
    const std::uint16_t waiting = ComputerUnit(43, 28, 15);
    Obj(waiting).acted = 0;  // left on its deployment edge
    Port(5, 3, 1, 1);
    Port(10, 3, 1, 1);
    Port(15, 3, 2, 1);
    EXPECT_EQ(At(9, CheckMissionEndOfTurn), Outcome(0, 0));
    EXPECT_EQ(At(10, CheckMissionEndOfTurn), Outcome(1, 2));
    EXPECT_EQ(At(11, CheckMissionEndOfTurn), Outcome(1, 2));
    EXPECT_EQ(At(10, CheckMissionEnd), Outcome(0, 0));  // only the end of a turn decides
    PortList[1].owner = 2;
    PortList[2].owner = 2;
    EXPECT_EQ(At(10, CheckMissionEndOfTurn), Outcome(1, 0));
}

TEST_F(MissionEndTest, EscortIsGradedByArrivals) {
    Objective(ObjectiveEscort, 6, 4, 2, 12);
    MissionObjectives[1].unitType = 3;
    const std::uint16_t convoy = PlayerUnit(3, 10, 10);
    const std::uint16_t escort = PlayerUnit(43, 12, 10);
    // Thresholds 6, 4 and 2 are the fewest arrivals for each grade, so 5 falls back to the grade
    // of 4, and 1 is below them all.
    const struct {
        int arrived, result;
    } grades[] = {{6, 3}, {5, 2}, {4, 2}, {2, 1}, {1, 0}};
    // The warship is still alive, so it is the loss of the last unit of the escorted type that
    // ends the mission at turn 5, well before the limit.
    Obj(convoy).alive = 0;  // the last escorted unit is gone
    for (const auto& g : grades) {
        MissionObjectives[1].progress = static_cast<std::uint8_t>(g.arrived);
        EXPECT_EQ(At(5, CheckMissionEnd), Outcome(1, g.result)) << g.arrived << " arrived";
    }
    // At the turn limit the mission ends once every unit on the map has acted.
    Obj(convoy).alive = 1;
    MissionObjectives[1].progress = 4;
    // The slot is filled by hand and the unit is not stood on the map, so the fact that it has not
    // acted must not hold up the end.
    const auto waiting = static_cast<std::uint16_t>(PlayerObjectBase + ++PlayerSlotCount);
    Obj(waiting).alive = 1;  // an aircraft not yet placed
    Obj(waiting).type = 83;
    EXPECT_EQ(At(12, CheckMissionEnd), Outcome(0, 0));
    Obj(convoy).acted = Obj(escort).acted = 1;
    EXPECT_EQ(At(11, CheckMissionEnd), Outcome(0, 0));
    EXPECT_EQ(At(12, CheckMissionEnd), Outcome(1, 2));
    // At the end of a turn the result starts from defeat, whatever it was.
    MissionObjectives[1].progress = 1;
    // One arrival is below the lowest threshold, so nothing raises the result again and the 3
    // passed in is lost.
    EXPECT_EQ(At(12, CheckMissionEndOfTurn, 3), Outcome(1, 0));
}

TEST_F(MissionEndTest, NoPlayerUnitLeftIsADefeatUnlessTheObjectiveGrades) {
    Objective(ObjectiveEscort, 6, 4, 2, 12);
    MissionObjectives[1].unitType = 3;
    MissionObjectives[1].progress = 5;
    const std::uint16_t last = PlayerUnit(3, 10, 10);
    Obj(last).alive = 0;  // the last unit arrived
    EXPECT_EQ(At(3, CheckMissionEnd), Outcome(1, 2));
    EXPECT_EQ(At(3, CheckMissionEndOfTurn), Outcome(1, 0));

    // The unit is still dead. Turn 3 is within the best threshold, but the computer keeps its
    // port, so there is no grade to give.
    Objective(ObjectiveTakePorts, 5, 7, 9);
    Port(10, 3, 2, 1);
    EXPECT_EQ(At(3, CheckMissionEnd), Outcome(1, 0));
}

TEST_F(MissionEndTest, AnAbortedMissionStaysAborted) {
    Objective(ObjectiveTakePorts, 5, 7, 9);
    PlayerUnit(43, 10, 10);
    // No computer port stands on the board, so the objective counts as met and turn 2 would earn a
    // 3. The 100 must survive that.
    EXPECT_EQ(At(2, CheckMissionEnd, 100), Outcome(1, 100));
}

TEST_F(MissionEndTest, TransporterHuntHasNoEndRule) {
    Objective(ObjectiveDestroyTransporters, 0, 0, 0, 10);
    PlayerUnit(43, 10, 10);
    // Turns before, at, just after and far beyond the limit of 10: neither check ends the mission
    // at any of them.
    for (int turn : {1, 10, 11, 60}) {
        EXPECT_EQ(At(turn, CheckMissionEnd), Outcome(0, 0));
        EXPECT_EQ(At(turn, CheckMissionEndOfTurn), Outcome(0, 0));
    }
}

class FinishMissionTest : public MissionEndTest {
protected:
    void WriteCampaign(int code, std::vector<int> missions) {
        ScenarioRecord r;
        r.kind = 3;
        r.code = static_cast<std::uint8_t>(code);
        // The codes count from 0 while missionIndex counts from 1. At index 1 of two missions,
        // missionCodes[1] is therefore the next one, and at index 2 that entry is unset, which
        // ends the campaign.
        for (std::size_t i = 0; i < missions.size(); ++i) r.missionCodes[i] = static_cast<std::uint8_t>(missions[i]);
        const std::vector<std::uint8_t> b = EncodeScenarioRecord(r);
        WriteGameFile("BAZE/SCEN/SCENARIO.FLS", std::string(b.begin(), b.end()));
    }
};

TEST_F(FinishMissionTest, BonusThenPlayWindowClosedThenEndScreen) {
    Objective(ObjectiveTakePorts, 5, 7, 9);
    GameType = 2;
    GameTime = 4;
    MissionResult = 2;
    MissionScore = 0;
    FinishMission();
    EXPECT_EQ(log, (std::vector<std::string>{"points", "clear report", "close play", "end screen"}));
    // The total is 375. The factor 3 equals the threshold of grade 2, turn 7, less the current
    // turn 4.
    EXPECT_EQ(MissionScore, 300 + 3 * 25);
}

TEST_F(FinishMissionTest, CampaignRecordsItsResultAndFindsTheNextMission) {
    WriteCampaign(9, {11, 12});
    Objective(ObjectiveTakePorts, 5, 7, 9);
    GameType = 3;
    CampaignState.campaignCode = 9;
    const struct {
        int index, result;
        bool finished;
        int recorded;
    } cases[] = {
        {1, 2, false, 2},  // a next mission follows
        {2, 3, true, 3},   // the last one
        {1, 0, true, 0},   // lost: over, nothing recorded
        {1, 100, true, 0}, // aborted
    };
    for (const auto& c : cases) {
        CampaignState.missionIndex = static_cast<std::uint8_t>(c.index);
        CampaignState.CampaignFinished = 0;
        // Cases share slot 1, so the 2 recorded by the first would otherwise show up in the lost
        // and aborted ones, which must record nothing.
        CampaignState.slots[c.index] = CampaignMissionSlot{};
        MissionResult = static_cast<std::uint8_t>(c.result);
        GameTime = 8;
        FinishMission();
        EXPECT_EQ(CampaignState.CampaignFinished, c.finished ? 1 : 0) << "result " << c.result;
        EXPECT_EQ(CampaignState.slots[c.index].result, c.recorded) << "result " << c.result;
    }
}

}  // namespace
