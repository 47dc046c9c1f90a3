#pragma once

#include "common/pools/ByteArrayPool.h"
#include "common/records/Record.h"

namespace network {

// Turns a message into the body of a package. Throws `SerializationError`, also for a body above the limit.
struct NetMessageSerializer {
  static constexpr size_t MaxBufferSize = 2 << 20;

  static PooledBytes Serialize(const RecordTable& type, const void* message);

  template <class T>
  static PooledBytes Serialize(const T& message) {
    return Serialize(TableOf<T>(), &message);
  }
};

}  // namespace network
