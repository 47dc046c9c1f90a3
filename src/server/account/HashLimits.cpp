#include "server/account/HashLimits.h"

#include "common/core/time/Clock.h"
#include "server/account/AccountTuning.h"

namespace server {

bool HashLimits::TryTake(const Session& session) {
  const AccountTuning& tuning = AccountTuning::Get();
  const int64_t now = Clock::MonotonicMilliseconds();
  Taken* connection = m_connections.FindOrAdd(&session, now);
  Taken* address = m_addresses.FindOrAdd(session.Address(), now);
  if (!connection || !address) return false;
  // A new connection may have the address of one that has ended.
  if (connection->Owner != &session) *connection = {.Owner = &session};
  if (connection->Hashes.CountAt(now) >= tuning.HashesPerConnection) return false;
  if (address->Hashes.CountAt(now) >= tuning.HashesPerAddress) return false;
  for (Taken* taken : {connection, address}) {
    taken->Hashes.Add(now, tuning.HashWindow);
    taken->KeptUntil = taken->Hashes.Ends;
  }
  return true;
}

}  // namespace server
