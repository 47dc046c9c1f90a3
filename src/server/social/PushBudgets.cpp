/*
 * Counts pushes by sender, by sender and target, and by target for strangers' notices, against the
 * limits in SocialTuning. Spend judges a whole request and Require turns its error code into a
 * refusal, while Reaches decides on a single notice. The clock is monotonic, so changing the
 * system's time shifts no window.
 */
#include "server/social/PushBudgets.h"

#include "common/core/time/Clock.h"
#include "common/util/UserIdHelper.h"
#include "models/general/EC.h"
#include "server/core/Requests.h"
#include "server/services/Contacts.h"
#include "server/social/SocialTuning.h"

namespace server {
namespace {

// A key without an entry counts as zero, and asking adds none.
template <class Key, class Entry>
int32_t SpentAt(Ledger<Key, Entry>& ledger, const Key& key, int64_t now) {
  const Entry* spent = ledger.Find(key, now);
  return spent ? spent->CountAt(now) : 0;
}

template <class Key, class Entry>
void SpendOne(Ledger<Key, Entry>& ledger, const Key& key, int64_t now) {
  ledger.FindOrAdd(key, now).Add(now, SocialTuning::Get().PushWindow);
}

}  // namespace

int32_t PushBudgets::Spend(int32_t senderId, std::span<const int32_t> reached) {
  const SocialTuning& tuning = SocialTuning::Get();
  const int64_t now = Clock::MonotonicMilliseconds();
  const auto isCounted = [senderId](int32_t userId) { return userId != senderId && !UserIdHelper::IsRobot(userId); };
  if (SpentAt(m_senders, senderId, now) >= tuning.PushesPerSender) return EC::ChatSendTooFrequently;
  // Every check precedes the first spend, so a refusal at the last player leaves the budgets
  // towards the earlier ones untouched.
  for (const int32_t userId : reached)
    if (isCounted(userId) && SpentAt(m_pairs, std::pair(senderId, userId), now) >= tuning.PushesPerPair)
      return EC::ChatSendTooFrequently;

  SpendOne(m_senders, senderId, now);
  for (const int32_t userId : reached)
    if (isCounted(userId)) SpendOne(m_pairs, std::pair(senderId, userId), now);
  return EC::Success;
}

void PushBudgets::Require(int32_t senderId, std::span<const int32_t> reached) {
  RequireSuccess(Spend(senderId, reached));
}

bool PushBudgets::Reaches(int32_t senderId, int32_t targetId) {
  if (targetId == senderId || UserIdHelper::IsRobot(targetId)) return true;
  if (Contacts::Instance().StateOf(targetId, senderId) == FriendState::Normal) return true;
  const int64_t now = Clock::MonotonicMilliseconds();
  // With a limit of 3, notices that find counts 0, 1 and 2 go out; the next is refused and not
  // counted.
  if (SpentAt(m_strangersTo, targetId, now) >= SocialTuning::Get().PushesPerTarget) return false;
  SpendOne(m_strangersTo, targetId, now);
  return true;
}

}  // namespace server
