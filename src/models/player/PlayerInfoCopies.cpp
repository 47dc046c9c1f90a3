/*
 * Fills a PlayerInfo from a player, and its family name from a Family. The two copies write
 * different fields, so a full info needs both, in either order. Creating an info from a player
 * runs only the first.
 */
#include "common/core/Shared.h"
#include "models/account/PlayerInfo.h"
#include "models/player/Player.h"
#include "models/social/family/Family.h"

namespace models {

// An info is copied from the records that stand above it, here beside the whole record: the info itself stands low, as
// the records of every domain name it.

Shared<PlayerInfo> PlayerInfo::CreatePlayerInfoFromPlayer(const Player& player) {
  auto info = New<PlayerInfo>();
  info->CopyFrom(player);
  return info;
}

void PlayerInfo::CopyFrom(const Player& player) {
  // A field added to PlayerInfo stays unfilled until it gets its own line in this copy.
  SetLoginTime(player.LoginTime());
  SetVipExpiredTime(player.VipExpiredTime());
  UserId = player.UserId();
  NickName = player.NickName();
  HeadIcon = player.HeadIcon();
  HeadFrame = player.HeadFrame();
  Sex = player.Sex();
  Age = player.Age();
  Signature = player.Signature();
  City = player.City();
  Fashion = player.Fashion();
  Score = player.Score();
  DivisionExp = player.DivisionExp();
  MaxScore = player.MaxScore();
  MaxDivisionExp = player.MaxDivisionExp();
  FunTimes = player.FunTimes();
  FunWinTimes = player.FunWinTimes();
  CompetitionTimes = player.CompetitionTimes();
  CompetitionWinTimes = player.CompetitionWinTimes();
  LastPVELevelName = player.LastPVELevelName();
  // PlayerInfo::PassedPVELevelCount works from this name alone, without the player's level
  // records.
  LastPassedPVELevelName = player.LastPassedPVELevelName();
  TotalPVEStar = player.TotalPVEStar();
  FamilyId = player.FamilyId();
  VipExpiredTimestamp = player.VipExpiredTimestamp();
  VipGrowth = player.VipGrowth();
  LikeCount = player.LikeCount();
  PVPWeeklyDroppedPoint = player.PVPWeeklyDroppedPoint();
  PVPWeeklyDropMaxPoint = player.PVPWeeklyDropMaxPoint();
  DivisionInProtection = player.DivisionInProtection();
  DivisionInProtectionByAd = player.DivisionInProtectionByAd();
}

// FamilyId comes from the player copy, so the caller must pass the family which that id names.
void PlayerInfo::CopyFrom(const Family& family) { FamilyName = family.Name(); }

}  // namespace models
