/*
 * Weighs a request for a slow hash against its connection's count, which can refuse it, and its
 * address's, which only lowers its rank.
 */
#include "server/account/HashLimits.h"

#include "common/core/time/Clock.h"
#include "server/account/AccountTuning.h"

namespace server {

std::optional<PasswordRank> HashLimits::TryTake(Session& session) {
  const AccountTuning& tuning = AccountTuning::Get();
  const int64_t now = Clock::MonotonicMilliseconds();
  const std::string address = session.Address();
  Taken& connection = session.Keep<Taken>();
  Taken& fromAddress = m_addresses.FindOrAdd(address, now, address);
  // Returns before either count grows, so a refused request uses up none of the address's budget.
  if (connection.Hashes.CountAt(now) >= tuning.HashesPerConnection) return std::nullopt;
  // Read before the loop adds this hash: with a budget of 3, the third still gets `Other` and the
  // fourth `PastBudget`.
  const bool withinBudget = fromAddress.Hashes.CountAt(now) < tuning.HashesPerAddress;
  for (Taken* taken : {&connection, &fromAddress}) taken->Hashes.Add(now, tuning.HashWindow);
  return withinBudget ? PasswordRank::Other : PasswordRank::PastBudget;
}

}  // namespace server
