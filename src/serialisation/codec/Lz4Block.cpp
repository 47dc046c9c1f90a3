/*
 * Packs a finished MessagePack value into one LZ4 extension, and unpacks that form or an array of
 * several blocks. `Decompress` does not test for either form itself, so a caller asks
 * `IsCompressed` first. Both forms end in `AppendBlock`, which checks a declared length before the
 * output grows to hold it.
 */
#include "serialisation/codec/Lz4Block.h"

#include <lz4.h>

#include "common/core/Format.h"

#include "serialisation/codec/MessagePackReader.h"
#include "serialisation/codec/MessagePackWriter.h"

namespace serialisation {
namespace {

namespace Code = MessagePackCode;

// One code byte and the four bytes of an `Int32`. The extension's length counts them along with
// the block.
constexpr size_t LengthFieldSize = 5;
constexpr size_t MaxRatio = 255;  // no LZ4 block expands more

// Takes the reader by value, so a look at the header leaves the caller's position alone.
bool IsAtExtension(MessagePackReader reader, int8_t type) {
  return reader.Remaining() > 0 && Code::IsExtension(reader.NextCode()) && reader.ReadExtensionHeader().Type == type;
}

[[noreturn]] void ThrowCorrupted() {
  throw SerializationError("LZ4 block is corrupted, or invalid length has been given.");
}

void AppendBlock(Bytes& plain, ByteSpan block, int32_t declaredLength, size_t maxPlainLength) {
  if (declaredLength == 0) throw SerializationError("Output is empty.");
  const auto length = static_cast<size_t>(declaredLength);
  const size_t start = plain.size();
  // A negative length has become a huge `size_t` and fails here too. A block of 10 bytes may
  // declare 2550 at most.
  if (length > block.size() * MaxRatio) ThrowCorrupted();
  // The limit covers all blocks together. The subtraction cannot wrap, because earlier blocks
  // passed the same test and left `start` within the limit.
  if (length > std::min(maxPlainLength, Lz4Block::MaxPlainLength) - start)
    throw SerializationError(Format("The value would inflate to more than {0} bytes.", maxPlainLength));
  plain.resize(start + length);
  const int decoded = LZ4_decompress_safe(AsText(block).data(), reinterpret_cast<char*>(plain.data() + start),
                                          static_cast<int>(block.size()), declaredLength);
  if (decoded != declaredLength) ThrowCorrupted();
}

}  // namespace

void Lz4Block::Compress(ByteSpan plain, MessagePackWriter& writer) {
  if (plain.size() > MaxPlainLength) throw SerializationError("The value is too large.");
  const auto length = static_cast<int32_t>(plain.size());
  thread_local std::vector<char> block;
  block.resize(std::max(block.size(), static_cast<size_t>(LZ4_compressBound(length))));
  const auto size = static_cast<size_t>(
      LZ4_compress_default(AsText(plain).data(), block.data(), length, static_cast<int>(block.size())));
  // The header states the payload's length, so the block has to be compressed before anything is
  // written.
  writer.WriteExtensionHeader(Code::Lz4BlockExtension, LengthFieldSize + size);
  writer.WriteFixed(Code::Int32, length);
  writer.WriteRaw(AsBytes({block.data(), size}));
}

bool Lz4Block::IsCompressed(ByteSpan bytes) {
  MessagePackReader reader(bytes);
  if (!Code::IsArray(reader.NextCode())) return IsAtExtension(reader, Code::Lz4BlockExtension);
  return reader.ReadArrayHeader() > 0 && IsAtExtension(reader, Code::Lz4BlockArrayExtension);
}

Bytes Lz4Block::Decompress(ByteSpan bytes, size_t maxPlainLength) {
  MessagePackReader reader(bytes);
  Bytes plain;
  if (Code::IsArray(reader.NextCode())) {
    // The first item holds one length for each item after it: an array of 3 has two lengths, then
    // two binary blocks.
    std::vector<int32_t> lengths(reader.ReadArrayHeader() - 1);
    reader.ReadExtensionHeader();
    for (int32_t& length : lengths) length = reader.ReadInteger<int32_t>();
    for (const int32_t length : lengths) AppendBlock(plain, reader.ReadBinary(), length, maxPlainLength);
  } else {
    MessagePackReader data(reader.ReadRaw(reader.ReadExtensionHeader().Length));
    const auto length = data.ReadInteger<int32_t>();
    AppendBlock(plain, data.ReadRaw(data.Remaining()), length, maxPlainLength);
  }
  return plain;
}

}  // namespace serialisation
