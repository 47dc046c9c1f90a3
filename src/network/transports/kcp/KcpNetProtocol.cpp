#include "network/transports/kcp/KcpNetProtocol.h"

#include "common/bytes/FastBinary.h"
#include "common/core/log/Logger.h"
#include "common/crypto/Crc32.h"
#include "network/kcp/KcpEngine.h"
#include "network/kcp/KcpHeader.h"

namespace network::KcpNetProtocol {

bool SendCommand(KcpEngine& kcp, KcpNetCommandId id, ByteSpan body) {
  PooledBytes frame = ByteArrayPool::Instance().RentSegment(GetBufferSize(body.size()));
  FastBinaryWriter writer{frame.Span()};
  writer.Write(static_cast<uint8_t>(id));
  writer.Write(static_cast<int32_t>(body.size()));
  writer.Write(body);
  writer.Write(Crc32::Compute(frame.Span().first(writer.Position)));

  const auto result = kcp.Send(frame.Span());
  if (result == KcpEngine::SendResult::Queued) return true;
  Logger::LogError(body.empty() ? "---kcp.Send1() id = {0}, result = {1}" : "---kcp.Send2() id = {0}, result = {1}",
                   static_cast<int32_t>(id), static_cast<int32_t>(result));
  return false;
}

std::optional<KcpNetCommand> ReceiveCommand(KcpEngine& kcp, bool& damaged) {
  const auto message = kcp.Receive();
  if (!message) return std::nullopt;
  auto command = Decode(*message);
  damaged = !command;
  return command;
}

std::optional<KcpNetCommand> Decode(ByteSpan frame) {
  if (frame.size() < GetBufferSize(0)) return std::nullopt;
  FastBinaryReader reader{frame};
  const KcpNetCommandId id{reader.Read<uint8_t>()};
  const size_t length = std::max(reader.Read<int32_t>(), 0);
  if (GetBufferSize(length) <= frame.size()) {
    const ByteSpan body = reader.ReadBytes(length);
    const uint32_t checksum = Crc32::Compute(frame.first(reader.Position));
    if (checksum == reader.Read<uint32_t>())
      return KcpNetCommand{id, body.empty() ? PooledBytes() : ToArrayByPool(body)};
  }
  return std::nullopt;
}

bool OpensConversation(ByteSpan datagram) {
  static const Bytes connect = [] {
    Bytes frame(GetBufferSize(0));
    FastBinaryWriter writer{frame};
    writer.Write(static_cast<uint8_t>(KcpNetCommandId::Connect));
    writer.Write(int32_t{0});
    writer.Write(Crc32::Compute(ByteSpan(frame).first(writer.Position)));
    return frame;
  }();
  while (const auto header = KcpHeader::Read(datagram)) {
    datagram = datagram.subspan(KcpHeader::Size);
    if (header->Length > datagram.size()) return false;
    const ByteSpan data = datagram.first(header->Length);
    if (header->Command == KcpCommand::Push && header->Sequence == 0) {
      return header->FragmentsLeft == 0 && std::ranges::equal(data, connect);
    }
    datagram = datagram.subspan(header->Length);
  }
  return false;
}

}  // namespace network::KcpNetProtocol
