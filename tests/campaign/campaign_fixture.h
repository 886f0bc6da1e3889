// The game folder of the build for a whole campaign played through the program itself: its
// files linked into a scratch folder with score tables and a save folder of its own, the menu's
// start-up and every hook installed, the scripted clock.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <span>
#include <string>
#include <vector>

#include "devtools/scenario_base.h"
#include "platform/app.h"
#include "platform/clock.h"
#include "platform/headless.h"
#include "screens/install_hooks.h"
#include "screens/score_tables.h"
#include "screens/startup.h"
#include "state/game_state.h"
#include "state/hooks.h"
#include "state/scenario.h"
#include "tests/campaign/campaign_player.h"
#include "tests/support/game_folder.h"

// The game folder of the build, linked, with score tables and a save folder of its own.
class CampaignTest : public ::testing::Test {
protected:
    CampaignTest() : scoped_(clock_), backend_(&clock_) {
        std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(test.begin(), test.end(), '/', '_');  // a parameter's index
        dir_ = std::filesystem::temp_directory_path() / ("broadside_campaign_" + std::to_string(::getpid()) + "_" + test);
        std::filesystem::remove_all(dir_);
        LinkGameFolderWithOwnScoreTables(BROADSIDE_GAME_DIR, dir_);
        before_ = std::filesystem::current_path();
        std::filesystem::current_path(dir_);
        platform::App().Reset();
        ResetHooks();
        MenuUnitInit(&ScenarioBaseInit);
        InstallAllHooks();
    }
    ~CampaignTest() override {
        ResetHooks();
        platform::App().Reset();
        std::filesystem::current_path(before_);
        std::filesystem::remove_all(dir_);
    }

    // Runs the program with the player until EXIT GAME; a stuck wait fails the test.
    void Run(CampaignPlayer& player) {
        player.Start();
        try {
            ProgramMain();
        } catch (const platform::ScriptExhausted& e) {
            ADD_FAILURE() << "stuck: " << e.where << " (after " << player.ends.size() << " end screens, "
                          << player.waits << " waits)";
        }
        EXPECT_TRUE(player.exited) << "the program did not get back to the menu";
        EXPECT_TRUE(player.faults.empty()) << player.faults.front();
    }

    // The mission codes of a campaign, in order, as the scenario file lists them.
    static std::vector<int> MissionCodes(const std::string& title) {
        std::vector<int> codes;
        const std::vector<std::uint8_t> file = ReadScenarioFile();
        for (std::size_t at = 0; at + ScenarioRecordSize <= file.size(); at += ScenarioRecordSize) {
            const ScenarioRecord r = DecodeScenarioRecord(std::span(file).subspan(at, ScenarioRecordSize));
            if (r.kind != 3 || r.title.Str() != title) continue;
            for (std::uint8_t c : r.missionCodes)
                if (c != 0) codes.push_back(c);
        }
        return codes;
    }

    static std::string ReadBytes(const std::filesystem::path& p) {
        std::ifstream in(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    static std::string Describe(const CampaignPlayer& p) {
        std::string s;
        for (const CampaignPlayer::MissionEnd& e : p.ends)
            s += "\n  " + std::to_string(e.index) + ". " + e.title + " (" + std::to_string(e.code) + "): " +
                 e.resultText + " in turn " + std::to_string(e.turns) + ", score " + std::to_string(e.score) +
                 ", campaign " + std::to_string(e.campaignScore);
        return s;
    }

    platform::ScriptedClock clock_{1000, 1};
    platform::ScopedClock scoped_;
    platform::HeadlessBackend backend_;
    std::filesystem::path dir_, before_;
};
