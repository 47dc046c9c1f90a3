#include "network/kcp/KcpHeader.h"

#include <bit>
#include <cstring>
#include <type_traits>

namespace network {

// The record lies in memory exactly as it does on the wire.
static_assert(std::endian::native == std::endian::little);
static_assert(sizeof(KcpHeader) == KcpHeader::Size && std::has_unique_object_representations_v<KcpHeader>);

std::optional<KcpHeader> KcpHeader::Read(std::span<const uint8_t> bytes) {
  if (bytes.size() < Size) return std::nullopt;
  KcpHeader header;
  std::memcpy(&header, bytes.data(), Size);
  return header;
}

void KcpHeader::AppendTo(std::vector<uint8_t>& datagram) const {
  const size_t offset = datagram.size();
  datagram.resize(offset + Size);
  std::memcpy(&datagram[offset], this, Size);
}

}  // namespace network
