/*
 * Decodes MessagePack items from a byte range, moving one position forward as it goes. The typed
 * methods read a code, reject a wrong family and then take the body through `ReadRaw`, which
 * checks the bounds. `ReadValue` picks the method from the next code instead and recurses through
 * `ReadItems` for arrays and maps. Counts are checked against the bytes that remain before they
 * size any container here.
 */
#include "serialisation/codec/MessagePackReader.h"

#include <bit>
#include <cstring>
#include <set>

#include "common/core/Format.h"

namespace serialisation {

namespace Code = MessagePackCode;

void MessagePackReader::ThrowEndOfData() { throw SerializationError("The data ends inside an item."); }
void MessagePackReader::ThrowOverflow() { throw SerializationError("An integer overflows its type."); }

void MessagePackReader::ThrowUnexpected(uint8_t code) {
  throw SerializationError(Format("Unexpected msgpack code {0} ({1}) encountered.", code, Code::FormatName(code)));
}

template <std::integral T>
T MessagePackReader::ReadBigEndian() {
  using Bits = std::make_unsigned_t<T>;
  // Copying the bytes avoids an unaligned load, and swapping them while unsigned keeps the sign
  // out of it. On a little-endian machine the bytes 01 00 load as 1 and swap to 256.
  Bits bits{};
  std::memcpy(&bits, ReadRaw(sizeof(T)).data(), sizeof(T));
  if constexpr (std::endian::native == std::endian::little && sizeof(T) == 2) bits = __builtin_bswap16(bits);
  if constexpr (std::endian::native == std::endian::little && sizeof(T) == 4) bits = __builtin_bswap32(bits);
  if constexpr (std::endian::native == std::endian::little && sizeof(T) == 8) bits = __builtin_bswap64(bits);
  return static_cast<T>(bits);
}

// The width is 0, 1 or 2 for a length of 8, 16 or 32 bits: a code's distance from the 8-bit form of its family.
size_t MessagePackReader::ReadLength(int width) {
  if (width == 0) return ReadBigEndian<uint8_t>();
  return width == 1 ? ReadBigEndian<uint16_t>() : ReadBigEndian<uint32_t>();
}

// An item takes at least one byte, so a count above the remaining bytes must be false. An array
// header that claims a million items with 10 bytes left throws here, before a caller allocates for
// it.
size_t MessagePackReader::CheckedCount(size_t count, size_t itemsEach) const {
  if (count * itemsEach > Remaining()) ThrowEndOfData();
  return count;
}

bool MessagePackReader::ReadBool() {
  const uint8_t code = ReadCode();
  if (code != Code::True && code != Code::False) ThrowUnexpected(code);
  return code == Code::True;
}

// Reads the integer that `code` began, other than a fixint, in its own width, and hands it to `take`.
template <class Take>
decltype(auto) MessagePackReader::ReadIntegerBody(uint8_t code, Take take) {
  // Each case passes a different type, yet the return type is deduced once, so `take` must return
  // the same type for all of them.
  switch (code) {
    case Code::UInt8:
      return take(ReadBigEndian<uint8_t>());
    case Code::UInt16:
      return take(ReadBigEndian<uint16_t>());
    case Code::UInt32:
      return take(ReadBigEndian<uint32_t>());
    case Code::UInt64:
      return take(ReadBigEndian<uint64_t>());
    case Code::Int8:
      return take(ReadBigEndian<int8_t>());
    case Code::Int16:
      return take(ReadBigEndian<int16_t>());
    case Code::Int32:
      return take(ReadBigEndian<int32_t>());
    case Code::Int64:
      return take(ReadBigEndian<int64_t>());
    default:
      ThrowUnexpected(code);
  }
}

// Expects that `ReadInteger` has already dealt with positive fixints; one that came here would be
// refused as unexpected. A negative fixint is its own value as a signed byte: 0xFF is -1.
int64_t MessagePackReader::ReadWideInteger() {
  const uint8_t code = ReadCode();
  if (code >= Code::MinNegativeFixInt) return static_cast<int8_t>(code);
  return ReadIntegerBody(code, [](auto number) {
    if constexpr (std::same_as<decltype(number), uint64_t>) {
      // The upper half of the `uint64_t` range would turn negative in the cast below.
      if (number > uint64_t{INT64_MAX}) ThrowOverflow();
    }
    return static_cast<int64_t>(number);
  });
}

double MessagePackReader::ReadReal() {
  const uint8_t code = NextCode();
  // `UInt64` is kept out of the integer path, which refuses numbers above `INT64_MAX`; a double
  // can hold them, if only roughly.
  if (code != Code::Float32 && code != Code::Float64 && code != Code::UInt64)
    return static_cast<double>(ReadInteger<int64_t>());
  // The code was only peeked at, because `ReadInteger` needs to find it unread.
  ++m_next;
  if (code == Code::Float32) return std::bit_cast<float>(ReadBigEndian<uint32_t>());
  const auto bits = ReadBigEndian<uint64_t>();
  return code == Code::Float64 ? std::bit_cast<double>(bits) : static_cast<double>(bits);
}

size_t MessagePackReader::ReadArrayHeader() {
  const uint8_t code = ReadCode();
  if (!Code::IsArray(code)) ThrowUnexpected(code);
  // Arrays have no 8-bit form, so the 16-bit code must map to width 1. The fix form carries the
  // count itself: 0x93 means 3 items.
  return CheckedCount(code < Code::Nil ? code - Code::FixArray : ReadLength(code - Code::Array16 + 1), 1);
}

size_t MessagePackReader::ReadMapHeader() {
  const uint8_t code = ReadCode();
  if (!Code::IsMap(code)) ThrowUnexpected(code);
  // Each entry needs two items, a key and a value, so a map of 3 needs at least 6 more bytes.
  return CheckedCount(code < Code::Nil ? code - Code::FixMap : ReadLength(code - Code::Map16 + 1), 2);
}

std::string_view MessagePackReader::ReadString() {
  const uint8_t code = ReadCode();
  if (!Code::IsString(code)) ThrowUnexpected(code);
  return AsText(ReadRaw(code < Code::Nil ? code - Code::FixStr : ReadLength(code - Code::Str8)));
}

ByteSpan MessagePackReader::ReadBinary() {
  // Older writers had no bin family and used the string forms of their day.
  if (Code::IsString(NextCode()) && NextCode() != Code::Str8) return AsBytes(ReadString());
  const uint8_t code = ReadCode();
  // `Str8` is refused here as well: it joined the format together with the bin family, so it is no
  // sign of an older writer.
  if (!Code::IsBinary(code)) ThrowUnexpected(code);
  return ReadRaw(ReadLength(code - Code::Bin8));
}

MessagePackReader::ExtensionHeader MessagePackReader::ReadExtensionHeader() {
  const uint8_t code = ReadCode();
  if (!Code::IsExtension(code)) ThrowUnexpected(code);
  // The fixext lengths are powers of two: 0xD6 is two past `FixExt1` and means 4 bytes. The length
  // must be read before the type, which follows it in the data.
  const size_t length = code >= Code::FixExt1 ? size_t{1} << (code - Code::FixExt1) : ReadLength(code - Code::Ext8);
  return {ReadBigEndian<int8_t>(), length};
}

DateTime MessagePackReader::ReadDateTime() {
  const auto [type, length] = ReadExtensionHeader();
  if (type != Code::TimestampExtension)
    throw SerializationError(Format("Extension TypeCode is invalid. typeCode: {0}", type));
  int64_t seconds = 0, nanoseconds = 0;
  if (length == 4) {
    seconds = ReadBigEndian<uint32_t>();
  } else if (length == 8) {
    const auto packed = ReadBigEndian<uint64_t>();
    // The upper 30 bits hold the nanoseconds and the lower 34 the seconds.
    nanoseconds = static_cast<int64_t>(packed >> 34);
    seconds = static_cast<int64_t>(packed & ((uint64_t{1} << 34) - 1));
  } else if (length == 12) {
    // Here the nanoseconds come first, and the seconds are signed, so this form also reaches times
    // before 1970.
    nanoseconds = ReadBigEndian<uint32_t>();
    seconds = ReadBigEndian<int64_t>();
  } else {
    throw SerializationError(Format("A timestamp cannot have the length {0}.", length));
  }
  // A tick is 100 nanoseconds, and any remainder is dropped: 150 nanoseconds become one tick.
  return DateTime::UnixEpoch().AddSeconds(static_cast<double>(seconds)) + TimeSpan{nanoseconds / 100};
}

Value MessagePackReader::ReadValue() {
  const uint8_t code = NextCode();
  if (code <= Code::MaxPositiveFixInt) return ReadCode();
  if (code >= Code::MinNegativeFixInt) return ReadBigEndian<int8_t>();
  if (Code::IsString(code)) return std::string(ReadString());
  if (Code::IsArray(code) || Code::IsMap(code)) return ReadItems(Code::IsMap(code));
  if (Code::IsBinary(code)) {
    const ByteSpan bytes = ReadBinary();
    return Bytes(bytes.begin(), bytes.end());
  }
  if (Code::IsExtension(code)) {
    // A copy reads the header, since `ReadDateTime` must still find it unread.
    if (MessagePackReader(*this).ReadExtensionHeader().Type == Code::TimestampExtension) return ReadDateTime();
    throw SerializationError("Invalid primitive bytes.");
  }
  switch (ReadCode()) {
    case Code::Nil:
      return {};
    case Code::False:
      return false;
    case Code::True:
      return true;
    case Code::Float32:
      return std::bit_cast<float>(ReadBigEndian<uint32_t>());
    case Code::Float64:
      return std::bit_cast<double>(ReadBigEndian<uint64_t>());
    default:
      // The number goes into the `Value` in its wire width, not widened. The unused code 0xC1 also
      // comes here and is refused.
      return ReadIntegerBody(code, [](auto number) { return Value(number); });
  }
}

// Returns a map's entries as one flat list of key, value, key, value. `ReadValue` calls back into
// this method for nested items, so `nesting` must live until the end to bound the recursion.
Value MessagePackReader::ReadItems(bool map) {
  const Nesting nesting(*this);
  const size_t count = map ? 2 * ReadMapHeader() : ReadArrayHeader();
  Reserve(4 * count);  // an untyped value is several times the size of a member
  std::vector<Value> items;
  std::set<std::pair<ValueKind, std::string>> keys;
  while (items.size() < count) {
    const Value& item = items.emplace_back(ReadValue());
    // The item is already in the list, so an odd size marks a key. The kind is part of what is
    // compared, so equal numbers of different widths do not clash.
    const bool plainKey = map && items.size() % 2 == 1 && item.Kind() < ValueKind::Bytes;
    if (plainKey && !keys.emplace(item.Kind(), item.ToString()).second)
      throw SerializationError("A map repeats a key.");
  }
  return map ? Value::Map(std::move(items)) : Value::Array(std::move(items));
}

// Counts the items still owed instead of recursing, so nesting costs no stack. For [1, [2]] the
// count goes from 1 to 2 after the outer header, to 1 after the number, stays at 1 after the inner
// header and ends at 0.
void MessagePackReader::Skip() {
  for (size_t pending = 1; pending > 0; --pending) {
    const uint8_t code = NextCode();
    if (Code::IsArray(code)) {
      pending += ReadArrayHeader();
    } else if (Code::IsMap(code)) {
      pending += 2 * ReadMapHeader();
    } else if (Code::IsExtension(code)) {
      // `ReadValue` refuses extensions other than timestamps, so their bodies are stepped over
      // unread.
      ReadRaw(ReadExtensionHeader().Length);
    } else {
      ReadValue();
    }
  }
}

}  // namespace serialisation
