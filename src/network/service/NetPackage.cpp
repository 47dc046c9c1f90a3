#include "network/service/NetPackage.h"

#include "common/bytes/FastBinary.h"
#include "common/core/log/Logger.h"
#include "common/crypto/CryptoTransform.h"
#include "common/records/RecordTable.h"
#include "network/service/NetMessageManager.h"
#include "serialisation/codec/MessagePackSerializer.h"

namespace network {
namespace {

using Direction = CryptoTransform::Direction;

struct PackageKey : Singleton<PackageKey> {
  std::mutex Lock;
  Bytes Key;
};

PooledBytes Transform(Direction direction, ByteSpan bytes) {
  return CryptoTransform(direction, CipherMode::ECB, NetPackage::Key()).TransformFinalBlockByPool(bytes);
}

}  // namespace

void NetPackage::SetKey(ByteSpan key) {
  if (key.size() != KeySize) throw std::invalid_argument("The package key must have 32 bytes.");
  const std::lock_guard guard(PackageKey::Instance().Lock);
  PackageKey::Instance().Key.assign(key.begin(), key.end());
}

Bytes NetPackage::Key() {
  const std::lock_guard guard(PackageKey::Instance().Lock);
  return PackageKey::Instance().Key;
}

bool NetPackage::ToBytes(const RecordTable& messageType, ByteSpan messageBytes, int32_t userId, bool encrypt,
                         FunctionRef<bool(ByteSpan)> send) {
  NetPackage package;
  package.m_userId = userId;
  PooledBytes cipher;
  const bool framed = TryAndLog([&] {
    package.Encode(messageType, messageBytes);
    if (encrypt) cipher = Transform(Direction::Encrypt, package.Frame());
  });
  return framed && send(encrypt ? std::as_const(cipher).Span() : package.Frame());
}

std::optional<NetPackage> NetPackage::FromBytes(ByteSpan bytes, bool decrypt, std::string* failure) {
  NetPackage package;
  try {
    package.m_frame = decrypt ? Transform(Direction::Decrypt, bytes) : ToArrayByPool(bytes);
    package.Decode();
    return package;
  } catch (const std::exception& error) {
    if (failure) *failure = error.what();
    return std::nullopt;
  }
}

NetPackage NetPackage::FromMessageBytes(uint16_t id, ByteSpan messageBytes) {
  const RecordTable* type = NetMessageManager::Instance().GetTypeById(id);
  if (!type) throw std::invalid_argument(Format("No message has the id {0}.", id));
  NetPackage package;
  package.Encode(*type, messageBytes);
  return package;
}

void NetPackage::SetUserId(int32_t userId) {
  FastBinaryConverter::ToBytes(userId, m_frame.Span(), sizeof m_id);
  m_userId = userId;
}

void NetPackage::ReadMessage(const RecordTable& type, void* message, size_t maxInflatedSize) const {
  if (m_messageType)
    MessagePackSerializer::Deserialize(*type.RecordType, message, m_messageBytes, {.MaxPlainLength = maxInflatedSize});
}

void NetPackage::Encode(const RecordTable& messageType, ByteSpan messageBytes) {
  if (messageBytes.size() > MaxBufferSize - HeaderSize)
    throw std::length_error("The message is too large for a frame.");
  m_messageType = &messageType;
  m_id = NetMessageManager::Instance().GetIdByType(messageType);
  m_frame = ByteArrayPool::Instance().RentSegment(HeaderSize + messageBytes.size());
  FastBinaryWriter writer{m_frame.Span()};
  writer.Write(m_id);
  writer.Write(m_userId);
  writer.Write(static_cast<int32_t>(messageBytes.size()));
  writer.Write(messageBytes);
  m_messageBytes = Frame().subspan(HeaderSize);
}

void NetPackage::Decode() {
  FastBinaryReader reader{Frame()};
  m_id = reader.Read<uint16_t>();
  m_messageType = NetMessageManager::Instance().GetTypeById(m_id);
  m_userId = reader.Read<int32_t>();
  m_messageBytes = reader.ReadBytes(reader.Read<uint32_t>());  // a negative length reads as one that cannot fit
}

}  // namespace network
