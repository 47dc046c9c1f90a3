#include "server/core/Outbox.h"

#include "common/async/MessageLooper.h"
#include "common/core/log/Logger.h"
#include "network/service/NetMessageSerializer.h"
#include "network/service/NetPackage.h"
#include "server/core/Store.h"

namespace server {
namespace {

// The outbox is there before the first write, whoever makes it.
[[maybe_unused]] const Outbox& instance = Outbox::Instance();

}  // namespace

Outbox::Outbox() { Store::Instance().OnWrite.Add(this, &Outbox::FlushSoon); }

void Outbox::Queue(Shared<INetConnection> connection, const RecordTable& type, const void* message) {
  PooledBytes body = NetMessageSerializer::Serialize(type, message);
  const size_t size = NetPackage::FrameSize(body.size(), true), limit = connection->MaxPayloadSize();
  if (size > limit)
    throw TooLargeForConnection(Format("{0} bytes, more than the {1} that its connection carries", size, limit));
  m_items.push_back({std::move(connection), &type, std::move(body)});
  FlushSoon();
}

void Outbox::QueueFrame(Shared<INetConnection> connection, std::shared_ptr<const Bytes> frame) {
  if (const size_t limit = connection->MaxPayloadSize(); frame->size() > limit)
    throw TooLargeForConnection(
        Format("{0} bytes, more than the {1} that its connection carries", frame->size(), limit));
  m_items.push_back({std::move(connection), nullptr, {}, std::move(frame)});
  FlushSoon();
}

void Outbox::QueueDisconnect(Shared<INetConnection> connection) {
  m_items.push_back({std::move(connection), nullptr, {}});
  FlushSoon();
}

void Outbox::FlushSoon() {
  if (!std::exchange(m_flushPosted, true)) MessageLooper::Instance().Post(this, &Outbox::Flush);
}

void Outbox::Flush() {
  bool committed = false;
  try {
    // Only a commit that wrote shows that the disk takes writes again.
    if (Store::Instance().Commit()) m_uncommitted.Ended();
    committed = true;
  } catch (const std::exception& failure) {
    m_uncommitted.Happened(failure.what());
  }
  m_flushPosted = false;
  for (const Item& item : std::exchange(m_items, {})) {
    // A client that misses a message would be out of step; it signs in again and starts afresh.
    const auto send = [&](ByteSpan frame) { return item.Connection->Send(frame); };
    if (committed && item.Frame) {
      if (!send(*item.Frame)) item.Connection->Disconnect();
    } else if (!committed || !item.Type || !NetPackage::ToBytes(*item.Type, item.Body.Span(), 0, true, send)) {
      item.Connection->Disconnect();
    }
  }
}

}  // namespace server
