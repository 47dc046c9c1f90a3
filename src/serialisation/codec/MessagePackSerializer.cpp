/*
 * Ties the codec together: it checks that a type is resolved, runs the formatter, and adds or
 * removes LZ4 compression around the result. Both entry points are function try blocks, so a
 * failure at any step, the type check included, leaves as an error that names the type.
 */
#include "serialisation/codec/MessagePackSerializer.h"

#include "common/core/Format.h"
#include "serialisation/codec/Formatter.h"
#include "serialisation/codec/Lz4Block.h"
#include "serialisation/codec/MessagePackReader.h"
#include "serialisation/codec/MessagePackWriter.h"
#include "serialisation/codec/Resolvers.h"

namespace serialisation {
namespace {

// Call it only from a handler, since `throw_with_nested` attaches the exception being handled.
[[noreturn]] void ThrowFailedTo(std::string_view verb, const Type& type) {
  const Type& named = type.Kind == TypeKind::Pointer ? *type.Element : type;
  std::throw_with_nested(SerializationError(Format("Failed to {0} {1} value.", verb, TypeName(*named.Info))));
}

// Every call asks this, mostly of a type that it has just asked about.
void RequireResolved(const Type& type) {
  // Compared by address and kept for each thread, so a repeated type skips the resolver without a
  // lock.
  thread_local const Type* lastResolved = nullptr;
  if (&type != lastResolved && !CompositeResolver::Resolves(type)) ThrowNotRegistered(type);
  lastResolved = &type;
}

}  // namespace

ByteSpan MessagePackSerializer::Serialize(const Type& type, const void* value, SerializerOptions options) try {
  RequireResolved(type);
  // Two buffers, because compression reads one while it fills the other.
  thread_local MessagePackWriter plain, compressed;
  plain.Clear();
  Formatter::Serialize(plain, type, value);
  if (options.Compression == MessagePackCompression::None || plain.Written().size() < Lz4Block::MinPlainLength) {
    return plain.Written();
  }
  compressed.Clear();
  Lz4Block::Compress(plain.Written(), compressed);
  return compressed.Written();
} catch (const std::exception&) {
  ThrowFailedTo("serialize", type);
}

void MessagePackSerializer::Deserialize(const Type& type, void* value, ByteSpan bytes, SerializerOptions options) try {
  RequireResolved(type);
  // Declared out here because `bytes` may come to point into it, and the reader uses `bytes` to
  // the end.
  Bytes plain;
  if (options.Compression != MessagePackCompression::None && Lz4Block::IsCompressed(bytes)) {
    plain = Lz4Block::Decompress(bytes, options.MaxPlainLength);
    bytes = plain;
  }
  MessagePackReader reader(bytes);
  Formatter::Deserialize(reader, type, value);
} catch (const std::exception&) {
  ThrowFailedTo("deserialize", type);
}

}  // namespace serialisation
