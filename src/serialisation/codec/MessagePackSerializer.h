#pragma once

#include "common/records/TypeOf.h"
#include "serialisation/codec/MessagePackCode.h"

namespace serialisation {

enum class MessagePackCompression { None, Lz4Block };

// The defaults are those of every message, stored record and share code.
struct SerializerOptions {
  MessagePackCompression Compression = MessagePackCompression::Lz4Block;
  // What a compressed value may inflate to when read; a longer one fails before anything is allocated for it.
  size_t MaxPlainLength = 16 << 20;  // well above the longest replay
};

inline constexpr SerializerOptions Uncompressed{MessagePackCompression::None};

// Turns any type that the resolvers answer for into bytes, and back. Any thread may call it. A failure throws a
// `SerializationError` that names the type, with the cause nested in it.
class MessagePackSerializer {
 public:
  template <class T>
  static Bytes Serialize(const T& value, SerializerOptions options = {}) {
    const ByteSpan bytes = Serialize(TypeOf<T>, &value, options);
    return {bytes.begin(), bytes.end()};
  }

  // A record that may be absent is read as a `Shared<T>`.
  template <class T>
  static T Deserialize(ByteSpan bytes, SerializerOptions options = {}) {
    T value{};
    Deserialize(TypeOf<T>, &value, bytes, options);
    return value;
  }

  // Allocates nothing: the result lies in a buffer of the calling thread, and is valid until that thread's next call.
  static ByteSpan Serialize(const Type& type, const void* value, SerializerOptions options = {});
  static void Deserialize(const Type& type, void* value, ByteSpan bytes, SerializerOptions options = {});
};

}  // namespace serialisation
