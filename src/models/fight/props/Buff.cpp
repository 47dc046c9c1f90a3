/*
 * Registers buffs and their defines, and works out from the expiry timestamp whether a buff still
 * holds and for how long.
 */
#include "models/fight/props/Buff.h"

#include "common/config/DefineManager.h"
#include "common/records/Describe.h"
#include "common/timers/ServerTimestamp.h"
#include "models/general/TimestampTwin.h"

namespace models {

DEFINE(BuffDefine, SpriteAtlas, Icon, Duration, IsDurationOverlapped);
RECORD(Buff, SyncId, UserId, DefineName, Gap, Gap, ExpiredTimestamp, Computed(IsExpired), Computed(RemainingTime));

void Buff::Describe(Rules<Buff>& rules) {
  rules.For(&Buff::UserId).Announces({"DbHashCode"});
  rules.For(&Buff::DefineName).Announces({"Define"});
  TimestampTwin<&Buff::ExpiredTime, &Buff::ExpiredTimestamp>(rules);
  // Only a change of the timestamp announces these two; the clock passing it does not.
  rules.For(&Buff::ExpiredTimestamp).Announces({"IsExpired", "RemainingTime"});
}

Shared<BuffDefine> Buff::Define() const { return DefineManager::Instance().GetDefine<BuffDefine>(DefineName()); }

// With an expiry of 100, the buff is valid at 100 and expired at 101.
bool Buff::IsExpired() const { return ExpiredTimestamp() < ServerTimestamp::Instance().Now(); }

int64_t Buff::RemainingTime() const { return Expiry::SecondsUntil(ExpiredTimestamp()); }

}  // namespace models
