#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>

#include "common/core/Namespaces.h"

namespace common {

// Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
template <std::floating_point Real>
Real RoundHalfEven(Real value) {
  return std::nearbyint(value);
}

// Drops the fraction. Unlike a cast it is defined for every value: it saturates, and gives 0 for NaN.
template <std::integral Integer = int32_t>
Integer TruncateToInt(double value) {
  using Limits = std::numeric_limits<Integer>;
  if (std::isnan(value)) return 0;
  if (value <= static_cast<double>(Limits::min())) return Limits::min();
  if (value >= static_cast<double>(Limits::max())) return Limits::max();
  return static_cast<Integer>(value);
}

inline int32_t RoundToInt(double value) { return TruncateToInt(RoundHalfEven(value)); }
inline int32_t FloorToInt(double value) { return TruncateToInt(std::floor(value)); }
inline int32_t CeilToInt(double value) { return TruncateToInt(std::ceil(value)); }

}  // namespace common
