#pragma once

#include <memory>
#include <mutex>
#include <unordered_map>

#include "common/bytes/Bytes.h"
#include "common/core/Singleton.h"

namespace common {

// Bytes rented from the ByteArrayPool; they go back when this dies. Converts to a span.
class PooledBytes {
 public:
  PooledBytes() = default;
  PooledBytes(PooledBytes&& other) noexcept { Swap(other); }
  PooledBytes& operator=(PooledBytes other) noexcept {
    Swap(other);
    return *this;
  }
  ~PooledBytes();

  uint8_t* data() { return m_array.get(); }
  const uint8_t* data() const { return m_array.get(); }
  size_t size() const { return m_size; }
  bool empty() const { return m_size == 0; }
  uint8_t* begin() { return data(); }
  uint8_t* end() { return data() + m_size; }
  const uint8_t* begin() const { return data(); }
  const uint8_t* end() const { return data() + m_size; }

  MutableByteSpan Span() { return {data(), m_size}; }
  ByteSpan Span() const { return {data(), m_size}; }

  // The length of the array behind the bytes.
  // Changes the count of bytes in use; throws std::out_of_range beyond the capacity.
  void Resize(size_t size);

 private:
  friend class ByteArrayPool;
  void Swap(PooledBytes& other) noexcept;

  std::unique_ptr<uint8_t[]> m_array;
  size_t m_size = 0;
  size_t m_capacity = 0;
};

// Keeps network and codec buffers for reuse, in size classes, so that a steady flow of messages does not
// allocate. A class serves every length above the one below it, four classes to each doubling, so that what waits for
// reuse follows how many arrays were out at once and not how many lengths were ever asked for: with a class for each
// length, the snapshots and records of boards of every size left arrays behind that no later message fitted exactly.
// A reused array holds what its last renter left in it. Safe on any thread.
class ByteArrayPool : public Singleton<ByteArrayPool> {
 public:
  static constexpr size_t Align = 16;
  static constexpr size_t MaxLength = 2'147'483'632;
  // The most that arrays waiting for reuse hold in all; one that would pass it is let go, so that a burst of large
  // messages does not keep its memory for ever.
  static constexpr size_t MaxFreeSize = 64 << 20;

  // A whole array: `length` rounded up to a multiple of Align, in an array of its class (which `Resize` may fill).
  // Throws std::length_error above MaxLength, which is where a negative length from the wire ends up.
  PooledBytes Rent(size_t length);
  // Exactly `length` bytes of such an array.
  PooledBytes RentSegment(size_t length);

  // What is rented and not yet back.
  int32_t RentCount() const;
  int64_t RentSize() const;
  // What waits for reuse.
  int64_t FreeSize() const;

  // The length of the arrays that serve `length` bytes.
  static size_t ClassOf(size_t length);
  // Logs a warning when arrays are still out.
  void DumpLeaks() const;

 private:
  friend class PooledBytes;
  using Array = std::unique_ptr<uint8_t[]>;

  Array TakeFree(size_t capacity);
  void Return(Array array, size_t capacity);

  mutable std::mutex m_lock;
  std::unordered_map<size_t, std::vector<Array>> m_freeChunks;
  int32_t m_rentCount = 0;
  int64_t m_rentSize = 0;
  size_t m_freeSize = 0;
};

// A pooled copy of the bytes.
PooledBytes ToArrayByPool(ByteSpan bytes);
// A pooled copy of the text's UTF-8 bytes.
PooledBytes GetBytesByPool(std::string_view text);

}  // namespace common
