#pragma once

#include "common/records/Record.h"

namespace network {

// A message in a MessagePack envelope, never compressed, for peers that do not speak the binary frame.
struct WsNetPackage {
  uint16_t Id{};
  Binary MessageBytes;

  static WsNetPackage FromBytes(ByteSpan bytes);
};

}  // namespace network
