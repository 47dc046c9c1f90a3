#include "network/service/WsNetPackage.h"

#include "common/records/Describe.h"
#include "serialisation/codec/MessagePackSerializer.h"

namespace network {

RECORD(WsNetPackage, Id, MessageBytes);

WsNetPackage WsNetPackage::FromBytes(ByteSpan bytes) {
  return MessagePackSerializer::Deserialize<WsNetPackage>(bytes, Uncompressed);
}

}  // namespace network
