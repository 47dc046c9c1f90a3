#pragma once

#include <cstdint>

// Flags kept in the bits of a 32-bit integer. The index counts modulo 32.
namespace common::BitHelper {

constexpr uint32_t Mask(int32_t index) { return 1U << (static_cast<uint32_t>(index) % 32); }

constexpr bool GetBit(int32_t value, int32_t index) { return (static_cast<uint32_t>(value) & Mask(index)) != 0; }

[[nodiscard]] constexpr int32_t SetBit(int32_t value, int32_t index, bool bit) {
  const auto bits = static_cast<uint32_t>(value);
  return static_cast<int32_t>(bit ? bits | Mask(index) : bits & ~Mask(index));
}

}  // namespace common::BitHelper
