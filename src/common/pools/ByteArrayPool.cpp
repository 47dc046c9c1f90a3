/*
 * Lends byte arrays and takes them back. Rent turns a length into a size class, and TakeFree looks
 * for a waiting array of exactly that capacity before a new one is allocated. The destructor of
 * PooledBytes hands the array to Return, which files it under the same capacity or lets it go. One
 * lock guards the free arrays and the counters.
 */
#include "common/pools/ByteArrayPool.h"

#include <algorithm>
#include <bit>

#include "common/core/log/Logger.h"

namespace common {

PooledBytes::~PooledBytes() {
  // One that was default-made or moved from has no array to give back.
  if (m_array) ByteArrayPool::Instance().Return(std::move(m_array), m_capacity);
}

void PooledBytes::Resize(size_t size) {
  if (size > m_capacity) throw std::out_of_range("Pooled bytes cannot outgrow their array");
  m_size = size;
}

// The capacity has to move with its array, because Return files the array under it.
void PooledBytes::Swap(PooledBytes& other) noexcept {
  std::swap(m_array, other.m_array);
  std::swap(m_size, other.m_size);
  std::swap(m_capacity, other.m_capacity);
}

// For 130 bytes, `rounded` is 144 and `step` 32, which gives 160. Up to 64 bytes every multiple of
// 16 is a class, as a quarter step there would be finer than Align.
size_t ByteArrayPool::ClassOf(size_t length) {
  const size_t rounded = (length + Align - 1) / Align * Align;
  if (rounded <= 4 * Align) return rounded;
  // A quarter of the power of two below: 80, 96, 112, 128, then 160, 192, 224, 256, and so on.
  const size_t step = size_t{1} << (std::bit_width(rounded - 1) - 3);
  return (rounded + step - 1) / step * step;
}

PooledBytes ByteArrayPool::Rent(size_t length) {
  // Checked before the rounding, whose addition could wrap for a huge length.
  if (length > MaxLength) throw std::length_error("The length is outside the pool's range");
  PooledBytes bytes;
  bytes.m_size = (length + Align - 1) / Align * Align;
  bytes.m_capacity = ClassOf(length);
  bytes.m_array = TakeFree(bytes.m_capacity);
  if (!bytes.m_array) bytes.m_array = std::make_unique<uint8_t[]>(bytes.m_capacity);
  return bytes;
}

PooledBytes ByteArrayPool::RentSegment(size_t length) {
  PooledBytes bytes = Rent(length);
  bytes.Resize(length);
  return bytes;
}

ByteArrayPool::Array ByteArrayPool::TakeFree(size_t capacity) {
  const std::lock_guard lock(m_lock);
  ++m_rentCount;
  m_rentSize += static_cast<int64_t>(capacity);
  const auto free = m_freeChunks.find(capacity);
  if (free == m_freeChunks.end()) return nullptr;
  Array array = std::move(free->second.back());
  free->second.pop_back();
  // No list stays in the map empty, which is what lets `back()` above go unchecked.
  if (free->second.empty()) m_freeChunks.erase(free);
  m_freeSize -= capacity;
  return array;
}

void ByteArrayPool::Return(Array array, size_t capacity) {
  const std::lock_guard lock(m_lock);
  --m_rentCount;
  m_rentSize -= static_cast<int64_t>(capacity);
  // The array is freed with the parameter; the rent counters have already been lowered.
  if (m_freeSize + capacity > MaxFreeSize) return;
  m_freeSize += capacity;
  m_freeChunks[capacity].push_back(std::move(array));
}

int32_t ByteArrayPool::RentCount() const {
  const std::lock_guard lock(m_lock);
  return m_rentCount;
}

int64_t ByteArrayPool::RentSize() const {
  const std::lock_guard lock(m_lock);
  return m_rentSize;
}

int64_t ByteArrayPool::FreeSize() const {
  const std::lock_guard lock(m_lock);
  return static_cast<int64_t>(m_freeSize);
}

// Holds no lock here, since the getters take the mutex themselves and it is not re-entrant.
void ByteArrayPool::DumpLeaks() const {
  if (RentCount() > 0) Logger::LogWarning("ByteArrayPool Leaks RentCount: {0}, RentSize: {1}", RentCount(), RentSize());
}

PooledBytes ToArrayByPool(ByteSpan bytes) {
  PooledBytes copy = ByteArrayPool::Instance().RentSegment(bytes.size());
  std::ranges::copy(bytes, copy.begin());
  return copy;
}

PooledBytes GetBytesByPool(std::string_view text) { return ToArrayByPool(AsBytes(text)); }

}  // namespace common
