/*
 * Decides whether a sign-in attempt may be checked now, and learns from how it ended. TryBegin
 * asks two tallies, the connection's and that of the account with its device, and marks the
 * attempt pending in both; End takes the marks off and counts a failure.
 */
#include "server/account/SignInLimits.h"

#include "common/core/time/Clock.h"
#include "models/general/EC.h"
#include "server/account/AccountTuning.h"

namespace server {

bool SignInLimits::Failures::Allows(int64_t now) const {
  // With 3 free failures, 1 counted and 1 pending, another attempt passes (2 < 3); with 2 pending
  // the next is refused.
  return now >= Until && (Count + Pending < AccountTuning::Get().FreeSignInFailures || Pending == 0);
}

void SignInLimits::Failures::Record(int64_t now, std::optional<bool> succeeded) {
  const AccountTuning& tuning = AccountTuning::Get();
  Pending = std::max(Pending - 1, 0);
  if (succeeded == true) Forget();
  // An empty result only releases the pending mark.
  if (succeeded != false) return;
  const int32_t beyond = ++Count - tuning.FreeSignInFailures;
  if (beyond >= 0) {
    // With 3 free failures and a first delay of 1,000, the third failure brings 1,000, the fourth
    // 2,000. Capping the shift at 30 prevents overflow.
    const int64_t delay = static_cast<int64_t>(tuning.FirstSignInDelay) << std::min(beyond, 30);
    Until = now + std::min<int64_t>(delay, tuning.LongestSignInDelay);
  }
  KeptUntil = std::max(Until, now + tuning.SignInFailuresKept);
}

int32_t SignInLimits::TryBegin(Session& session, const std::string& account, const std::string& knownDevice) {
  const int64_t now = Clock::MonotonicMilliseconds();
  Failures& connection = session.Keep<Failures>();
  Failures* named = account.empty() ? nullptr : &m_accounts.FindOrAdd({account, knownDevice}, now, session.Address());
  if (named && !named->Allows(now)) return knownDevice.empty() ? EC::LoginBlock : EC::SystemBusy;
  if (!connection.Allows(now)) return EC::SystemBusy;
  // Marked only after both have agreed, so a refused attempt leaves nothing pending.
  ++connection.Pending;
  if (named) ++named->Pending;
  return EC::Success;
}

void SignInLimits::End(Session* session, const std::string& account, const std::string& knownDevice,
                       std::optional<bool> succeeded) {
  const int64_t now = Clock::MonotonicMilliseconds();
  if (session) session->Keep<Failures>().Record(now, succeeded);
  if (Failures* named = account.empty() ? nullptr : m_accounts.Find({account, knownDevice}, now))
    named->Record(now, succeeded);
}

// Never the delay of the devices that the account does not know, which strangers share and go on earning.
void SignInLimits::Forgive(Session& session, const std::string& account, const std::string& knownDevice) {
  session.Keep<Failures>().Forget();
  if (knownDevice.empty()) return;
  if (Failures* named = m_accounts.Find({account, knownDevice}, Clock::MonotonicMilliseconds())) named->Forget();
}

}  // namespace server
