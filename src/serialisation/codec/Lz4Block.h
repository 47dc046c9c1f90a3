#pragma once

#include "common/core/Strings.h"
#include "serialisation/codec/MessagePackSerializer.h"

namespace serialisation {

class MessagePackWriter;

// The compressed form of a top-level value: an extension that holds the plain length and one LZ4 block.
namespace Lz4Block {

constexpr size_t MinPlainLength = 64;
// A reader's own bound may be lower.
constexpr size_t MaxPlainLength = SerializerOptions{}.MaxPlainLength;

void Compress(ByteSpan plain, MessagePackWriter& writer);

// Whether the bytes are in that form, or in the block-array form that other writers use.
bool IsCompressed(ByteSpan bytes);
// Throws, before it allocates, for a plain form longer than `maxPlainLength`.
Bytes Decompress(ByteSpan bytes, size_t maxPlainLength = MaxPlainLength);

}  // namespace Lz4Block
}  // namespace serialisation
