// The fuzz targets' seeds and the cases they found, replayed through their checks.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "state/record_io.h"
#include "tests/fuzz/reader_checks.h"
#include "tests/fuzz/saved_game_check.h"

namespace {

TEST(SavedGameCases, EveryKeptCaseLoadsOrIsRefusedCleanly) {
    fuzz::PrepareLoader(BROADSIDE_GAME_DIR);
    int cases = 0;
    // A case is added by dropping its file in this folder; the trace names the file when one
    // fails.
    for (const auto& e : std::filesystem::directory_iterator(std::string(BROADSIDE_SOURCE_DIR) + "/tests/fuzz/saved_game")) {
        SCOPED_TRACE(e.path().filename().string());
        EXPECT_EQ(fuzz::CheckSavedGameInput(ReadFileBytes(e.path())), "");
        ++cases;
    }
    // Without this an empty folder would pass, as the loop would check nothing.
    EXPECT_GE(cases, 3) << "the seeds";
}

TEST(SavedGameCases, TheSeedsAreGamesThatLoad) {
    fuzz::PrepareLoader(BROADSIDE_GAME_DIR);
    for (const char* seed : {"seed_37.sav", "seed_42.sav", "seed_44.sav", "seed_played.sav", "seed_played_later.sav"}) {
        SCOPED_TRACE(seed);
        const auto bytes = ReadFileBytes(std::string(BROADSIDE_SOURCE_DIR) + "/tests/fuzz/saved_game/" + seed);
        EXPECT_EQ(ApplySavedGame(bytes), std::nullopt);
        EXPECT_EQ(EncodeSavedGame(), bytes);
    }
}

// Every folder here but the saved games' holds the kept cases of one reader's check.
TEST(ReaderCases, EveryKeptCaseIsTakenOrRefusedCleanly) {
    fuzz::PrepareReaderChecks(BROADSIDE_GAME_DIR);
    std::set<std::string> folders;
    for (const auto& e : std::filesystem::directory_iterator(std::string(BROADSIDE_SOURCE_DIR) + "/tests/fuzz"))
        if (e.is_directory() && e.path().filename() != "saved_game") folders.insert(e.path().filename().string());
    for (const fuzz::ReaderCheck& check : fuzz::ReaderChecks()) {
        SCOPED_TRACE(check.name);
        ASSERT_EQ(folders.erase(check.name), 1u) << "no folder of kept cases";
        int cases = 0;
        for (const auto& e : std::filesystem::directory_iterator(std::string(BROADSIDE_SOURCE_DIR) + "/tests/fuzz/" + check.name)) {
            SCOPED_TRACE(e.path().filename().string());
            EXPECT_EQ(check.check(ReadFileBytes(e.path())), "");
            ++cases;
        }
        EXPECT_GE(cases, 1) << "a seed at least";
    }
    EXPECT_TRUE(folders.empty()) << "a folder without a check: " << *folders.begin();
}

}  // namespace

namespace {

// Every one-byte change of a seed, each byte once raised by one and once with its top bit
// turned: how many the loader refuses, and of those it takes how many leave a board the
// check rejects or cannot play two turns (BROADSIDE_SWEEP_PLAY=1; slow, best on the
// RelWithDebInfo build). BROADSIDE_SWEEP_SEED names the seed (default seed_42.sav).
TEST(SavedGameCases, DISABLED_EveryOneByteChangeOfASeed) {
    fuzz::PrepareLoader(BROADSIDE_GAME_DIR);
    const char* name = std::getenv("BROADSIDE_SWEEP_SEED");
    const auto good =
        ReadFileBytes(std::string(BROADSIDE_SOURCE_DIR) + "/tests/fuzz/saved_game/" + (name ? name : "seed_42.sav"));
    const bool play = std::getenv("BROADSIDE_SWEEP_PLAY") != nullptr;
    int files = 0, refused = 0, accepted = 0, unsound = 0, unplayable = 0;
    std::map<std::string, int> faults;
    for (std::size_t at = 0; at < good.size(); ++at) {
        for (const std::uint8_t v : {static_cast<std::uint8_t>(good[at] + 1), static_cast<std::uint8_t>(good[at] ^ 0x80)}) {
            std::vector<std::uint8_t> bytes = good;
            bytes[at] = v;
            ++files;
            if (ApplySavedGame(bytes)) {
                ++refused;
                continue;
            }
            ++accepted;
            std::string fault = CheckBoard();
            if (!fault.empty()) {
                ++unsound;
            } else if (play) {
                fault = fuzz::PlayTwoTurnsStanding();
                if (!fault.empty()) ++unplayable;
            }
            if (!fault.empty()) {
                ++faults[fault.substr(0, 40)];
                if (faults[fault.substr(0, 40)] == 1)
                    std::printf("record %zu byte %zu := %d: %s\n", at / SavedRecordSize, at % SavedRecordSize, v,
                                fault.c_str());
            }
        }
    }
    std::printf("%d files: %d refused, %d accepted, %d of them with an unsound board, %d that cannot play two turns\n",
                files, refused, accepted, unsound, unplayable);
    EXPECT_EQ(unsound + unplayable, 0);
}

}  // namespace
