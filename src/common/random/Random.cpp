/*
 * Turns a 64-bit state, advanced by a fixed step for each draw of bits, into integers and
 * fractions.
 */
#include "common/random/Random.h"

namespace common {

int32_t Random::Next(int32_t min, int32_t max) {
  if (max < min) throw std::out_of_range("The upper bound of a draw is below its lower bound");
  // Spends no bits, so the draws that follow stay the same.
  if (max == min) return min;
  // 64 bits modulo at most 32 leave no bias worth a retry.
  const auto width = static_cast<uint64_t>(int64_t{max} - min);
  return static_cast<int32_t>(min + static_cast<int64_t>(NextBits() % width));
}

// Keeps the top 53 bits, as many as a double holds exactly; the largest result is 1 - 2^-53.
double Random::NextDouble() { return static_cast<double>(NextBits() >> 11) * 0x1.0p-53; }

// SplitMix64.
uint64_t Random::NextBits() {
  uint64_t bits = m_state += 0x9E3779B97F4A7C15;
  bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
  bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
  return bits ^ (bits >> 31);
}

}  // namespace common
