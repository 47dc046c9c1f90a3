#pragma once

#include "common/records/Record.h"
#include "models/account/AccountEnums.h"
#include "models/social/VipBadge.h"
#include "models/social/family/FamilyIdentity.h"

namespace models {

class Player;
struct PlayerInfo;

class FamilyMember : public SyncRecord {
 public:
  OBSERVED(int64_t, FamilyId);
  OBSERVED(FamilyIdentity, Identity);
  OBSERVED(String, NickName);
  OBSERVED(String, HeadIcon);
  OBSERVED(String, HeadFrame);
  OBSERVED(models::Sex, Sex);
  OBSERVED(String, Fashion);
  OBSERVED(float, DaysAgoLogin);
  OBSERVED(bool, IsOnline);
  OBSERVED(int64_t, VipExpiredTimestamp);
  OBSERVED(int32_t, VipGrowth);

  // These do not travel.
  OBSERVED(bool, VipExpiredNotified);
  OBSERVED(DateTime, LoginTime);
  OBSERVED(DateTime, VipExpiredTime);

  bool IsValidVip() const { return Expiry::IsAhead(VipExpiredTimestamp()); }
  int32_t VipLevel() const { return VipLevelOf(VipGrowth()); }
  Shared<VipLevelItem> GetVipLevelItem() const { return VipLevelItemOf(VipGrowth()); }

  void CopyFrom(const PlayerInfo& info);
  void CopyFrom(const Player& player);

  static void Describe(Rules<FamilyMember>& rules);
};

// A player who asks to join.
class FamilyJoinRequest : public SyncRecord {
 public:
  OBSERVED(int64_t, FamilyId);
  OBSERVED(String, NickName);
  OBSERVED(String, HeadIcon);
  OBSERVED(String, HeadFrame);
  OBSERVED(models::Sex, Sex);
  OBSERVED(int64_t, Timestamp);
  OBSERVED(int64_t, VipExpiredTimestamp);
  OBSERVED(int32_t, VipGrowth);

  // These do not travel.
  OBSERVED(DateTime, Time);
  OBSERVED(DateTime, VipExpiredTime);

  bool IsValidVip() const { return Expiry::IsAhead(VipExpiredTimestamp()); }
  int32_t VipLevel() const { return VipLevelOf(VipGrowth()); }
  Shared<VipLevelItem> GetVipLevelItem() const { return VipLevelItemOf(VipGrowth()); }

  void CopyFrom(const PlayerInfo& info);
  void CopyFrom(const Player& player);

  static void Describe(Rules<FamilyJoinRequest>& rules);
};

}  // namespace models
