/*
 * Takes a box from locked through its countdown to unlocked, and prices opening it early. Unlock
 * stamps the end and then the stored state; later reads of State compare that stamp with the clock
 * and finish the change, so no timer runs here.
 */
#include "models/economy/drops/Box.h"

#include "common/records/Describe.h"
#include "common/timers/ServerTimestamp.h"
#include "models/general/Misc.h"
#include "models/general/TimestampTwin.h"

namespace models {

ENUM_NAMES(BoxState, Locked, Unlocking, Unlocked);
ENUM_NAMES(BoxAwardType, Undefined, Coin, Props, Fragment, HeadFrame, HeadDisguise, Disguise);
DEFINE(BoxDefine, Icon, UnlockDuration, Probability, MaxCount, Awards, UnlockedOpenCurrencyType, Effect);
DEFINE(BoxAwardDefine, Type, SpriteAtlas, Icon, ItemName, FragmentType, Amount, AmountHint, Probability, MaxCount,
       IsWorldNotify, IsTimeliness);
RECORD(Box, SyncId, UserId, Id, DefineName, Renamed(StoredState, "State"), UnlockTimestamp, Local, UnlockTime,
       Computed(RemainingUnlockTime), Computed(UnlockedOpenPrice));
RECORD(BoxLimit, SyncId, UserId, DefineName, Count);
RECORD(BoxAwardLimit, SyncId, UserId, DefineName, Count);

void Box::Describe(Rules<Box>& rules) {
  DefinedRecord::Describe(rules);
  // The kind sets the unlock duration, which the remaining time, the state and the price all draw
  // on.
  rules.For(&Box::DefineName).Announces({"RemainingUnlockTime", "State", "UnlockedOpenPrice"});
  // StoredState already announces itself as "State", so only the price has to be added.
  rules.For(&Box::StoredState).Announces({"UnlockedOpenPrice"});
  TimestampTwin<&Box::UnlockTime, &Box::UnlockTimestamp>(rules);
  rules.For(&Box::UnlockTimestamp).Announces({"RemainingUnlockTime", "State", "UnlockedOpenPrice"});
}

BoxState Box::State() const {
  // A const read can write here because StoredState is mutable.
  if (StoredState() == BoxState::Unlocking && RemainingUnlockTime() == 0) StoredState.Set(BoxState::Unlocked);
  return StoredState();
}

// The cap keeps a stamp too far ahead from showing more than the full countdown: 4000 seconds
// ahead with a duration of 3600 reads as 3600.
int64_t Box::RemainingUnlockTime() const { return std::min(Expiry::SecondsUntil(UnlockTimestamp()), UnlockDuration()); }

int32_t Box::UnlockedOpenPrice() const {
  const BoxState state = State();
  const int64_t remaining = RemainingUnlockTime();
  const int64_t unit = Misc::Get()->BoxUnlockedOpenUnitDuration;
  // Without a unit there is nothing to divide by, so the price is 1 while time remains and 0
  // after.
  if (unit == 0) return remaining > 0;
  const int64_t skipped = state == BoxState::Unlocking ? remaining : state == BoxState::Locked ? UnlockDuration() : 0;
  // A started unit costs as much as a whole one: while unlocking, with a unit of 600, 1500 seconds
  // left cost 2 + 1 = 3, and 1200 cost 2.
  return static_cast<int32_t>(skipped / unit + (remaining % unit > 0));
}

void Box::Unlock() {
  // A second call leaves a running countdown or an open box as it is.
  if (State() != BoxState::Locked) return;
  // The end is stamped first: a box that announced Unlocking with no end yet would read as Unlocked at once.
  UnlockTime.Set(DateTime::UtcNow().AddSeconds(static_cast<double>(UnlockDuration())));
  UnlockTimestamp.Set(ServerTimestamp::Instance().Now() + UnlockDuration());
  StoredState.Set(BoxState::Unlocking);
}

int64_t Box::UnlockDuration() const {
  const auto define = Define();
  return define ? define->UnlockDuration : 0;
}

void BoxLimit::Describe(Rules<BoxLimit>& rules) { rules.For(&BoxLimit::UserId).Announces({"DbHashCode"}); }

void BoxAwardLimit::Describe(Rules<BoxAwardLimit>& rules) {
  rules.For(&BoxAwardLimit::UserId).Announces({"DbHashCode"});
}

}  // namespace models
