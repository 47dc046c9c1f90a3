#pragma once

#include "common/core/Singleton.h"
#include "server/core/Session.h"
#include "server/services/Ledger.h"

namespace server {

// The slow hashes that registering and binding ask for, by connection and by address: a few in a window that opens
// with the first. A connection has one at a time besides, as its later requests wait for it (`Requests::Hold`). A
// connection's count is its own, and ends with it.
class HashLimits : public Singleton<HashLimits> {
 public:
  // Counts one against the connection and its address, unless either has had its window's.
  bool TryTake(Session& session);

 private:
  struct Taken {
    Window Hashes;
    bool IsStale(int64_t now) const { return now >= Hashes.Ends; }
  };

  Ledger<std::string, Taken> m_addresses;
};

}  // namespace server
