// What varies the plays of the sweeps: the point of the scripted clock each play starts from,
// which the computer's reseeds take. It follows from one seed (BROADSIDE_SEED, 1 by default), so
// a run is repeatable and a failing test is replayed with the line ReplayHint gives.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>

inline std::uint32_t SweepSeed() {
    const char* s = std::getenv("BROADSIDE_SEED");
    return s != nullptr && *s != '\0' ? static_cast<std::uint32_t>(std::strtoul(s, nullptr, 10)) : 1u;
}

// The clock's start for one play: a time of day (ms) drawn from the seed and what names the play.
inline std::uint64_t PlayClockStart(std::uint32_t seed, std::uint64_t what) {
    std::uint64_t z = (static_cast<std::uint64_t>(seed) << 32 | 0x9E3779B9u) ^ (what * 0xBF58476D1CE4E5B9ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return (z ^ (z >> 31)) % 86'400'000ull;
}

// How to run the current test again with the same plays.
inline std::string ReplayHint() {
    const ::testing::TestInfo* t = ::testing::UnitTest::GetInstance()->current_test_info();
    return "replay: BROADSIDE_SEED=" + std::to_string(SweepSeed()) + " build/tests/sweeps/test_sweeps --gtest_filter='" +
           t->test_suite_name() + "." + t->name() + "'";
}
