/*
 * Lists the members of an invitation and of a search result. The invitation is an observed record,
 * so it also has rules that tie its local times to timestamps and announce its derived values; the
 * search result is plain data and has none.
 */
#include "models/social/family/FamilyListing.h"

#include "common/records/Describe.h"
#include "models/general/TimestampTwin.h"

namespace models {

RECORD(FamilyJoinInvite, SyncId, UserId, FamilyId, FamilyName, OwnerId, OwnerNickName, VipExpiredTimestamp, Timestamp,
       OwnerVipExpiredTimestamp, OwnerVipGrowth, Computed(IsValidVip), Computed(IsOwnerValidVip),
       Computed(OwnerVipLevel), Local, VipExpiredTime, Time, OwnerVipExpiredTime);
RECORD(FamilySearchResult, FamilyId, Name, OwnerId, OwnerNickName, Vitality, MemberCount, VipExpiredTimestamp,
       OwnerVipExpiredTimestamp, OwnerVipGrowth);

void FamilyJoinInvite::Describe(Rules<FamilyJoinInvite>& rules) {
  rules.For(&FamilyJoinInvite::UserId).Announces({"DbHashCode"});
  TimestampTwin<&FamilyJoinInvite::VipExpiredTime, &FamilyJoinInvite::VipExpiredTimestamp>(rules);
  TimestampTwin<&FamilyJoinInvite::Time, &FamilyJoinInvite::Timestamp>(rules);
  TimestampTwin<&FamilyJoinInvite::OwnerVipExpiredTime, &FamilyJoinInvite::OwnerVipExpiredTimestamp>(rules);
  // The family and its owner have separate memberships, so each timestamp announces its own flag
  // and neither touches the other's.
  rules.For(&FamilyJoinInvite::VipExpiredTimestamp).Announces({"IsValidVip"});
  rules.For(&FamilyJoinInvite::OwnerVipExpiredTimestamp).Announces({"IsOwnerValidVip"});
  rules.For(&FamilyJoinInvite::OwnerVipGrowth).Announces({"OwnerVipLevel"});
}

}  // namespace models
