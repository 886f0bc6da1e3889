// Whole campaigns of the game folder played headless through the real windows, from the menu's
// NEW CAMPAIGN to EXIT GAME: the program's own start-up and message loop, the scripted player
// at every wait.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/app.h"
#include "screens/score_tables.h"
#include "state/game_state.h"
#include "state/scenario.h"
#include "tests/campaign/campaign_fixture.h"
#include "tests/campaign/campaign_player.h"

namespace {

namespace fs = std::filesystem;

// Every mission won as soon as its play window opens: the campaign walks through all its
// missions, each announced by kind 55 and opened by its introduction with the points and score
// carried, to its final end screen, and its score enters the campaign table under the
// player's name.
class ForcedVictoryTest : public CampaignTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(ForcedVictoryTest, WalksThroughEveryMissionToTheFinalEndScreenAndTheScoreTable) {
    const std::string campaign = GetParam();
    const std::vector<int> codes = MissionCodes(campaign);
    ASSERT_FALSE(codes.empty());
    CampaignPlayer player(backend_, clock_, campaign, CampaignPlayer::Mode::ForceVictory);
    player.level = 3;
    Run(player);
    SCOPED_TRACE(Describe(player));

    ASSERT_EQ(player.missionsOpened, codes) << "each mission of the list, in order";
    ASSERT_EQ(player.introductions.size(), codes.size());
    ASSERT_EQ(player.ends.size(), codes.size());
    for (std::size_t i = 0; i < codes.size(); ++i) {
        const CampaignPlayer::MissionEnd& e = player.ends[i];
        const CampaignPlayer::Introduction& intro = player.introductions[i];
        SCOPED_TRACE(e.title);
        const int scoreBefore = i == 0 ? 0 : player.ends[i - 1].campaignScore;
        EXPECT_EQ(intro.code, codes[i]);
        EXPECT_EQ(intro.campaignTitle, campaign);
        EXPECT_EQ(intro.level, "ADMIRAL") << "the level chosen holds for the whole campaign";
        EXPECT_EQ(intro.campaignScore, "Current Campaign Score: " + std::to_string(scoreBefore));
        EXPECT_EQ(intro.money, intro.startPoints + intro.carriedPoints);
        if (i == 0) {
            EXPECT_EQ(intro.carriedPoints, 0);
        }
        // Nothing of the mission before is left.
        EXPECT_EQ(intro.score, 0);
        EXPECT_EQ(intro.losses, 0);
        EXPECT_EQ(intro.result, 0);
        EXPECT_EQ(intro.gameOver, 0);
        EXPECT_EQ(e.code, codes[i]);
        EXPECT_EQ(e.index, static_cast<int>(i + 1));
        EXPECT_EQ(e.result, 3);
        EXPECT_EQ(e.resultText, "MAJOR VICTORY");
        EXPECT_EQ(e.campaignFinished, i + 1 == codes.size());
        EXPECT_EQ(e.rankText.rfind("FINAL RANK: ", 0) == 0, i + 1 == codes.size()) << e.rankText;
        EXPECT_GT(e.score, 0);
        EXPECT_EQ(e.campaignScore, scoreBefore + e.score);
    }
    ASSERT_EQ(player.nextTitles.size(), codes.size() - 1) << "kind 55 before every mission after the first";
    for (std::size_t i = 1; i < codes.size(); ++i) EXPECT_EQ(player.nextTitles[i - 1], player.ends[i].title);
    // The campaign's slots at its final end screen: every mission's result, score and value.
    const CampaignStateRecord& final = player.ends.back().campaign;
    for (std::size_t i = 0; i < codes.size(); ++i) {
        EXPECT_EQ(final.slots[static_cast<long long>(i) + 1].result, 3);
        EXPECT_EQ(final.slots[static_cast<long long>(i) + 1].score, player.ends[i].score);
        EXPECT_GE(final.slots[static_cast<long long>(i) + 1].value, 550);
    }
    EXPECT_GT(player.ends.back().rankText.size(), std::string("FINAL RANK: ").size()) << "a rank with a name";
    ASSERT_FALSE(player.campaignTable.empty()) << "the hall of fame showed the campaign table";
    const ScoreEntry& top = player.campaignTable.front();
    EXPECT_EQ(top.nation, player.introductions.front().nation);
    EXPECT_EQ(top.code, final.campaignCode & 0xFF);
    EXPECT_EQ(top.name.Str(), player.playerName);
    EXPECT_EQ(top.score, player.ends.back().campaignScore);
    EXPECT_EQ(top.gameType, 3);
    EXPECT_EQ(top.title.Str(), campaign);
    EXPECT_EQ(top.majorVictories, codes.size());
    EXPECT_EQ(CampaignState, CampaignStateRecord{}) << "the campaign is cleared at its end";
}

INSTANTIATE_TEST_SUITE_P(BothCampaigns, ForcedVictoryTest, ::testing::Values("JAPAN CAMPAIGN", "USN VENDRIK"));

// The shorter campaign played for real from its first mission until it ends, won or lost,
// with the game saved at the turn message of turn 2, the mission left through the
// headquarters, and the save loaded from the menu to go on.
TEST_F(CampaignTest, TheShorterCampaignIsPlayedToItsEndWithASaveAndALoadOnTheWay) {
    const std::string campaign = "JAPAN CAMPAIGN";
    const std::vector<int> codes = MissionCodes(campaign);
    ASSERT_EQ(codes.size(), 10u);
    CampaignPlayer player(backend_, clock_, campaign, CampaignPlayer::Mode::Play);
    player.saveAndLoad = true;
    player.level = 1;
    player.fleetSize = 6;
    player.visitHeadquarters = true;
    Run(player);
    std::printf("%s\n", Describe(player).c_str());
    SCOPED_TRACE(Describe(player));

    EXPECT_TRUE(player.saved);
    EXPECT_EQ(player.saveFile, "cm_ja_hawaii attack t1.sav") << "the proposed name: nation, title, turns completed";
    EXPECT_TRUE(fs::exists(dir_ / "SAVE" / player.saveFile));
    EXPECT_TRUE(player.loaded);
    EXPECT_GT(player.bought, 0) << "warships bought at the introduction";
    for (const CampaignPlayer::Introduction& intro : player.introductions)
        EXPECT_EQ(intro.level, "CADET") << "the level chosen holds for the campaign, also after the load";
    EXPECT_EQ(player.headquartersVisits, (std::vector<std::string>{"objective", "purchase", "forces", "losses"}));
    EXPECT_EQ(player.campaignAfterLoad, player.campaignAtSave) << "the load brings the campaign back";
    EXPECT_EQ(player.turnAfterLoad, 2) << "the turn the game was saved in";
    ASSERT_GE(player.ends.size(), 2u);
    EXPECT_EQ(player.ends[0].result, 100) << "the first mission was left for the load";
    EXPECT_EQ(player.ends[0].resultText, "MISSION ABORTED");
    EXPECT_EQ(player.ends[0].code, codes[0]);
    // After the load the campaign goes on from the mission it was saved in.
    const std::vector<CampaignPlayer::MissionEnd> played(player.ends.begin() + 1, player.ends.end());
    for (std::size_t i = 0; i < played.size(); ++i) {
        const CampaignPlayer::MissionEnd& e = played[i];
        SCOPED_TRACE(e.title);
        EXPECT_EQ(e.code, codes[i]);
        EXPECT_EQ(e.index, static_cast<int>(i + 1));
        const bool last = i + 1 == played.size();
        if (!last) {
            EXPECT_TRUE(e.result >= 1 && e.result <= 3) << "only the last mission ends the campaign";
        }
    }
    const CampaignPlayer::MissionEnd& last = played.back();
    EXPECT_TRUE(last.campaignFinished || last.result == 0 || last.result == 100);
    if (last.result != 100) {
        EXPECT_EQ(last.rankText.rfind("FINAL RANK: ", 0), 0u) << last.rankText;
    }
    if (last.result >= 1 && last.result <= 3) {
        EXPECT_EQ(played.size(), codes.size());
    } else {
        EXPECT_EQ(ReadBytes(dir_ / "BAZE" / "SK3.OBJ"), ReadBytes(fs::path(BROADSIDE_GAME_DIR) / "BAZE" / "SK3.OBJ"))
            << "a lost campaign enters no table";
    }
    EXPECT_GT(player.orders, 0);
    EXPECT_EQ(CampaignState, CampaignStateRecord{}) << "the campaign is cleared at its end";
}

// A game saved at the first turn's message holds no completed turn: after the load the
// introduction shows the picture again and its OK opens the play window once, at the message
// of turn 1; EXIT TO WINDOWS then ends the program.
TEST_F(CampaignTest, ASaveOfTheFirstTurnLoadsBackIntoTheFirstTurn) {
    CampaignPlayer player(backend_, clock_, "USN VENDRIK", CampaignPlayer::Mode::Play);
    player.saveAndLoad = true;
    player.saveTurn = 1;
    player.quitAfterLoad = true;
    Run(player);
    EXPECT_EQ(player.saveFile, "cm_us_pearl harbor t0.sav");
    EXPECT_TRUE(player.loaded);
    EXPECT_EQ(player.turnAfterLoad, 1);
    EXPECT_EQ(player.turnMessagesAfterLoad, 1) << "the play window opened once";
    EXPECT_EQ(player.campaignAfterLoad, player.campaignAtSave);
    EXPECT_EQ(player.pictures, 2) << "the mission's picture before the first turn, again after the load";
    EXPECT_TRUE(platform::App().Terminated());
}

// Each mission from an index on played for real at CAPTAIN, those before it won at once: a way
// to play every mission of a campaign through the windows, whatever the ones before would
// have come to. Run by hand (--gtest_also_run_disabled_tests), with BROADSIDE_CAMPAIGN (the
// campaign's title, the shorter one by default) and BROADSIDE_FROM (the first index played).
TEST_F(CampaignTest, DISABLED_EachMissionFromAnIndexPlayedForReal) {
    const char* campaign = std::getenv("BROADSIDE_CAMPAIGN");
    const char* from = std::getenv("BROADSIDE_FROM");
    CampaignPlayer player(backend_, clock_, campaign ? campaign : "JAPAN CAMPAIGN", CampaignPlayer::Mode::Play);
    player.playFrom = from ? std::atoi(from) : 1;
    player.fleetSize = 6;
    Run(player);
    std::printf("%s\n", Describe(player).c_str());
}

}  // namespace
