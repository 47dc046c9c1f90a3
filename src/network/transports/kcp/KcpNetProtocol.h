#pragma once

#include <optional>

#include "common/pools/ByteArrayPool.h"

namespace network {

class KcpEngine;

// A received frame may hold any other byte.
enum class KcpNetCommandId : uint8_t { Connect = 0xF1, ConnectAck, Transfer, Heartbeat, Disconnect };

constexpr bool IsValid(KcpNetCommandId id) {
  return id >= KcpNetCommandId::Connect && id <= KcpNetCommandId::Disconnect;
}

struct KcpNetCommand {
  KcpNetCommandId Id{};
  PooledBytes Body;
};

// Each KCP message is one frame: the command's code, the body's length, the body, and a CRC-32 of all three.
namespace KcpNetProtocol {

constexpr size_t GetBufferSize(size_t bodySize) { return bodySize + 9; }

// False, and logged, when the engine refuses the frame.
bool SendCommand(KcpEngine& kcp, KcpNetCommandId id, ByteSpan body = {});
// Empty when no message waits, and when the next one was damaged and has been dropped, which sets `damaged`.
std::optional<KcpNetCommand> ReceiveCommand(KcpEngine& kcp, bool& damaged);
// Empty when the frame does not hold together: too short, a length past its end, or a wrong checksum.
std::optional<KcpNetCommand> Decode(ByteSpan frame);
// Whether a stranger's datagram begins a conversation: it holds the conversation's first segment, a whole `Connect`.
bool OpensConversation(ByteSpan datagram);

}  // namespace KcpNetProtocol
}  // namespace network
