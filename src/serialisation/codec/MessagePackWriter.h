#pragma once

#include <bit>
#include <cstring>

#include "common/records/Value.h"
#include "serialisation/codec/MessagePackCode.h"

namespace serialisation {

// Writes MessagePack items, each in its shortest form unless said otherwise, into a buffer that it grows and reuses.
class MessagePackWriter {
 public:
  MessagePackWriter() = default;
  MessagePackWriter(const MessagePackWriter&) = delete;
  MessagePackWriter& operator=(const MessagePackWriter&) = delete;

  // Valid until the next write.
  ByteSpan Written() const { return {m_buffer.data(), m_next}; }
  void Clear() { m_next = m_buffer.data(); }

  void WriteNil() { WriteCode(MessagePackCode::Nil); }
  void WriteBool(bool flag) { WriteCode(flag ? MessagePackCode::True : MessagePackCode::False); }
  void WriteFloat32(float number) { WriteFixed(MessagePackCode::Float32, std::bit_cast<uint32_t>(number)); }
  void WriteFloat64(double number) { WriteFixed(MessagePackCode::Float64, std::bit_cast<uint64_t>(number)); }

  void WriteInteger(int64_t number) {
    if (number >= -32 && number <= MessagePackCode::MaxPositiveFixInt) return WriteCode(static_cast<uint8_t>(number));
    WriteWideInteger(number);
  }

  void WriteArrayHeader(size_t count) {
    count < 16 ? WriteCode(static_cast<uint8_t>(MessagePackCode::FixArray | count))
               : WriteLength(MessagePackCode::Array16, count);
  }
  void WriteMapHeader(size_t count) {
    count < 16 ? WriteCode(static_cast<uint8_t>(MessagePackCode::FixMap | count))
               : WriteLength(MessagePackCode::Map16, count);
  }
  void WriteString(std::string_view text) {
    text.size() < 32 ? WriteCode(static_cast<uint8_t>(MessagePackCode::FixStr | text.size()))
                     : WriteShortLength(MessagePackCode::Str8, text.size());
    WriteRaw(AsBytes(text));
  }
  void WriteBinary(ByteSpan bytes);
  void WriteExtensionHeader(int8_t type, size_t length);
  void WriteDateTime(DateTime time);
  // Numbers keep their width, so that the reader learns their type.
  void WriteValue(const Value& value);

  // The code, then the number in its full width.
  template <std::integral T>
  void WriteFixed(uint8_t code, T number) {
    uint8_t* const at = Extend(1 + sizeof(T));
    at[0] = code;
    StoreBigEndian(at + 1, number);
  }

  void WriteRaw(ByteSpan bytes) {
    if (!bytes.empty()) std::memcpy(Extend(bytes.size()), bytes.data(), bytes.size());
  }

 private:
  template <std::integral T>
  static void StoreBigEndian(uint8_t* at, T number) {
    const uint64_t swapped = __builtin_bswap64(static_cast<uint64_t>(number) << (64 - 8 * sizeof(T)));
    static_assert(std::endian::native == std::endian::little);
    std::memcpy(at, &swapped, sizeof(T));
  }

  void WriteCode(uint8_t code) { *Extend(1) = code; }
  // An integer beyond the one-byte forms.
  void WriteWideInteger(int64_t number);
  // The forms of one family have consecutive codes, from the narrowest length up.
  void WriteShortLength(uint8_t code8, size_t length);
  void WriteLength(uint8_t code16, size_t length);

  uint8_t* Extend(size_t count) {
    if (static_cast<size_t>(m_end - m_next) < count) [[unlikely]]
      Grow(count);
    return std::exchange(m_next, m_next + count);
  }
  void Grow(size_t count);

  Bytes m_buffer;
  uint8_t* m_next = nullptr;
  uint8_t* m_end = nullptr;
};

}  // namespace serialisation
