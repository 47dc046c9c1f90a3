#pragma once

#include <bit>
#include <cstring>
#include <string>
#include <type_traits>

#include "common/bytes/Bytes.h"

// Fixed-width little-endian values in byte buffers. Every access outside the buffer throws std::out_of_range.
namespace common {

static_assert(std::endian::native == std::endian::little, "Values are copied as they lie in memory");

// A 96-bit decimal number, in the order in which its words are stored.
struct Decimal {
  uint32_t Flags{};  // Scale in bits 16 to 23, sign in bit 31.
  uint32_t High{};
  uint32_t Low{};
  uint32_t Middle{};

  bool operator==(const Decimal&) const = default;
};

template <class T>
concept FixedWidth = std::is_arithmetic_v<T> || std::is_same_v<T, Decimal>;

// A cursor that reads values one after the other. A read that fails leaves it where it was.
struct FastBinaryReader {
  ByteSpan Buffer;
  size_t Position = 0;

  size_t Remaining() const { return Position < Buffer.size() ? Buffer.size() - Position : 0; }

  // The next `count` bytes, without copying them.
  ByteSpan ReadBytes(size_t count) {
    const ByteSpan bytes = AsSegment(Buffer, Position, count);
    Position += count;
    return bytes;
  }

  template <FixedWidth T>
  T Read() {
    if constexpr (std::is_same_v<T, bool>) {
      return Read<uint8_t>() != 0;
    } else {
      T value;
      std::memcpy(&value, ReadBytes(sizeof value).data(), sizeof value);
      return value;
    }
  }

  // Fills `destination`.
  void Read(MutableByteSpan destination);
  // A 32-bit count, then that many UTF-16 units.
  std::u16string ReadString();
};

// A cursor that writes values one after the other. A write that fails changes nothing.
struct FastBinaryWriter {
  MutableByteSpan Buffer;
  size_t Position = 0;

  template <FixedWidth T>
  void Write(T value) {
    std::memcpy(AsSegment(Buffer, Position, sizeof value).data(), &value, sizeof value);
    Position += sizeof value;
  }

  void Write(ByteSpan bytes);
  void Write(std::u16string_view text);
};

// The same at an explicit offset.
namespace FastBinaryConverter {

template <FixedWidth T>
T To(ByteSpan bytes, size_t offset = 0) {
  return FastBinaryReader{bytes, offset}.Read<T>();
}

inline std::u16string ToString(ByteSpan bytes, size_t offset = 0) {
  return FastBinaryReader{bytes, offset}.ReadString();
}

// Returns the number of bytes that the value occupies.
template <class T>
size_t ToBytes(const T& value, MutableByteSpan bytes, size_t offset = 0) {
  FastBinaryWriter writer{bytes, offset};
  writer.Write(value);
  return writer.Position - offset;
}

}  // namespace FastBinaryConverter
}  // namespace common
