#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <stdexcept>
#include <utility>

namespace common {

// A small pseudo-random generator whose sequence depends on its seed alone, on every platform.
class Random {
 public:
  explicit Random(int32_t seed) : m_state(static_cast<uint64_t>(seed)) {}

  // In [0, INT32_MAX).
  int32_t Next() { return Next(0, INT32_MAX); }
  // In [0, max).
  int32_t Next(int32_t max) { return Next(0, max); }
  // In [min, max), or min when the two are equal. Throws std::out_of_range when max is below min.
  int32_t Next(int32_t min, int32_t max);
  double Next(double min, double max) { return min + (max - min) * NextDouble(); }
  float Next(float min, float max) { return min + (max - min) * static_cast<float>(NextDouble()); }
  // In [0, 1).
  double NextDouble();

  // One of the values. Throws std::out_of_range when there is none.
  template <class List>
  auto Range(const List& values) {
    return *Pick(values);
  }

  // Takes one of the values out of the list.
  template <class List>
  auto RangeAndRemove(List& values) {
    const auto picked = Pick(values);
    auto value = std::move(*picked);
    values.erase(picked);
    return value;
  }

  template <class List>
  void Shuffle(List& values) {
    for (auto count = static_cast<int32_t>(std::size(values)); count > 1; --count) {
      std::iter_swap(std::begin(values) + count - 1, std::begin(values) + Next(count));
    }
  }

 private:
  uint64_t NextBits();

  template <class List>
  auto Pick(List& values) {
    if (std::size(values) == 0) throw std::out_of_range("There is nothing to pick from");
    return std::next(std::begin(values), Next(static_cast<int32_t>(std::size(values))));
  }

  uint64_t m_state;
};

}  // namespace common
