/*
 * Describes the public profile to the record system and works out what follows from its fields.
 * The time setters keep a local time and derive the number that travels. The VIP queries read only
 * travelling fields, so they also work on a profile that was received.
 */
#include "models/account/PlayerInfo.h"

#include "common/core/Numbers.h"
#include "common/records/Describe.h"
#include "models/economy/VipBadge.h"
#include "models/general/Expiry.h"

namespace models {

RECORD(PlayerInfo, UserId, NickName, HeadIcon, HeadFrame, Sex, Age, Signature, City, Fashion, Score, DivisionExp,
       MaxScore, MaxDivisionExp, FunTimes, FunWinTimes, CompetitionTimes, CompetitionWinTimes, IsOnline, InRoom,
       IsFighting, DaysAgoLogin, OperatingSystem, LastPVELevelName, TotalPVEStar, FamilyId, FamilyName,
       LastPassedPVELevelName, VipExpiredTimestamp, VipGrowth, LikeCount, PVPWeeklyDroppedPoint, PVPWeeklyDropMaxPoint,
       DivisionInProtection, DivisionInProtectionByAd);
ENUM_NAMES(RecommendPlayerTag, LastPVP, Nearby, Top, Other);
RECORD(RecommendPlayerInfo, UserId, Tag, PlayerInfo);

float WinRate(int32_t wins, int32_t games) {
  // The casts keep the fraction that integer division would drop: 2 wins in 3 games give 66.67 and
  // so 67. A half goes to the even number: 1 win in 8 gives 12.5 and so 12.
  return games < 1 ? 0 : RoundHalfEven(static_cast<float>(wins) / static_cast<float>(games) * 100);
}

void PlayerInfo::SetLoginTime(DateTime time) {
  // `std::exchange` stores the new time and hands back the old one. Setting an equal time again
  // therefore keeps the days as they were first worked out.
  if (std::exchange(LoginTime, time) != time) DaysAgoLogin = Expiry::DaysSince(time);
}

void PlayerInfo::SetVipExpiredTime(DateTime time) {
  // A default time set on a new profile is no change, so the timestamp stays 0.
  if (std::exchange(VipExpiredTime, time) != time) VipExpiredTimestamp = Expiry::TimestampOf(time);
}

float PlayerInfo::FunWinRate() const { return WinRate(FunWinTimes, FunTimes); }

float PlayerInfo::CompetitionWinRate() const { return WinRate(CompetitionWinTimes, CompetitionTimes); }

bool PlayerInfo::IsValidVip() const { return Expiry::IsAhead(VipExpiredTimestamp); }

int32_t PlayerInfo::VipLevel() const { return VipLevelOf(VipGrowth); }

Shared<VipLevelItem> PlayerInfo::GetVipLevelItem() const { return VipLevelItemOf(VipGrowth); }

Shared<VipPrivilege> PlayerInfo::GetValidVipBasePrivilege(VipPrivilegeType type) const {
  return ValidVipBasePrivilegeOf(VipGrowth, type);
}

}  // namespace models
