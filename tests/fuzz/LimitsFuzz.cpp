// The bounds on what a stranger sends. The bytes are a text whose check and count must agree with a plain decoder of
// UTF-8, and the block of a compressed value that claims a length of their first four bytes: it inflates to no more
// than its reader's bound, or it fails.

#include <cstdlib>

#include "common/core/Letters.h"
#include "common/core/Strings.h"
#include "serialisation/codec/Lz4Block.h"
#include "serialisation/codec/MessagePackWriter.h"

using namespace serialisation;

namespace {

// The units of the text by the rules of UTF-8 and UTF-16, or none when it is not well-formed.
std::optional<int32_t> DecodedUnits(std::string_view text) {
  int32_t units = 0;
  for (size_t at = 0; at < text.size();) {
    const auto first = static_cast<uint8_t>(text[at]);
    const size_t length = first < 0x80 ? 1 : first >> 5 == 0x6 ? 2 : first >> 4 == 0xE ? 3 : first >> 3 == 0x1E ? 4 : 0;
    if (length == 0 || at + length > text.size()) return std::nullopt;
    uint32_t point = length == 1 ? first : first & (0x7F >> length);
    for (size_t next = 1; next < length; ++next) {
      const auto byte = static_cast<uint8_t>(text[at + next]);
      if (byte >> 6 != 0x2) return std::nullopt;
      point = point << 6 | (byte & 0x3F);
    }
    constexpr uint32_t shortest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (point < shortest[length] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) return std::nullopt;
    units += point >= 0x10000 ? 2 : 1;
    at += length;
  }
  return units;
}

void CheckText(std::string_view text) {
  const auto units = DecodedUnits(text);
  if (common::IsUtf8(text) != units.has_value()) std::abort();
  const int32_t length = common::Utf16Length(text);
  if (units && length != *units) std::abort();
  // However the text is made, a limit of N units lets at most 3N bytes through.
  if (3 * static_cast<size_t>(length) < text.size()) std::abort();
  for (const int32_t most : {0, 1, 2, 7, length}) {
    const std::string_view prefix = common::Utf16Prefix(text, most);
    if (!text.starts_with(prefix) || !common::IsUtf8(prefix) || common::Utf16Length(prefix) > most) std::abort();
  }
  if (units && common::Utf16Prefix(text, length) != text) std::abort();
  // A limit in letters cuts between two of them, and lets no more through than it says.
  if (common::LetterCount(text) > length) std::abort();
  for (const int32_t most : {0, 1, 2, 7, common::LimitSpent(text)}) {
    const std::string_view prefix = common::LimitPrefix(text, most);
    if (!text.starts_with(prefix) || !common::IsUtf8(prefix) || common::LimitSpent(prefix) > most) std::abort();
  }
  if (units && common::LimitPrefix(text, common::LimitSpent(text)) != text) std::abort();
}

void CheckInflation(common::ByteSpan bytes) {
  if (bytes.size() < 6) return;
  // The reader's bound comes from the first byte, the claimed length from the next four.
  const size_t bound = size_t{bytes[0]} << 8;
  const int32_t claimed = bytes[1] | bytes[2] << 8 | bytes[3] << 16 | bytes[4] << 24;
  const common::ByteSpan block = bytes.subspan(5);
  MessagePackWriter writer;
  writer.WriteExtensionHeader(MessagePackCode::Lz4BlockExtension, 5 + block.size());
  writer.WriteFixed(MessagePackCode::Int32, claimed);
  writer.WriteRaw(block);
  try {
    if (Lz4Block::Decompress(writer.Written(), bound).size() > bound) std::abort();
  } catch (const SerializationError&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  CheckText({reinterpret_cast<const char*>(data), size});
  CheckInflation({data, size});
  return 0;
}
