// The fuzz target's seeds and the cases it found, replayed through the loader's checks.
#include <gtest/gtest.h>

#include <filesystem>

#include "state/record_io.h"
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
    for (const char* seed : {"seed_37.sav", "seed_42.sav", "seed_44.sav"}) {
        SCOPED_TRACE(seed);
        const auto bytes = ReadFileBytes(std::string(BROADSIDE_SOURCE_DIR) + "/tests/fuzz/saved_game/" + seed);
        // No value means the load succeeded. Encoding reads the running game, so it has to follow
        // the load.
        EXPECT_EQ(ApplySavedGame(bytes), std::nullopt);
        EXPECT_EQ(EncodeSavedGame(), bytes);
    }
}

}  // namespace
