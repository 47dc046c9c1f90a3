/*
 * Carries what an outsider sees of a family, either as an observed invitation or as a plain search
 * result. Both keep the family's membership apart from its owner's, and both work out validity and
 * level on each call from the stored timestamps and growth.
 */
#pragma once

#include "common/records/Record.h"
#include "models/economy/VipBadge.h"

namespace models {

// How a family appears to a player outside it.

class FamilyJoinInvite : public SyncRecord {
 public:
  OBSERVED(int64_t, FamilyId);
  OBSERVED(String, FamilyName);
  OBSERVED(int32_t, OwnerId);
  OBSERVED(String, OwnerNickName);
  OBSERVED(int64_t, VipExpiredTimestamp);  // the family's
  OBSERVED(int64_t, Timestamp);
  OBSERVED(int64_t, OwnerVipExpiredTimestamp);
  OBSERVED(int32_t, OwnerVipGrowth);

  // These do not travel.
  OBSERVED(DateTime, VipExpiredTime);
  OBSERVED(DateTime, Time);
  OBSERVED(DateTime, OwnerVipExpiredTime);

  // Concerns the family alone; the owner's membership may still run when this is false.
  bool IsValidVip() const { return Expiry::IsAhead(VipExpiredTimestamp()); }
  bool IsOwnerValidVip() const { return Expiry::IsAhead(OwnerVipExpiredTimestamp()); }
  // Growth alone decides the level, so it does not drop when the membership ends; ask
  // `IsOwnerValidVip` as well where that matters.
  int32_t OwnerVipLevel() const { return VipLevelOf(OwnerVipGrowth()); }
  Shared<VipLevelItem> GetOwnerVipLevelItem() const { return VipLevelItemOf(OwnerVipGrowth()); }

  static void Describe(Rules<FamilyJoinInvite>& rules);
};

// Its fields are plain, so a change to one notifies nobody.
struct FamilySearchResult {
  int64_t FamilyId{};
  String Name;
  int32_t OwnerId{};
  String OwnerNickName;
  int32_t Vitality{};
  int32_t MemberCount{};
  int64_t VipExpiredTimestamp{};  // the family's
  int64_t OwnerVipExpiredTimestamp{};
  int32_t OwnerVipGrowth{};

  // A limit to compare with; setting `MemberCount` does not check it.
  static constexpr int32_t MaxMemberCount = 6;

  // The ends of the memberships as times of day; they travel as their timestamps.
  void SetVipExpiredTime(DateTime time) { VipExpiredTimestamp = Expiry::TimestampOf(time); }
  void SetOwnerVipExpiredTime(DateTime time) { OwnerVipExpiredTimestamp = Expiry::TimestampOf(time); }

  bool IsValidVip() const { return Expiry::IsAhead(VipExpiredTimestamp); }
  bool IsOwnerValidVip() const { return Expiry::IsAhead(OwnerVipExpiredTimestamp); }
  int32_t OwnerVipLevel() const { return VipLevelOf(OwnerVipGrowth); }
  Shared<VipLevelItem> GetOwnerVipLevelItem() const { return VipLevelItemOf(OwnerVipGrowth); }
};

}  // namespace models
