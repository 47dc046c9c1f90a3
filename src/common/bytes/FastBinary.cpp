/*
 * Moves byte runs and counted UTF-16 strings through the cursors, checking the bounds before a
 * byte or a position changes.
 */
#include "common/bytes/FastBinary.h"

#include <algorithm>

namespace common {

void FastBinaryReader::Read(MutableByteSpan destination) {
  std::ranges::copy(ReadBytes(destination.size()), destination.begin());
}

std::u16string FastBinaryReader::ReadString() {
  // Works on a copy, so that a good count followed by too few units leaves this cursor before the
  // count.
  FastBinaryReader ahead = *this;
  // Read as unsigned, a negative count is simply too long.
  const size_t count = ahead.Read<uint32_t>();
  const ByteSpan units = ahead.ReadBytes(count * sizeof(char16_t));
  std::u16string text(count, u'\0');
  std::memcpy(text.data(), units.data(), units.size());
  *this = ahead;
  return text;
}

void FastBinaryWriter::Write(ByteSpan bytes) {
  std::ranges::copy(bytes, AsSegment(Buffer, Position, bytes.size()).begin());
  Position += bytes.size();
}

void FastBinaryWriter::Write(std::u16string_view text) {
  const ByteSpan units{reinterpret_cast<const uint8_t*>(text.data()), text.size() * sizeof(char16_t)};
  // Checks count and units as one segment: two units need 4 + 4 bytes, so with 6 left nothing is
  // written.
  FastBinaryWriter field{AsSegment(Buffer, Position, sizeof(int32_t) + units.size())};
  field.Write(static_cast<int32_t>(text.size()));
  field.Write(units);
  Position += field.Position;
}

}  // namespace common
