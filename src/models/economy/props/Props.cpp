/*
 * Describes the kinds of items and the stacks of them in the player's bag, and works out from the
 * expiry stamp whether a stack has run out and how long it has left.
 */
#include "models/economy/props/Props.h"

#include "common/records/Describe.h"
#include "models/general/TimestampTwin.h"

namespace models {

ENUM_NAMES(PropsType, Undefined, DivisionProtection, DivisionScoreProtection, AddTime, Decompress, BombSpeedUp, Hammer,
           CrossBomb, Explosive, MagicStick, SpacePhagocytosisEx);
ENUM_NAMES(PropsPackageType, Undefined, Chase, Smart, Speed);
DEFINE(PropsDefine, IconAtlas, Icon, SmallIconAtlas, SmallIcon, Tips, IsTimeliness, IsCountOverlapped, MaxCount, CanUse,
       AutoUse, PropsType, PackageType, Skill, Buffs, Amount, VipDailyUpGrowth, JumpView, JumpParam, BuyView, BuyParam,
       MascotAtlas, MascotImage);
RECORD(PropsRecord, SyncId, UserId, Id, DefineName, Count, ExpiredTimestamp, Local, ExpiredTime, Computed(IsTimeliness),
       Computed(IsExpired), Computed(RemainingTime));

void PropsRecord::Describe(Rules<PropsRecord>& rules) {
  DefinedRecord::Describe(rules);
  TimestampTwin<&PropsRecord::ExpiredTime, &PropsRecord::ExpiredTimestamp>(rules);
  // These three are worked out from the stamp at each read and never stored, so observers learn of
  // a change only through this rule. It fires on a new stamp, not when the clock passes the old
  // one.
  rules.For(&PropsRecord::ExpiredTimestamp).Announces({"IsTimeliness", "IsExpired", "RemainingTime"});
}

bool PropsRecord::IsExpired() const { return Expiry::HasExpired(ExpiredTimestamp()); }

int64_t PropsRecord::RemainingTime() const { return Expiry::SecondsUntil(ExpiredTimestamp()); }

}  // namespace models
