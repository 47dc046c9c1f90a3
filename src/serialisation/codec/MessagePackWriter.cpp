/*
 * Encodes values as MessagePack into a buffer that grows on demand. Integers and lengths go out in
 * the narrowest form that their method offers, while a `Value` keeps the width it holds.
 * `WriteValue` walks arrays and maps recursively, writing the header before the items.
 */
#include "serialisation/codec/MessagePackWriter.h"

namespace serialisation {

namespace Code = MessagePackCode;

// Positive numbers take the unsigned forms, which reach twice as far: 200 fits `UInt8`, while -200
// needs `Int16`. There is no fixint form here, so 0 would go out as an `Int8`.
void MessagePackWriter::WriteWideInteger(int64_t number) {
  using namespace MessagePackCode;
  if (number > 0) {
    if (number <= UINT8_MAX) return WriteFixed(UInt8, static_cast<uint8_t>(number));
    if (number <= UINT16_MAX) return WriteFixed(UInt16, static_cast<uint16_t>(number));
    return number <= UINT32_MAX ? WriteFixed(UInt32, static_cast<uint32_t>(number)) : WriteFixed(UInt64, number);
  }
  if (number >= INT8_MIN) return WriteFixed(Int8, static_cast<int8_t>(number));
  if (number >= INT16_MIN) return WriteFixed(Int16, static_cast<int16_t>(number));
  return number >= INT32_MIN ? WriteFixed(Int32, static_cast<int32_t>(number)) : WriteFixed(Int64, number);
}

void MessagePackWriter::WriteBinary(ByteSpan bytes) {
  WriteShortLength(Code::Bin8, bytes.size());
  WriteRaw(bytes);
}

void MessagePackWriter::WriteExtensionHeader(int8_t type, size_t length) {
  // Lengths 1, 2, 4, 8 and 16 have codes of their own: 8 has three trailing zero bits and gives
  // `FixExt1` + 3. Zero has no bit set and takes `Ext8`.
  if (length <= 16 && std::has_single_bit(length)) {
    WriteCode(static_cast<uint8_t>(Code::FixExt1 + std::countr_zero(length)));
  } else {
    WriteShortLength(Code::Ext8, length);
  }
  WriteCode(static_cast<uint8_t>(type));
}

void MessagePackWriter::WriteDateTime(DateTime time) {
  const int64_t ticks = (time.Kind() == DateTimeKind::Local ? time.ToUniversalTime() : time).Ticks();
  // Both tick counts are cut to whole seconds before the subtraction, so half a second before 1970
  // gives -1 second and 500,000,000 nanoseconds, never a negative fraction.
  const int64_t seconds = ticks / TimeSpan::TicksPerSecond - DateTime::UnixEpochTicks / TimeSpan::TicksPerSecond;
  const auto nanoseconds = static_cast<uint32_t>(ticks % TimeSpan::TicksPerSecond * 100);
  const uint64_t packed = uint64_t{nanoseconds} << 34 | static_cast<uint64_t>(seconds);

  // This test must come first, because `packed` only makes sense when the seconds fit in 34 bits.
  // Negative seconds shift to -1 and so take the long form.
  if (seconds >> 34 != 0) {
    WriteExtensionHeader(Code::TimestampExtension, 12);
    StoreBigEndian(Extend(4), nanoseconds);
    // The signed seconds follow the nanoseconds, in the order that `ReadDateTime` expects.
    StoreBigEndian(Extend(8), seconds);
  } else if (packed > UINT32_MAX) {
    WriteExtensionHeader(Code::TimestampExtension, 8);
    StoreBigEndian(Extend(8), packed);
  } else {
    WriteExtensionHeader(Code::TimestampExtension, 4);
    StoreBigEndian(Extend(4), static_cast<uint32_t>(packed));
  }
}

void MessagePackWriter::WriteValue(const Value& value) {
  switch (value.Kind()) {
    case ValueKind::Nil:
      return WriteNil();
    case ValueKind::Bool:
      return WriteBool(value.As<bool>());
    // Numbers are not narrowed, so that the kind survives a round trip: 5 held as an `Int32` still
    // takes five bytes.
    case ValueKind::Int8:
      return WriteFixed(Code::Int8, value.As<int8_t>());
    case ValueKind::UInt8:
      return WriteFixed(Code::UInt8, value.As<uint8_t>());
    case ValueKind::Int16:
      return WriteFixed(Code::Int16, value.As<int16_t>());
    case ValueKind::UInt16:
      return WriteFixed(Code::UInt16, value.As<uint16_t>());
    case ValueKind::Int32:
      return WriteFixed(Code::Int32, value.As<int32_t>());
    case ValueKind::UInt32:
      return WriteFixed(Code::UInt32, value.As<uint32_t>());
    case ValueKind::Int64:
      return WriteFixed(Code::Int64, value.As<int64_t>());
    case ValueKind::UInt64:
      return WriteFixed(Code::UInt64, value.As<uint64_t>());
    case ValueKind::Float32:
      return WriteFloat32(value.As<float>());
    case ValueKind::Float64:
      return WriteFloat64(value.As<double>());
    case ValueKind::DateTime:
      return WriteDateTime(value.As<DateTime>());
    case ValueKind::String:
      return WriteString(value.Contents());
    case ValueKind::Bytes:
      return WriteBinary(AsBytes(value.Contents()));
    case ValueKind::Array:
      WriteArrayHeader(value.Items().size());
      break;
    case ValueKind::Map:
      // Keys and values lie in one flat list, so the entry count is half its size.
      WriteMapHeader(value.Items().size() / 2);
      break;
  }
  // Only arrays and maps get this far; the other kinds have returned.
  for (const Value& item : value.Items()) WriteValue(item);
}

// Relies on the wider codes following the 8-bit one: for `Bin8`, 255 bytes stay with it, 256 move
// to `Bin16` and 65,536 to `Bin32`.
void MessagePackWriter::WriteShortLength(uint8_t code8, size_t length) {
  length <= UINT8_MAX ? WriteFixed(code8, static_cast<uint8_t>(length)) : WriteLength(code8 + 1, length);
}

void MessagePackWriter::WriteLength(uint8_t code16, size_t length) {
  length <= UINT16_MAX ? WriteFixed(code16, static_cast<uint16_t>(length))
                       : WriteFixed(code16 + 1, static_cast<uint32_t>(length));
}

// Doubling keeps repeated small writes from copying the buffer each time: 200 bytes used and 100
// wanted give 600. Resizing can move the storage, so both pointers are rebuilt from the offset
// taken beforehand, and spans from an earlier `Written` no longer hold.
void MessagePackWriter::Grow(size_t count) {
  const size_t used = Written().size();
  m_buffer.resize(std::max<size_t>(2 * (used + count), 256));
  m_next = m_buffer.data() + used;
  m_end = m_buffer.data() + m_buffer.size();
}

}  // namespace serialisation
