#pragma once

#include "common/records/Record.h"
#include "models/economy/VipBadge.h"
#include "models/general/AccountEnums.h"
#include "models/social/family/FamilyIdentity.h"

namespace models {

class Player;
struct PlayerInfo;

// What a family shows of a player, a member or one who asks to join: the looks and the membership.
class FamilyPlayer : public SyncRecord {
 public:
  OBSERVED(int64_t, FamilyId);
  OBSERVED(String, NickName);
  OBSERVED(String, HeadIcon);
  OBSERVED(String, HeadFrame);
  OBSERVED(models::Sex, Sex);
  OBSERVED(int64_t, VipExpiredTimestamp);
  OBSERVED(int32_t, VipGrowth);

  // Does not travel.
  OBSERVED(DateTime, VipExpiredTime);

  bool IsValidVip() const { return Expiry::IsAhead(VipExpiredTimestamp()); }
  int32_t VipLevel() const { return VipLevelOf(VipGrowth()); }
  Shared<VipLevelItem> GetVipLevelItem() const { return VipLevelItemOf(VipGrowth()); }

 protected:
  void CopyLooks(const PlayerInfo& info);
  void CopyVip(const PlayerInfo& info);
};

class FamilyMember : public FamilyPlayer {
 public:
  OBSERVED(FamilyIdentity, Identity);
  OBSERVED(String, Fashion);
  OBSERVED(float, DaysAgoLogin);
  OBSERVED(bool, IsOnline);

  // These do not travel.
  OBSERVED(bool, VipExpiredNotified);
  OBSERVED(DateTime, LoginTime);

  void CopyFrom(const PlayerInfo& info);
  void CopyFrom(const Player& player);

  static void Describe(Rules<FamilyMember>& rules);
};

// A player who asks to join.
class FamilyJoinRequest : public FamilyPlayer {
 public:
  OBSERVED(int64_t, Timestamp);

  // Does not travel.
  OBSERVED(DateTime, Time);

  void CopyFrom(const PlayerInfo& info);
  void CopyFrom(const Player& player);

  static void Describe(Rules<FamilyJoinRequest>& rules);
};

}  // namespace models
