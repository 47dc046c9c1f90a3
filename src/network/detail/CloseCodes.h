#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <span>

namespace network::detail {

// Puts the standard's ranges of close codes in place of Beast's on a server's WebSocket. The standard takes 1000 to
// 1003, 1007 to 1014 and 3000 to 4999 from a peer; Beast also takes 5000 and above, and refuses 1014. So it sees such
// a code changed: one above 4999 as a reserved one, which it answers with 1002, and 1014 as 1000, whose echo goes out
// as 1014 again. A close code cut in two by the network is left to Beast.
class CloseCodes {
 public:
  // The peer's bytes, as they arrive, before Beast reads them.
  void Inbound(std::span<uint8_t> bytes) {
    while (!bytes.empty()) {
      if (m_payloadLeft == 0) {
        bytes = ReadHead(bytes);
        continue;
      }
      const size_t taken = std::min<uint64_t>(bytes.size(), m_payloadLeft);
      if (m_isClose && m_payloadRead == 0 && taken >= 2) Check(bytes.first(2));
      m_payloadRead += taken;
      m_payloadLeft -= taken;
      bytes = bytes.subspan(taken);
    }
  }

  // What to write in place of `bytes`, the first piece of what Beast offers: the same, unless it is the echo of a code
  // that Beast was shown changed. Of a piece that is not the same, `Written` must be told how much went.
  std::span<const uint8_t> Outbound(std::span<const uint8_t> bytes) const {
    if (m_echoAt >= m_echo.size() || bytes.empty()) return bytes;
    if (m_echoAt == 0 && (bytes.size() < Normal.size() || std::memcmp(bytes.data(), Normal.data(), Normal.size()) != 0))
      return bytes;
    return std::span<const uint8_t>(m_echo).subspan(m_echoAt, std::min(m_echo.size() - m_echoAt, bytes.size()));
  }
  void Written(size_t written) { m_echoAt += written; }

  static constexpr bool IsValid(uint16_t code) {
    return (code >= 1000 && code <= 1003) || (code >= 1007 && code <= 1014) || (code >= 3000 && code <= 4999);
  }

 private:
  static constexpr uint16_t BeastRefuses = 1014, Reserved = 1004, StandIn = 1000;
  static constexpr std::array<uint8_t, 4> Normal{0x88, 0x02, StandIn >> 8, StandIn & 0xFF};

  std::span<uint8_t> ReadHead(std::span<uint8_t> bytes) {
    m_head[m_headSize++] = bytes[0];
    if (m_headSize >= 2 && m_headSize == HeadSize()) {
      const uint8_t shortLength = m_head[1] & 0x7F;
      uint64_t length = shortLength;
      if (shortLength >= 126) {
        length = 0;
        for (size_t i = 2; i < (shortLength == 126 ? 4u : 10u); ++i) length = length << 8 | m_head[i];
      }
      m_isClose = (m_head[0] & 0x0F) == 0x8;
      const bool masked = (m_head[1] & 0x80) != 0;
      m_mask = {};
      if (masked) std::memcpy(m_mask.data(), m_head.data() + m_headSize - 4, 4);
      m_payloadLeft = length;
      m_payloadRead = 0;
      m_headSize = 0;
    }
    return bytes.subspan(1);
  }

  size_t HeadSize() const {
    const uint8_t shortLength = m_head[1] & 0x7F;
    const size_t extended = shortLength == 126 ? 2 : shortLength == 127 ? 8 : 0;
    return 2 + extended + ((m_head[1] & 0x80) != 0 ? 4 : 0);
  }

  void Check(std::span<uint8_t> code) {
    const uint16_t sent = static_cast<uint16_t>((code[0] ^ m_mask[0]) << 8 | (code[1] ^ m_mask[1]));
    uint16_t shown = sent;
    if (!IsValid(sent) && sent >= 5000) shown = Reserved;
    if (sent == BeastRefuses) {
      shown = StandIn;
      m_echo = {0x88, 0x02, BeastRefuses >> 8, BeastRefuses & 0xFF};
      m_echoAt = 0;
    }
    code[0] = static_cast<uint8_t>((shown >> 8) ^ m_mask[0]);
    code[1] = static_cast<uint8_t>((shown & 0xFF) ^ m_mask[1]);
  }

  std::array<uint8_t, 14> m_head{};
  size_t m_headSize = 0;
  uint64_t m_payloadLeft = 0;
  uint64_t m_payloadRead = 0;
  bool m_isClose = false;
  std::array<uint8_t, 4> m_mask{};
  std::array<uint8_t, 4> m_echo{};
  size_t m_echoAt = 4;  // none to send
};

}  // namespace network::detail
