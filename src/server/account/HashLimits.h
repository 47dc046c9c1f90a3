#pragma once

#include <optional>

#include "common/core/Singleton.h"
#include "server/account/PasswordQueue.h"
#include "server/core/Session.h"
#include "server/services/Ledger.h"

namespace server {

// The slow hashes that registering and binding ask for, by connection and by address: a few in a window that opens
// with the first. A connection has one at a time besides, as its later requests wait for it (`Requests::Hold`). A
// connection's count is its own, and ends with it. An address is shared by whoever comes from it (every local player
// comes from 127.0.0.1), so one past its budget is not refused: its hashes wait below all others in the queue.
class HashLimits : public Singleton<HashLimits> {
 public:
  // Counts one against the connection and its address, unless the connection has had its window's; and gives the rank
  // that the hash waits in: `Other`, or `PastBudget` once the address has had its window's.
  std::optional<PasswordRank> TryTake(Session& session);

 private:
  struct Taken {
    Window Hashes;
    bool IsStale(int64_t now) const { return now >= Hashes.Ends; }
  };

  Ledger<std::string, Taken> m_addresses;
};

}  // namespace server
