#pragma once

#include "common/core/Strings.h"

namespace serialisation {

class MessagePackWriter;

// The compressed form of a top-level value: an extension that holds the plain length and one LZ4 block.
namespace Lz4Block {

constexpr size_t MinPlainLength = 64;
// Well above the longest replay.
constexpr size_t MaxPlainLength = 16 << 20;

void Compress(ByteSpan plain, MessagePackWriter& writer);

// Whether the bytes are in that form, or in the block-array form that other writers use.
bool IsCompressed(ByteSpan bytes);
Bytes Decompress(ByteSpan bytes);

}  // namespace Lz4Block
}  // namespace serialisation
