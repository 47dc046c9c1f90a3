#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace network {

enum class KcpCommand : uint8_t { Push = 81, Ack = 82, AskWindow = 83, TellWindow = 84 };

// What stands before every segment of a datagram: these fields in this order, little-endian.
struct KcpHeader {
  static constexpr size_t Size = 24;

  uint32_t Conversation{};
  KcpCommand Command{};
  uint8_t FragmentsLeft{};  // segments of the same message that follow this one
  uint16_t Window{};        // free segments in the sender's receive window
  uint32_t Timestamp{};     // an acknowledgement echoes that of its segment
  uint32_t Sequence{};
  uint32_t Unacknowledged{};  // the sender has received every segment before this one
  uint32_t Length{};

  // Empty when there are too few bytes for a header.
  static std::optional<KcpHeader> Read(std::span<const uint8_t> bytes);
  void AppendTo(std::vector<uint8_t>& datagram) const;
};

// Sequence numbers and timestamps wrap, so they are compared by their signed distance.
constexpr int32_t WrappedDistance(uint32_t later, uint32_t earlier) { return static_cast<int32_t>(later - earlier); }

}  // namespace network
