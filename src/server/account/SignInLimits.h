#pragma once

#include "common/core/Singleton.h"
#include "server/core/Session.h"
#include "server/services/Ledger.h"

namespace server {

// Failed sign-ins, by account and source, and by connection. After a few free ones, each failure brings a delay that
// doubles up to a longest one; within it, an attempt is refused at once, before any hash. Failures are forgotten a
// while after the last. An attempt that is being checked counts against the free ones, and beyond them only one is
// checked at a time.
//
// A device that has signed in to the account before is a source of its own, and every other device, whatever its
// address, shares one: so strangers' guesses are as slow together as they would be from one place, and the owner's
// device is not held up by the delay that they have earned. A connection's failures are its own, and end with it.
class SignInLimits : public Singleton<SignInLimits> {
 public:
  // Whether an attempt may go on now. An empty account stands for one that does not exist, and counts only against
  // the connection; an empty device, for any device that has not signed in to it before. Every attempt that may go on
  // is ended by `End`, with the same names.
  bool TryBegin(Session& session, const std::string& account, const std::string& knownDevice);
  // Empty for an attempt that was never checked; null for a connection that has ended.
  void End(Session* session, const std::string& account, const std::string& knownDevice, std::optional<bool> succeeded);

 private:
  struct Failures {
    int32_t Count = 0, Pending = 0;
    int64_t Until = 0, KeptUntil = 0;

    bool IsStale(int64_t now) const { return Pending == 0 && now >= KeptUntil; }
    bool Allows(int64_t now) const;
    void Record(int64_t now, std::optional<bool> succeeded);
  };

  Ledger<std::pair<std::string, std::string>, Failures> m_accounts;  // by account and known device
};

}  // namespace server
