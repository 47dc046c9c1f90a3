#include "server/social/PushBudgets.h"

#include "common/core/time/Clock.h"
#include "common/util/UserIdHelper.h"
#include "models/general/EC.h"
#include "server/core/Requests.h"
#include "server/social/SocialTuning.h"

namespace server {

int32_t PushBudgets::Spend(int32_t senderId, std::span<const int32_t> reached) {
  const SocialTuning& tuning = SocialTuning::Get();
  const int64_t now = Clock::MonotonicMilliseconds();
  const auto isCounted = [senderId](int32_t userId) { return userId != senderId && !UserIdHelper::IsRobot(userId); };
  const auto hasLeft = [now](Ledger<int32_t, Spent>& ledger, int32_t userId, int32_t budget) {
    const Spent* spent = ledger.Find(userId, now);
    return !spent || spent->CountAt(now) < budget;
  };
  if (!hasLeft(m_senders, senderId, tuning.PushesPerSender)) return EC::ChatSendTooFrequently;
  for (const int32_t userId : reached)
    if (isCounted(userId) && !hasLeft(m_targets, userId, tuning.PushesPerTarget)) return EC::ChatSendTooFrequently;

  // Each entry is live once it counts, so that making room for the next never takes it away.
  const auto spend = [now, &tuning](Ledger<int32_t, Spent>& ledger, int32_t userId) {
    if (Spent* spent = ledger.FindOrAdd(userId, now)) spent->Add(now, tuning.PushWindow);
  };
  spend(m_senders, senderId);
  for (const int32_t userId : reached)
    if (isCounted(userId)) spend(m_targets, userId);
  return EC::Success;
}

void PushBudgets::Require(int32_t senderId, std::span<const int32_t> reached) {
  RequireSuccess(Spend(senderId, reached));
}

}  // namespace server
