#pragma once

#include "common/records/Record.h"
#include "models/general/AccountEnums.h"

namespace models {

class Family;
class Player;
struct VipLevelItem;
struct VipPrivilege;
enum class VipPrivilegeType : int32_t;

// A player's public profile, as other players see it.
struct PlayerInfo {
  int32_t UserId{};
  String NickName = "";
  String HeadIcon = "";
  String HeadFrame = "";
  models::Sex Sex{};
  int32_t Age{};
  String Signature;
  String City = "";
  String Fashion;
  int32_t Score{};
  int32_t DivisionExp{};
  int32_t MaxScore{};
  int32_t MaxDivisionExp{};
  int32_t FunTimes{};
  int32_t FunWinTimes{};
  int32_t CompetitionTimes{};
  int32_t CompetitionWinTimes{};
  bool IsOnline{};
  bool InRoom{};
  bool IsFighting{};
  float DaysAgoLogin{};
  ClientOperatingSystem OperatingSystem{};
  String LastPVELevelName = "";
  int32_t TotalPVEStar{};
  int64_t FamilyId{};
  String FamilyName = "";
  String LastPassedPVELevelName = "";
  int64_t VipExpiredTimestamp{};
  int32_t VipGrowth{};
  int32_t LikeCount{};
  int32_t PVPWeeklyDroppedPoint{};
  int32_t PVPWeeklyDropMaxPoint{};
  bool DivisionInProtection{};
  bool DivisionInProtectionByAd{};

  // These stay on this side of the wire; their setters work out what travels.
  DateTime LoginTime;
  DateTime VipExpiredTime;
  void SetLoginTime(DateTime time);
  void SetVipExpiredTime(DateTime time);

  // The copies from the whole record and from a family are defined beside the record (PlayerInfoCopies.cpp).
  static Shared<PlayerInfo> CreatePlayerInfoFromPlayer(const Player& player);
  void CopyFrom(const PlayerInfo& other) { *this = other; }
  // Leaves the presence, the operating system and the family's name as they are.
  void CopyFrom(const Player& player);
  void CopyFrom(const Family& family);

  float FunWinRate() const;
  float CompetitionWinRate() const;
  int32_t PassedPVELevelCount() const;

  bool IsValidVip() const;
  // These go by the growth alone, also after the membership has ended.
  int32_t VipLevel() const;
  Shared<VipLevelItem> GetVipLevelItem() const;
  Shared<VipPrivilege> GetValidVipBasePrivilege(VipPrivilegeType type) const;
};

// In whole percent; 0 before the first game.
float WinRate(int32_t wins, int32_t games);

enum class RecommendPlayerTag : int32_t { LastPVP, Nearby, Top, Other };

struct RecommendPlayerInfo {
  int32_t UserId{};
  RecommendPlayerTag Tag{};
  Shared<models::PlayerInfo> PlayerInfo;
};

}  // namespace models
