#pragma once

#include <stdexcept>

#include "common/core/Strings.h"

namespace common {

using MutableByteSpan = std::span<uint8_t>;

inline Bytes ToBytes(ByteSpan bytes) { return {bytes.begin(), bytes.end()}; }

// `count` elements from `offset`; throws std::out_of_range unless they all lie inside `whole`.
template <class T>
std::span<T> AsSegment(std::span<T> whole, size_t offset, size_t count) {
  if (offset > whole.size() || count > whole.size() - offset) {
    throw std::out_of_range("The segment lies outside its buffer");
  }
  return whole.subspan(offset, count);
}

}  // namespace common
