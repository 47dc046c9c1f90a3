#pragma once

#include <tuple>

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
  // `EC::Success` when an attempt may go on now, else its refusal: `LoginBlock` within the delay that the devices that
  // the account does not know share, which names the ways in that strangers cannot take (a known device, a reset with
  // the number's code), and `SystemBusy` within the connection's or a known device's own. An empty account stands for
  // one that does not exist, and counts only against the connection; an empty device, for any device that has not
  // signed in to it before. Every attempt that may go on is ended by `End`, with the same names.
  int32_t TryBegin(Session& session, const std::string& account, const std::string& knownDevice);
  // Empty for an attempt that was never checked; null for a connection that has ended.
  void End(Session* session, const std::string& account, const std::string& knownDevice, std::optional<bool> succeeded);
  // The connection has proved that it speaks for the account, by a reset with the number's code: its failures, and
  // those of the known device that it named, are forgotten, so that neither delays the owner. The delay that the
  // devices the account does not know share is not, as strangers earn it.
  void Forgive(Session& session, const std::string& account, const std::string& knownDevice);

 private:
  struct Failures {
    int32_t Count = 0, Pending = 0;
    int64_t Until = 0, KeptUntil = 0;

    bool IsStale(int64_t now) const { return Pending == 0 && now >= KeptUntil; }
    bool Allows(int64_t now) const;
    void Record(int64_t now, std::optional<bool> succeeded);
    void Forget() { std::tie(Count, Until) = std::pair(0, 0); }
  };

  Ledger<std::pair<std::string, std::string>, Failures> m_accounts;  // by account and known device
};

}  // namespace server
