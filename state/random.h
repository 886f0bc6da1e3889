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

// A random search that reseeds from the clock before every attempt: while the clock stands
// still the attempts repeat, and each new millisecond gives a new one. Next() reseeds for the
// next attempt; it is false, without a reseed, once `stillLimit` attempts in a row got the seed
// of the attempt before (the clock has stopped) or `seedLimit` different seeds have been tried.
// On a clock that moves between attempts only `seedLimit` applies.
class ReseededSearch {
public:
    ReseededSearch(int stillLimit, int seedLimit) : stillLimit_(stillLimit), seedLimit_(seedLimit) {}
    bool Next();

private:
    int stillLimit_;
    int seedLimit_;
    int still_ = 0;
    int seeds_ = 0;
    std::uint32_t lastSeed_ = 0;
};
