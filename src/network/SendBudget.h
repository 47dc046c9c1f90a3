#pragma once

#include <atomic>
#include <cstddef>

#include "common/core/FunctionRef.h"

namespace network {

// What waits to be sent to the game's connections, of every transport together: over a stream what is queued and not
// yet handed to the system, over KCP what the peer has not acknowledged. While all together keep more than `InAll`, a
// connection that keeps more than `Crowded` is one that spent it, and goes, so that a crowd's backlog never refuses a
// player who reads what he is sent; but over a stream only while its reader is behind, the system holding what it may
// for him: while the system still takes what it is given, what waits is the server's own doing, not yet written, and
// the connection keeps it within its own bound, until all keep twice `InAll`. A message that finds nothing of its
// connection's waiting always goes, and counts. Any thread may use it.
class SendBudget {
 public:
  struct Limits {
    size_t InAll = 0;  // zero sets no bound
    size_t Crowded = 0;
  };

  explicit SendBudget(Limits limits) : m_limits(limits) {}

  // Whether `size` more bytes may wait behind the `waiting` that their connection keeps already, which may keep `each`
  // (zero sets no bound); if so, they count until given back.
  bool Take(size_t waiting, size_t size, size_t each);
  // The same, where `readerBehind`, asked only when all are over and the connection past its crowded share, tells
  // whether what waits is the reader's doing.
  bool Take(size_t waiting, size_t size, size_t each, common::FunctionRef<bool()> readerBehind);
  // The same, without counting them.
  bool Allows(size_t waiting, size_t size, size_t each) const;
  void Add(size_t size) { m_inAll += size; }
  void Give(size_t size) { m_inAll -= size; }
  size_t InAll() const { return m_inAll; }
  const Limits& Bounds() const { return m_limits; }

 private:
  const Limits m_limits;
  std::atomic<size_t> m_inAll = 0;
};

}  // namespace network
