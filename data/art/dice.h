// Deterministic pseudo-random numbers for the drawings: the same pictures on every build.
#pragma once

#include <algorithm>
#include <cstdint>

namespace art {

struct Dice {
  uint32_t s;
  double operator()() {  // 0..1
    s = s * 1664525u + 1013904223u;
    return (s >> 8) / double(1 << 24);
  }
  double In(double a, double b) { return a + (b - a) * (*this)(); }
  int Pick(int n) { return std::min(n - 1, int((*this)() * n)); }
};

}  // namespace art
