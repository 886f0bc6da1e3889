// A clean game state for every test: unit types set, both resets run, no hooks, a scripted
// clock, and the fixture game folder as GameDir.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "platform/clock.h"
#include "state/game_state.h"
#include "state/hooks.h"
#include "state/map_file.h"
#include "state/range_masks.h"
#include "state/unit_types.h"

class StateTest : public ::testing::Test {
protected:
    StateTest() : scoped_(clock_) {
        InitUnitTypes();
        GameType = 0;
        ClearGameState();
        ClearCampaignState();
        ZoneTable.Fill({});
        ResetHooks();
        GameDir = FixtureGameDir();
    }
    ~StateTest() override {
        ResetHooks();
        if (!tempDir_.empty()) std::filesystem::remove_all(tempDir_);
    }

    static std::string FixtureGameDir() { return std::string(BROADSIDE_FIXTURES) + "/state"; }

    // A scratch game folder for files a test writes itself; becomes GameDir.
    std::filesystem::path UseTempGameDir() {
        if (tempDir_.empty()) {
            const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
            tempDir_ = std::filesystem::temp_directory_path() /
                       (std::string("broadside_state_") + info->test_suite_name() + "_" + info->name() + "_" +
                        std::to_string(::getpid()));
            std::filesystem::remove_all(tempDir_);
            std::filesystem::create_directories(tempDir_);
        }
        GameDir = tempDir_.string();
        return tempDir_;
    }

    void WriteGameFile(const std::string& relative, const std::string& text) {
        const std::filesystem::path p = UseTempGameDir() / relative;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << text;
    }

    platform::ScriptedClock clock_{1000, 1};

private:
    platform::ScopedClock scoped_;
    std::filesystem::path tempDir_;
};
