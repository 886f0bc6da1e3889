// The sound effects in the built game folder: every file the effect codes name is there, is
// 16-bit mono PCM, is not silent, and lasts about as long as the game waits for it.
#include <cstdint>
#include <cstring>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <vector>

#include "platform/file_paths.h"

namespace {

struct Wav {
  bool ok = false;
  std::string error;
  int format = 0, channels = 0, rate = 0, bits = 0;
  std::vector<int16_t> samples;
  double Seconds() const { return rate ? double(samples.size()) / rate : 0; }
};

uint32_t Le(const std::vector<uint8_t>& b, size_t at, int bytes) {
  uint32_t v = 0;
  for (int i = 0; i < bytes; ++i) v |= uint32_t(b.at(at + i)) << (8 * i);
  return v;
}

Wav ReadWav(const std::string& game_path) {
  Wav w;
  std::ifstream in(platform::ResolveIn(BROADSIDE_GAME_DIR, game_path), std::ios::binary);
  if (!in) return w.error = "missing", w;
  std::vector<uint8_t> b((std::istreambuf_iterator<char>(in)), {});
  if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) || std::memcmp(b.data() + 8, "WAVE", 4))
    return w.error = "not RIFF/WAVE", w;
  for (size_t at = 12; at + 8 <= b.size();) {
    uint32_t size = Le(b, at + 4, 4);
    if (at + 8 + size > b.size()) return w.error = "chunk overruns the file", w;
    if (!std::memcmp(b.data() + at, "fmt ", 4)) {
      w.format = Le(b, at + 8, 2);
      w.channels = Le(b, at + 10, 2);
      w.rate = Le(b, at + 12, 4);
      w.bits = Le(b, at + 22, 2);
    } else if (!std::memcmp(b.data() + at, "data", 4)) {
      for (uint32_t i = 0; i + 1 < size; i += 2)
        w.samples.push_back(static_cast<int16_t>(Le(b, at + 8 + i, 2)));
    }
    at += 8 + size + (size & 1);
  }
  w.ok = true;
  return w;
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

TEST(Sounds, EveryEffectIsAudible16BitMonoPcmOfFittingLength) {
  for (const auto& e : kSounds) {
    SCOPED_TRACE(e.path);
    Wav w = ReadWav(e.path);
    ASSERT_TRUE(w.ok) << w.error;
    EXPECT_EQ(w.format, 1);
    EXPECT_EQ(w.channels, 1);
    EXPECT_EQ(w.bits, 16);
    EXPECT_GE(w.rate, 11025);
    EXPECT_GE(w.Seconds(), e.min_s);
    EXPECT_LE(w.Seconds(), e.max_s);
    int peak = 0;
    for (int16_t s : w.samples) peak = std::max(peak, std::abs(int(s)));
    EXPECT_GT(peak, 8000) << "too quiet";
    EXPECT_LT(peak, 32767) << "clipped";
    // No click at either end.
    ASSERT_FALSE(w.samples.empty());
    EXPECT_LT(std::abs(int(w.samples.front())), 200);
    EXPECT_LT(std::abs(int(w.samples.back())), 200);
  }
}

}  // namespace
