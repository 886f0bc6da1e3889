// The game's one random generator: a 32-bit linear congruential state, reseeded from the
// time of day on the injectable clock.
#pragma once
#include <cstdint>

// The generator state; tests and saved traces may set it directly.
extern std::uint32_t RandSeed;

// Reseeds from the clock's time of day in milliseconds.
void Randomize();

// Advances the state: state * 134775813 + 1 (mod 2^32). Returns the new state.
std::uint32_t NextRandomState();

// A draw below n: the high 32 bits of the new state times n. 0 for n = 0.
std::uint32_t Random(std::uint32_t n);

// A real draw in [0, 1): the new state divided by 2^32.
long double RandomReal();

// A random search: its first attempt reseeds from the clock and every later one draws on from
// there, so attempts differ though the clock stands still (a reseed within one millisecond
// would repeat the attempt before). Next() is false once `limit` attempts were made.
class ReseededSearch {
public:
    explicit ReseededSearch(int limit) : limit_(limit) {}
    bool Next();

private:
    int limit_;
    int attempts_ = 0;
};
