// The sound effects in the built game folder: every file the effect codes name is there, is a
// sound the game's player takes, is not silent, and lasts about as long as the game waits for it.
#include <cstdint>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "platform/file_error.h"
#include "platform/file_paths.h"
#include "platform/sound.h"

namespace {

// The file's samples as the game plays them (stereo at platform::kSoundRate).
std::vector<int16_t> Played(const std::string& game_path) {
  const auto path = platform::ResolveIn(BROADSIDE_GAME_DIR, game_path);
  return platform::DecodeWave(platform::ReadWholeFile(path), path);
}

struct Expected {
  const char* path;  // as the game spells it
  double min_s, max_s;
};

// Move sounds play without a wait and must end before the next step; shots and the sinking are
// waited for, so each lasts about as long as its wait.
const Expected kSounds[] = {
    {"EFF\\SIR10.WAV", 0.2, 1.0},    {"EFF\\SIR_SON.WAV", 0.2, 1.0}, {"EFF\\SIR20.WAV", 0.2, 1.0},
    {"EFF\\SIR30.WAV", 0.2, 1.0},    {"EFF\\SIR_AV.WAV", 0.2, 1.0},  {"EFF\\BUM_FRCO.WAV", 0.25, 0.36},
    {"EFF\\BUM_SUB.WAV", 0.95, 1.15}, {"EFF\\BUM_DE.WAV", 0.38, 0.5}, {"EFF\\BUM_CR.WAV", 0.34, 0.45},
    {"EFF\\BUM_BB.WAV", 0.4, 0.52},  {"EFF\\BUM_AV.WAV", 0.85, 1.05}, {"EFF\\BUM_ART.WAV", 0.3, 0.5},
    {"EFF\\POTOP.WAV", 1.4, 1.6},    {"EFF\\1CLICK.wav", 0.03, 0.1},
};

TEST(Sounds, EveryEffectIsAudibleOfTheKindPlayedAndOfFittingLength) {
  for (const auto& e : kSounds) {
    SCOPED_TRACE(e.path);
    std::vector<int16_t> samples;
    ASSERT_NO_THROW(samples = Played(e.path));
    const double seconds = double(samples.size()) / 2 / platform::kSoundRate;
    EXPECT_GE(seconds, e.min_s);
    EXPECT_LE(seconds, e.max_s);
    int peak = 0;
    for (int16_t s : samples) peak = std::max(peak, std::abs(int(s)));
    EXPECT_GT(peak, 8000) << "too quiet";
    EXPECT_LT(peak, 32767) << "clipped";
    // No click at either end.
    ASSERT_FALSE(samples.empty());
    EXPECT_LT(std::abs(int(samples.front())), 200);
    EXPECT_LT(std::abs(int(samples.back())), 200);
  }
}

}  // namespace
