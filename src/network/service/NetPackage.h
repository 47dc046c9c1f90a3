#pragma once

#include <optional>

#include "common/core/FunctionRef.h"
#include "common/crypto/CryptoTransform.h"
#include "common/pools/ByteArrayPool.h"
#include "common/records/Record.h"

namespace network {

// One message of the gateway's protocol: its id (2 bytes), a user id (4) and the body's length (4), all little-endian,
// then the body. On the wire the whole frame is encrypted, block by block, with the deployment's key.
class NetPackage {
 public:
  static constexpr size_t MaxBufferSize = 2 << 20;
  static constexpr size_t HeaderSize = 10;
  static constexpr size_t KeySize = 32;

  // There is no key until one is installed. Throws for a key of another size.
  static void SetKey(ByteSpan key);
  static Bytes Key();

  // The length of the frame of a message body of that length, as `ToBytes` lends it.
  static constexpr size_t FrameSize(size_t messageSize, bool encrypt) {
    const size_t plain = HeaderSize + messageSize;
    constexpr size_t Block = CryptoTransform::BlockSize;  // the last one is filled up with zeros
    return encrypt ? (plain + Block - 1) / Block * Block : plain;
  }

  // Lends the frame to `send` and returns its answer. A failure to frame or encrypt is logged, and gives false.
  static bool ToBytes(const RecordTable& messageType, ByteSpan messageBytes, int32_t userId, bool encrypt,
                      FunctionRef<bool(ByteSpan)> send);
  // Bytes that hold no frame give none, and `failure`, when given, says why: they come from a peer, whose caller
  // decides what its fault is worth. An unknown id is no failure: `MessageType` is then null.
  static std::optional<NetPackage> FromBytes(ByteSpan bytes, bool decrypt, std::string* failure = nullptr);
  // Throws for an id that the catalogue lacks.
  static NetPackage FromMessageBytes(uint16_t id, ByteSpan messageBytes);

  uint16_t Id() const { return m_id; }
  int32_t UserId() const { return m_userId; }
  // Also rewrites the frame's header.
  void SetUserId(int32_t userId);
  const RecordTable* MessageType() const { return m_messageType; }
  ByteSpan MessageBytes() const { return m_messageBytes; }
  ByteSpan Frame() const { return m_frame.Span(); }

  // What a compressed body may inflate to, unless the reader bounds it further.
  static constexpr size_t MaxInflatedSize = 16 << 20;

  // The body as a T, whatever its own type is; a default T when the package has no type. Throws for a bad body, and for
  // one that would inflate past `maxInflatedSize`.
  template <class T>
  T GetMessage() const {
    T message{};
    ReadMessage(TableOf<T>(), &message);
    return message;
  }
  void ReadMessage(const RecordTable& type, void* message, size_t maxInflatedSize = MaxInflatedSize) const;

 private:
  void Encode(const RecordTable& messageType, ByteSpan messageBytes);
  void Decode();

  uint16_t m_id = 0;
  int32_t m_userId = 0;
  const RecordTable* m_messageType = nullptr;
  PooledBytes m_frame;
  ByteSpan m_messageBytes;  // inside the frame
};

}  // namespace network
