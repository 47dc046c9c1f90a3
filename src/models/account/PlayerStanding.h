#pragma once

#include "models/account/PlayerCard.h"

namespace models {

class AchievementRecord;
class Buff;
class DivisionSeasonCourse;
class Hint;
class MissionRecord;
class PropsRecord;
class VipGoods;
struct VipLevelItem;
struct VipPrivilege;
enum class AchievementState : int32_t;
enum class HintType : int32_t;
enum class VipPrivilegeType : int32_t;

// Where a player stands: their wallet, ranks, membership, missions and days. Together with the card below it, the part
// of the player's record that readers of the player need beside their own feature's; `PlayerManager::MyStanding()`
// gives it. Maps with text keys go by define name; to look into a map, include the header of its entries.
class PlayerStanding : public PlayerCard {
 public:
  // Currencies, power and props
  OBSERVED(int32_t, Coin);
  OBSERVED(int32_t, Diamond);
  OBSERVED(int32_t, Power);
  OBSERVED(int64_t, RestorePowerExpiredTimestamp);  // when the next point comes
  LongKeySyncDictionary<PropsRecord> PropsRecords;  // by record id
  StrKeySyncDictionary<Buff> Buffs;
  OBSERVED(int32_t, AccCandy);
  OBSERVED(int32_t, MonthlyAccCharge);  // money paid this month

  // Fights, divisions and seasons
  OBSERVED(int32_t, Score);
  OBSERVED(int32_t, MaxScore);
  OBSERVED(int32_t, DivisionExp);
  OBSERVED(int32_t, MaxDivisionExp);
  OBSERVED(int32_t, FunTimes);
  OBSERVED(int32_t, FunWinTimes);
  OBSERVED(int32_t, CompetitionTimes);
  OBSERVED(int32_t, CompetitionWinTimes);
  OBSERVED(int32_t, FunContinuousWinTimes);
  OBSERVED(int32_t, ContinuousLoseTimes);
  OBSERVED(int32_t, LastStandWinStreak);
  OBSERVED(int32_t, DivisionSeasonIndex);
  OBSERVED(int32_t, DivisionSeasonPoint);
  OBSERVED(int32_t, DivisionSeasonPointAwardStates);  // a bit for each award taken, 32 to a word
  OBSERVED(int32_t, DivisionSeasonPointAwardStates1);
  OBSERVED(int32_t, DivisionSeasonPointAwardStates2);
  OBSERVED(int32_t, DivisionSeasonPointAwardStates3);
  IntKeySyncDictionary<DivisionSeasonCourse> DivisionSeasonCourses;  // by season index
  OBSERVED(bool, DivisionInProtection, true);
  OBSERVED(bool, DivisionInProtectionByAd, true);
  OBSERVED(int32_t, PVPWeeklyDroppedPoint);
  OBSERVED(int32_t, PVPWeeklyDropMaxPoint);
  OBSERVED(int64_t, PVPWeeklyDropMaxPointResetTimestamp);

  // VIP
  OBSERVED(int64_t, VipExpiredTimestamp);
  OBSERVED(int32_t, VipGrowth);
  OBSERVED(int32_t, VipDailyUpGrowth);
  OBSERVED(bool, IsOnceOpenPlayerVip);
  OBSERVED(bool, IsOnceOpenFamilyVip);
  OBSERVED(bool, HasVipDailyAward);
  OBSERVED(bool, HasVipWeeklyAward);
  OBSERVED(int32_t, VipFreeRebornTimes);
  OBSERVED(int32_t, VipFreeOpenBoxTimes);
  StrKeySyncDictionary<VipGoods> VipGoodses;

  // Missions, achievements, sign-in and hints
  StrKeySyncDictionary<MissionRecord> MissionRecords;
  StrKeySyncDictionary<AchievementRecord> AchievementRecords;
  OBSERVED(int32_t, DailyMissionPoint);
  OBSERVED(int32_t, WeeklyMissionPoint);
  OBSERVED(int32_t, DailyMissionPointAwardStates);
  OBSERVED(int32_t, WeeklyMissionPointAwardStates);
  OBSERVED(int32_t, SignedinDays);
  OBSERVED(int32_t, SignedinAwardStates);
  OBSERVED(int32_t, AccSignedinAwardStates);
  IntKeySyncDictionary<Hint> Hints;  // by `HintType`

  // Times
  OBSERVED(int64_t, CreateTimestamp);
  OBSERVED(int64_t, LoginTimestamp);
  OBSERVED(int64_t, FinishGuideTimestamp);

  // These never travel; they are for the side that keeps the record.
  OBSERVED(DateTime, RestorePowerTime);
  OBSERVED(int32_t, MonthlyAccChargeResetCount);
  OBSERVED(DateTime, LastPlayDivisionSeasonTime);
  OBSERVED(DateTime, PVPWeeklyDropMaxPointUpdateTime);
  OBSERVED(DateTime, VipExpiredTime);
  OBSERVED(bool, VipExpiredNotified);
  OBSERVED(DateTime, VipUpDownTime);
  OBSERVED(int32_t, HasVipDailyAwardResetCount);
  OBSERVED(DateTime, TakeVipDailyAwardTime);
  OBSERVED(int32_t, HasVipWeeklyAwardResetCount);
  OBSERVED(DateTime, TakeVipWeeklyAwardTime);
  OBSERVED(int32_t, DailyVipPrivilegeResetCount);
  OBSERVED(DateTime, SignedinTime);
  OBSERVED(int32_t, DailyMissionResetCount);
  OBSERVED(int32_t, WeeklyMissionResetCount);
  OBSERVED(DateTime, CreateTime, DateTime::Now());
  OBSERVED(DateTime, LoginTime, DateTime::Now());
  OBSERVED(DateTime, LogoutTime, DateTime::Now());
  OBSERVED(DateTime, FinishGuideTime);

  // Raised after `PropertyChanged`; some with the old and the new value.
  Event<Player&> OnLoginTimeChanged, OnLogoutTimeChanged, OnFunTimesChanged, OnFunWinTimesChanged,
      OnCompetitionTimesChanged, OnCompetitionWinTimesChanged, OnVipExpiredTimestampChanged,
      OnPVPWeeklyDropMaxPointUpdateTimeChanged, OnPVPWeeklyDroppedPointChanged, OnPVPWeeklyDropMaxPointChanged;
  Event<Player&, int32_t, int32_t> OnCoinChanged, OnDiamondChanged, OnScoreChanged, OnDivisionExpChanged,
      OnMaxScoreChanged, OnMaxDivisionExpChanged, OnPowerChanged, OnVipGrowthChanged, OnDailyMissionPointChanged,
      OnWeeklyMissionPointChanged, OnDivisionSeasonPointChanged;

  float FunWinRate() const;
  float CompetitionWinRate() const;

  // Remaining times are in seconds, and never negative.
  int64_t RestorePowerRemainingTime() const;
  // Calendar days in UTC since the creation, and periods of 24 hours since the tutorial; the first is 1.
  int32_t CreateForDay() const;
  int64_t CreateForDayRemainingTime() const;
  int32_t FinishGuideForDay() const;
  int64_t FinishGuideForDayRemainingTime() const;

  bool IsValidVip() const;
  TimeSpan TimeBeforeVipExpiration() const;
  TimeSpan TimeAfterVipExpiration() const;
  // These go by the growth alone, also after the membership has ended.
  int32_t VipLevel() const;
  Shared<VipLevelItem> GetVipLevelItem() const;
  Shared<VipPrivilege> GetValidVipBasePrivilege(VipPrivilegeType type) const;
  void ResetVipPrivileges();

  int32_t GetMaxRestorePower() const;
  bool IsPowerFull() const { return Power() >= GetMaxRestorePower(); }
  bool IsUnlimitPower() const;

  // Whether an award was taken. Days run from 1 to 31 and season awards from 0 to 127; other indices count modulo 32.
  bool GetSignedinAwardState(int32_t day) const;
  void SetSignedinAwardState(int32_t day, bool state);
  bool GetAccSignedinAwardState(int32_t index) const;
  void SetAccSignedinAwardState(int32_t index, bool state);
  bool GetDailyMissionPointAwardState(int32_t index) const;
  void SetDailyMissionPointAwardState(int32_t index, bool state);
  bool GetWeeklyMissionPointAwardState(int32_t index) const;
  void SetWeeklyMissionPointAwardState(int32_t index, bool state);
  bool GetDivisionSeasonPointAwardState(int32_t index) const;
  void SetDivisionSeasonPointAwardState(int32_t index, bool state);
  int32_t ObtainedAchievementRecordCount() const;
  int32_t GetAchievementRecordCountByStates(const std::vector<AchievementState>& states) const;

  // The match with the lowest key, or empty.
  Shared<PropsRecord> GetPropsRecord(const std::string& defineName) const;

  bool HasHint(HintType type) const;
  // On this side only.
  void RemoveHint(HintType type);

 protected:
  PlayerStanding();
  ~PlayerStanding() override;
};

}  // namespace models
