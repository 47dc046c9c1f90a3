/*
 * Names the friend states and relations, lists the members of the friend records, and ties their
 * derived values to the fields they come from.
 */
#include "models/social/friends/Friend.h"

#include "common/records/Describe.h"

namespace models {

ENUM_NAMES(FriendState, Undefined, Normal, RequestAdd, ExpectAdd);
ENUM_NAMES(FriendRelationState, Undefined, Normal, RequestMake, ExpectMake);
// `Count` is named like the rest, though it is no relation but the number of those before it, 5.
ENUM_NAMES(FriendRelation, Friend, Lover, Spouse, Brother, Buddie, Count);
RECORD(Friend, UserId, FriendId, State, Remark, AddTime, Relation, PendingRelation, RelationState, Intimacy, Info,
       Local, DailyIntimacy, DailyIntimacyTime);
RECORD(FriendPowerRecord, SyncId, UserId, FriendId, GivenPower, AcceptablePower, AcceptedPower, Computed(CanGivePower),
       Computed(CanAcceptPower));
RECORD(LikeLimit, SyncId, UserId, TargetId);

void Friend::Describe(Rules<Friend>& rules) { rules.For(&Friend::UserId).Announces({"DbHashCode"}); }

void FriendPowerRecord::Describe(Rules<FriendPowerRecord>& rules) {
  rules.For(&FriendPowerRecord::UserId).Announces({"DbHashCode"});
  rules.For(&FriendPowerRecord::GivenPower).Announces({"CanGivePower"});
  // Accepting depends on two amounts, so either one announces it: with 1 acceptable and 0 accepted
  // it is true, and accepting 1 makes it false.
  rules.For(&FriendPowerRecord::AcceptablePower).Announces({"CanAcceptPower"});
  rules.For(&FriendPowerRecord::AcceptedPower).Announces({"CanAcceptPower"});
}

void LikeLimit::Describe(Rules<LikeLimit>& rules) { rules.For(&LikeLimit::UserId).Announces({"DbHashCode"}); }

}  // namespace models
