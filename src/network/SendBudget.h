#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "common/core/FunctionRef.h"

namespace network {

// What waits to be sent to the game's connections, of every transport together: over a stream what is queued and not
// yet handed to the system, over KCP what the peer has not acknowledged. While all together keep more than `InAll`,
// what gives way is the largest share of it, never whoever happens to send next: of the connections that keep more
// than `Crowded` and whose reader is behind (over a stream, the system holding what it may for him; over KCP always,
// as what waits is what he has not acknowledged), the one that `common::WhoGivesWay` picks by what each holds, those of
// seasoned accounts after the rest, then from the source group that holds the most, its address that holds the most,
// and of it the connection that holds the most. A reader who takes what he is given keeps what waits for him, the
// server's own doing, within his own bound, and so does a connection within its crowded share; but once all keep twice
// `InAll`, every connection past its crowded share goes at its next message, so that the total stays bounded. A
// message that finds nothing of its connection's waiting always goes, and counts. Any thread may use it.
class SendBudget {
 public:
  struct Limits {
    size_t InAll = 0;  // zero sets no bound
    size_t Crowded = 0;
  };

  // What one connection keeps in the budget, from its taking until it ends (`Join`).
  class Holding {
   public:
    ~Holding();
    Holding(const Holding&) = delete;
    Holding& operator=(const Holding&) = delete;

    // Whether `size` more bytes may wait behind the `waiting` that the connection keeps already, which may keep
    // `each` (zero sets no bound); if so, they count until given back. When all are over and the connection is past
    // its crowded share, the largest share is told to give way: this connection, which is then refused, or another.
    bool Take(size_t waiting, size_t size, size_t each, common::FunctionRef<bool()> readerBehind);
    // The same, without counting them.
    bool Allows(size_t waiting, size_t size, size_t each, common::FunctionRef<bool()> readerBehind);
    void Add(size_t size);
    void Give(size_t size);
    // It signed in to an account that a stranger cannot make in minutes: it gives way after those that did not.
    void SetSeasoned(bool seasoned) { m_seasoned = seasoned; }
    // It was told to give way, or let go: it keeps nothing more.
    bool Going() const { return m_going; }
    // Counts nothing more: what it kept goes back, and it is never chosen again.
    void Leave();

   private:
    friend class SendBudget;
    Holding(SendBudget& budget, std::string group, std::string address, int64_t since, std::function<bool()> behind,
            std::function<void()> giveWay);

    SendBudget& m_budget;
    const std::string m_group, m_address;
    const int64_t m_since;
    const std::function<bool()> m_readerBehind;  // for any thread, while the holding is in the budget
    const std::function<void()> m_giveWay;       // posts its connection's end; called under the budget's lock
    std::atomic<size_t> m_kept = 0;
    std::atomic<bool> m_seasoned = false, m_going = false, m_left = false;
  };

  explicit SendBudget(Limits limits) : m_limits(limits) {}

  // A connection from `address` (as text) keeps what waits for it through the holding. `readerBehind` tells, from any
  // thread, whether its reader is behind; `giveWay` ends it from its own thread, and must take none of its locks.
  std::unique_ptr<Holding> Join(std::string_view address, std::function<bool()> readerBehind,
                                std::function<void()> giveWay);

  // The bound by itself, for one that holds no share: whether `size` more bytes may wait behind the `waiting` that
  // their connection keeps already, which may keep `each`; if so, they count until given back.
  bool Take(size_t waiting, size_t size, size_t each);
  // The same, without counting them.
  bool Allows(size_t waiting, size_t size, size_t each) const;
  void Add(size_t size) { m_inAll += size; }
  void Give(size_t size) { m_inAll -= size; }
  size_t InAll() const { return m_inAll; }
  const Limits& Bounds() const { return m_limits; }

 private:
  // The bound past the plain one: all are over and `asking` is past its crowded share.
  bool Crowded(Holding& asking, size_t size, common::FunctionRef<bool()> readerBehind);
  // Under the lock: the holding that gives way, of those that may.
  Holding* Largest(const Holding& asking, common::FunctionRef<bool()> readerBehind) const;

  const Limits m_limits;
  std::atomic<size_t> m_inAll = 0;
  std::mutex m_lock;
  std::vector<Holding*> m_holdings;
  int64_t m_joined = 0;
};

}  // namespace network
