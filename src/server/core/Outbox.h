#pragma once

#include "common/core/Singleton.h"
#include "common/core/log/RepeatedFault.h"
#include "common/pools/ByteArrayPool.h"
#include "common/records/Record.h"
#include "network/transports/INetServer.h"

namespace server {

// A message that its connection could not carry. It says how large it was.
struct TooLargeForConnection : std::length_error {
  using std::length_error::length_error;
};

// Holds outgoing messages, in order, until the step that made them has ended and the store has committed. So nothing
// is ever told to a client that a crash could take back.
class Outbox : public Singleton<Outbox> {
 public:
  // Each write to the store asks for a flush, so that what waits on it is sent once it is committed.
  Outbox();

  // The message is serialised at once. One that its connection could not carry throws `TooLargeForConnection`, and is
  // not queued.
  void Queue(Shared<INetConnection> connection, const RecordTable& type, const void* message);
  // A message framed before, sent as it is (`KeptAnswer`); likewise refused when its connection could not carry it.
  void QueueFrame(Shared<INetConnection> connection, std::shared_ptr<const Bytes> frame);
  // Closes the connection after what was queued for it.
  void QueueDisconnect(Shared<INetConnection> connection);
  void FlushSoon();
  // While the store's commits fail, as on a full disk: nothing that waits on them is sent.
  bool CannotCommit() const { return m_uncommitted.Lasting(); }

 private:
  struct Item {
    Shared<INetConnection> Connection;
    const RecordTable* Type;  // null to disconnect
    PooledBytes Body;
    std::shared_ptr<const Bytes> Frame;  // instead of the body, for a message framed before
  };

  void Flush();

  std::vector<Item> m_items;
  bool m_flushPosted = false;
  // A full disk fails every commit while it lasts, and a commit comes with each player who signs in again meanwhile.
  RepeatedFault m_uncommitted{"The store cannot commit; what waits on it is not sent, and its players sign in again",
                              LogType::Error};
};

}  // namespace server
