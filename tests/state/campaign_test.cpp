/*
 * Checks how a mission is valued, how a campaign finds its next mission in the scenario file and
 * what a played mission adds to the campaign state. The functions work on shared globals such as
 * PortList, MissionObjectives and CampaignState, so a test fills these first, makes the call and
 * then compares the result and the globals. For the lookup, the scenario file has to be written
 * before the call.
 */
#include "tests/state/state_fixture.h"

#include <vector>

#include "state/campaign.h"
#include "state/map_file.h"
#include "state/record_io.h"
#include "state/scenario.h"
#include "tests/support/scenario_file.h"

namespace {

struct CampaignTest : StateTest {
    // A scenario file of the given records.
    void WriteScenarios(const std::vector<ScenarioRecord>& records) {
        WriteGameFile("BAZE/SCEN/SCENARIO.FLS", ScenarioFileBytes(records));
    }
    // Kind 3 marks a campaign. Codes past the sixteenth are dropped, and entries without a code
    // stay 0, which the lookup takes as the end of the campaign.
    static ScenarioRecord Campaign(int code, std::vector<int> missions) {
        ScenarioRecord r;
        r.kind = 3;
        r.code = static_cast<std::uint8_t>(code);
        for (std::size_t i = 0; i < missions.size() && i < 16; ++i)
            r.missionCodes[i] = static_cast<std::uint8_t>(missions[i]);
        return r;
    }
};

TEST_F(CampaignTest, MissionValueCountsOrdinaryComputerPortsAndSpending) {
    ComputerSpending = 1000;
    PortList[0].x = 3;
    PortList[1] = {1, 1, 1, 2, 0, 2, 0};  // began as the computer's ordinary port
    PortList[2] = {2, 2, 2, 2, 0, 2, 0};
    PortList[3] = {3, 3, 2, 2, 0, 1, 0};  // a major port does not count
    MissionObjectives[1].type = ObjectiveTakePorts;
    // 70 is 7 percent of the 1000 spent, 16 is 8 for each of the two ordinary ports, and 550 is
    // the fixed part.
    EXPECT_EQ(MissionValue(), 70 + 16 + 550);

    MissionObjectives[1].type = ObjectiveDestroyAll;
    PortList[0].x = 0;
    EXPECT_EQ(MissionValue(), 550);
    EXPECT_EQ(ComputerSpending, 0);

    // Extended precision, halves to even.
    MissionObjectives[1].type = ObjectiveTakePorts;
    // 7 percent of 150 is 10.5 and goes to 10; 7 percent of 350, below, is 24.5 and goes to 24.
    ComputerSpending = 150;
    EXPECT_EQ(MissionValue(), 10 + 550);
    ComputerSpending = 350;
    EXPECT_EQ(MissionValue(), 24 + 550);
}

TEST_F(CampaignTest, NextMissionReadsTheLastMatchingCampaignRecord) {
    ScenarioRecord mission;
    mission.kind = 2;
    mission.code = 9;
    WriteScenarios({Campaign(9, {11, 12}), mission, Campaign(9, {21, 22, 23}), Campaign(8, {31})});
    // The first record with code 9 would give 11 here.
    EXPECT_EQ(NextCampaignMission(9, 1), 21);
    EXPECT_EQ(NextCampaignMission(9, 3), 23);
    EXPECT_EQ(CampaignState.CampaignFinished, 0);
    EXPECT_EQ(NextCampaignMission(9, 4), 0);
    EXPECT_EQ(CampaignState.CampaignFinished, 1);

    CampaignState.CampaignFinished = 0;
    std::vector<int> fifteen(15, 40);
    WriteScenarios({Campaign(7, fifteen)});
    EXPECT_EQ(NextCampaignMission(7, 15), 40);
    EXPECT_EQ(NextCampaignMission(7, 16), 0);  // entry 16 is 0: the campaign is finished
    EXPECT_EQ(CampaignState.CampaignFinished, 1);
    EXPECT_EQ(NextCampaignMission(6, 1), 0);   // no record carries the code
}

TEST_F(CampaignTest, RecordingCarriesPointsAndScore) {
    CampaignState.missionIndex = 2;
    // 65530 + 10 = 65540, which leaves 4 once 65536 is taken off.
    CampaignState.CampaignScore = 65530;
    MissionScore = 10;
    MissionResult = 2;
    // A debt is not carried over: with money below zero, carriedPoints becomes 0.
    PlayerMoney = -40;
    RecordCampaignResult();
    EXPECT_EQ(CampaignState.carriedPoints, 0);
    EXPECT_EQ(CampaignState.CampaignScore, 4);  // 16-bit wrap
    EXPECT_EQ(CampaignState.slots[2].result, 2);
    EXPECT_EQ(CampaignState.slots[2].score, 10);
    EXPECT_EQ(CampaignState.slots[2].value, 550);

    PlayerMoney = 345;
    RecordCampaignResult();
    EXPECT_EQ(CampaignState.carriedPoints, 345);
}

}  // namespace
