/*
 * Draws share RandSeed, so the order of calls decides each result and equal seeds replay equal
 * sequences.
 */
#include "state/random.h"

#include "platform/clock.h"

std::uint32_t RandSeed = 0;

void Randomize() { RandSeed = platform::GetClock().TimeOfDayMs(); }

std::uint32_t NextRandomState() {
    RandSeed = RandSeed * 134775813u + 1u;
    return RandSeed;
}

std::uint32_t Random(std::uint32_t n) {
    // The 64-bit product keeps its high half: state 2147483648 with n = 6 gives 3.
    const std::uint64_t state = NextRandomState();
    return static_cast<std::uint32_t>((state * n) >> 32);
}

long double RandomReal() { return static_cast<long double>(NextRandomState()) / 4294967296.0L; }

bool ReseededSearch::Next() {
    if (attempts_ >= limit_) return false;
    if (attempts_++ == 0) Randomize();
    return true;
}
