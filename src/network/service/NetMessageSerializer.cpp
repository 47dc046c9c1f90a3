#include "network/service/NetMessageSerializer.h"

#include "common/core/Format.h"
#include "common/records/RecordTable.h"
#include "serialisation/codec/MessagePackSerializer.h"

namespace network {

PooledBytes NetMessageSerializer::Serialize(const RecordTable& type, const void* message) {
  const ByteSpan body = MessagePackSerializer::Serialize(*type.RecordType, message);
  if (body.size() > MaxBufferSize) throw SerializationError(Format("{0} is too large to send.", type.Name));
  return ToArrayByPool(body);
}

}  // namespace network
