// Both campaigns played for real at CADET through the program's own windows, every mission, to the
// campaign's end, on the optimised build. Each mission ends by a rule of its objective; a lost one
// ends the campaign as a defeat does (the final rank, no name entry, back at the menu with the
// campaign cleared), and the player starts the campaign anew, wins the missions before the lost
// one at once and plays that one again, up to the plays a CADET mission is won in. The last
// mission won, the final end screen shows the final rank and the campaign table takes the
// campaign's score.
//   BROADSIDE_SEED=n   other plays (the seed of the clock; 1 by default)
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "screens/score_tables.h"
#include "state/game_state.h"
#include "tests/campaign/campaign_fixture.h"
#include "tests/campaign/campaign_player.h"
#include "tests/support/real_scenarios.h"
#include "tests/sweeps/sweep_seed.h"

namespace {

constexpr int kPlaysPerMission = 8;  // as the CADET plays of the scenario sweep

class CampaignSweep : public CampaignTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(CampaignSweep, EveryMissionPlayedForRealToTheCampaignsEnd) {
    const std::string campaign = GetParam();
    const std::vector<int> codes = MissionCodes(campaign);
    ASSERT_FALSE(codes.empty());
    clock_ = platform::ScriptedClock(PlayClockStart(SweepSeed(), codes.front()));
    ForgetEarlierMissions();
    CampaignPlayer player(backend_, clock_, campaign, CampaignPlayer::Mode::Play);
    player.level = 1;
    player.fleetSize = 30;
    player.playsPerMission = kPlaysPerMission;
    Run(player);
    std::string report = campaign + ":";
    for (const CampaignPlayer::MissionEnd& e : player.ends)
        report += "\n  " + std::to_string(e.index) + ". " + e.title + " (" + std::to_string(e.code) + "): " +
                  (e.forced ? std::string("won at once") : e.resultText + " in turn " + std::to_string(e.turns) + " (" +
                                                               (e.how.empty() ? "by no rule" : e.how) + ")") +
                  ", score " + std::to_string(e.score) + ", campaign " + std::to_string(e.campaignScore);
    std::printf("%s\n", report.c_str());
    SCOPED_TRACE(report + "\n" + ReplayHint());

    // Every mission won once for real, in the campaign's order; after a defeat the campaign
    // starts anew, the missions before the lost one won at once.
    std::vector<int> won;
    int score = 0;  // of the campaign under way
    for (const CampaignPlayer::MissionEnd& e : player.ends) {
        SCOPED_TRACE(e.title);
        score += e.result >= 1 && e.result <= 3 ? e.score : 0;
        if (e.forced) continue;
        EXPECT_NE(e.how, "") << "ended by no rule of its objective";
        ASSERT_LT(won.size(), codes.size());
        EXPECT_EQ(e.code, codes[won.size()]);
        EXPECT_EQ(e.index, static_cast<int>(won.size() + 1));
        if (e.result >= 1 && e.result <= 3) {
            won.push_back(e.code);
            EXPECT_EQ(e.campaignScore, score);
            continue;
        }
        score = 0;
        EXPECT_EQ(e.result, 0) << "played to its end";
        EXPECT_EQ(e.resultText, "DEFEAT");
        EXPECT_TRUE(e.campaignFinished) << "a defeat ends the campaign";
        EXPECT_EQ(e.rankText.rfind("FINAL RANK: ", 0), 0u) << e.rankText;
        EXPECT_FALSE(e.nameAsked);
        EXPECT_TRUE(e.menuNext && e.campaignCleared) << "back at the menu with the campaign cleared";
    }
    ASSERT_EQ(won, codes) << "each mission won in " << kPlaysPerMission << " plays";
    const CampaignPlayer::MissionEnd& last = player.ends.back();
    EXPECT_TRUE(last.campaignFinished);
    EXPECT_GT(last.rankText.size(), std::string("FINAL RANK: ").size()) << last.rankText;
    EXPECT_EQ(last.rankText.rfind("FINAL RANK: ", 0), 0u) << last.rankText;
    EXPECT_TRUE(last.nameAsked);
    ASSERT_FALSE(player.campaignTable.empty()) << "the hall of fame showed the campaign table";
    const ScoreEntry& top = player.campaignTable.front();
    EXPECT_EQ(top.name.Str(), player.playerName);
    EXPECT_EQ(top.title.Str(), campaign);
    EXPECT_EQ(top.gameType, 3);
    EXPECT_EQ(top.score, last.campaignScore);
    EXPECT_EQ(CampaignState, CampaignStateRecord{}) << "the campaign is cleared at its end";
}

INSTANTIATE_TEST_SUITE_P(BothCampaigns, CampaignSweep, ::testing::Values("JAPAN CAMPAIGN", "USN VENDRIK"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.index == 0 ? "JapanCampaign" : "UsnVendrik");
                         });

}  // namespace
