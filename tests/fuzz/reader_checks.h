// The game's file readers, each fed one input as its file and checked: it takes the file or
// refuses it with its own error naming the file, and what it takes keeps the game's tables in
// their bounds. Shared by the fuzz targets (one per reader) and the replay of their kept cases.
#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace fuzz {

struct ReaderCheck {
    const char* name;  // the target's name and the folder of its kept cases under tests/fuzz
    // Empty when the input behaves; else what went wrong.
    std::string (*check)(std::span<const std::uint8_t> input);
};

// Every reader's check, in a fixed order.
const std::vector<ReaderCheck>& ReaderChecks();
const ReaderCheck* FindReaderCheck(const std::string& name);

// The game folder the checks read besides the input: BROADSIDE_GAME in the environment, else
// `fallback`. Call once before the first check.
void PrepareReaderChecks(const char* fallback);

}  // namespace fuzz
