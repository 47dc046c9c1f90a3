#pragma once

#include "common/collections/SyncDictionary.h"
#include "models/account/AccountEnums.h"

namespace models {

class AchievementRecord;
class Box;
class BoxAwardLimit;
class BoxLimit;
class Buff;
class ChapterCover;
class ChapterElement;
class Disguise;
class DivisionSeasonCourse;
class FamilyJoinInvite;
class FriendPowerRecord;
class GoodsLimit;
class HeadDisguise;
class HeadFrame;
class Hint;
class LikeLimit;
class Mail;
class MessageBoardLimit;
class MissionRecord;
class PVELevelRecord;
class PersonalLineGridRace;
class Photo;
class PropsCard;
class PropsCardSuit;
class PropsRecord;
class StockGoods;
class VipGoods;
struct DisguiseDefine;
struct VipLevelItem;
struct VipPrivilege;
enum class AchievementState : int32_t;
enum class BoxState : int32_t;
enum class HintType : int32_t;
enum class MailState : int32_t;
enum class StockGoodsType : int32_t;
enum class VipPrivilegeType : int32_t;

// A player's own account, which the server keeps in step member by member. Timestamps are Unix seconds by the server's
// clock, and maps with text keys go by define name. To look into a map, include the header of its entries.
class Player : public SyncRecord {
 public:
  Player();
  ~Player() override;

  // Identity and account
  OBSERVED(PlayerType, Type);
  OBSERVED(String, Settings);  // the client's settings, as JSON
  OBSERVED(String, Mobile);    // see `Telephone`
  OBSERVED(int32_t, InviterId);
  OBSERVED(int32_t, InviteCount);

  // Profile and looks
  OBSERVED(String, NickName, "");
  OBSERVED(String, HeadIcon, "");   // see `HeadIconHelper`
  OBSERVED(String, HeadFrame, "");  // see `PlayerHeadFrameHelper`
  OBSERVED(String, Fashion, "");
  OBSERVED(models::Sex, Sex);
  OBSERVED(int32_t, Age);
  OBSERVED(String, Signature, "");
  OBSERVED(String, City, "");
  OBSERVED(bool, EnabledGeoLocation, true);
  OBSERVED(int32_t, FreeModifyTimesOfNickName);
  OBSERVED(String, LineCellFace, "");
  OBSERVED(int32_t, LikeCount);
  OBSERVED(int32_t, LikePhotoCount);
  StrKeySyncDictionary<models::HeadFrame> HeadFrames;
  StrKeySyncDictionary<HeadDisguise> HeadDisguises;
  StrKeySyncDictionary<Disguise> Disguises;
  LongKeySyncDictionary<Photo> Photos;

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
  StrKeySyncDictionary<PersonalLineGridRace> PersonalLineGridRaces;  // by board file

  // Contests
  OBSERVED(int64_t, ContestRegisterCdExpiredTimestamp);
  OBSERVED(int32_t, ContestPassiveCount);
  OBSERVED(int32_t, ContestAbnormalCount);
  OBSERVED(int64_t, ContestAbnormalExpiredTimestamp);

  // PVE
  StrKeySyncDictionary<PVELevelRecord> PVELevelRecords;
  OBSERVED(String, LastPVELevelName, "");  // the furthest level that is unlocked
  OBSERVED(String, LastPassedPVELevelName, "");
  OBSERVED(int32_t, TotalPVEStar);
  StrKeySyncDictionary<ChapterCover> ChapterCovers;
  StrKeySyncDictionary<ChapterElement> ChapterElements;

  // Props cards and draws
  StrKeySyncDictionary<PropsCard> PropsCards;
  IntKeySyncDictionary<PropsCardSuit> PropsCardSuits;
  OBSERVED(int32_t, CurrentPropsCardSuitIndex);
  OBSERVED(int32_t, ChaseFreeDrawTimes);
  OBSERVED(int64_t, ChaseFreeDrawCdExpiredTimestamp);
  OBSERVED(int32_t, RemainingChaseDrawTimes);
  OBSERVED(int32_t, RemainingSmartDrawTimes);
  OBSERVED(int32_t, RemainingSpeedDrawTimes);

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

  // Shop and boxes
  StrKeySyncDictionary<GoodsLimit> GoodsLimits;
  OBSERVED(String, SubscriptedGoods, "");
  StrKeySyncDictionary<StockGoods> PassStockGoodses;
  OBSERVED(int32_t, PassStockGoodsesFreeRefreshTimes);
  LongKeySyncDictionary<Box> Boxes;
  StrKeySyncDictionary<BoxLimit> BoxLimits;
  StrKeySyncDictionary<BoxAwardLimit> BoxAwardLimits;

  // Social
  OBSERVED(int64_t, FamilyId);  // 0 for none
  OBSERVED(int64_t, JoinFamilyCdExpiredTimestamp);
  LongKeySyncDictionary<FamilyJoinInvite> FamilyJoinInvites;   // by family id
  IntKeySyncDictionary<FriendPowerRecord> FriendPowerRecords;  // by the friend's user id
  IntKeySyncDictionary<LikeLimit> LikeLimits;                  // by the other's user id
  IntKeySyncDictionary<MessageBoardLimit> MessageBoardLimits;  // by the other's user id

  // Mail
  IntKeySyncDictionary<Mail> Mails;
  OBSERVED(int32_t, LastMailId);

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
  OBSERVED(int32_t, PlatformId);
  OBSERVED(String, Account);
  OBSERVED(String, Device);
  OBSERVED(bool, IsGuest);
  OBSERVED(bool, IsThirdGuest);
  OBSERVED(String, ChannelId);
  OBSERVED(bool, TakenBindAward);
  OBSERVED(DateTime, RestorePowerTime);
  OBSERVED(int32_t, MonthlyAccChargeResetCount);
  OBSERVED(DateTime, LastPlayDivisionSeasonTime);
  OBSERVED(DateTime, PVPWeeklyDropMaxPointUpdateTime);
  OBSERVED(DateTime, ContestRegisterCdExpiredTime);
  OBSERVED(int32_t, ContestPassiveCountResetCount);
  OBSERVED(DateTime, ContestAbnormalExpiredTime);
  OBSERVED(bool, HasContestPresent);
  OBSERVED(int32_t, HasContestPresentResetCount);
  OBSERVED(int32_t, LastPassedPVEChapterIndex, -1);
  OBSERVED(int32_t, LastPassedPVELevelIndex, -1);
  OBSERVED(DateTime, LastPassedPVETime);
  OBSERVED(DateTime, ChaseFreeDrawCdExpiredTime);
  OBSERVED(bool, HasFirstDraw);
  OBSERVED(int32_t, PropsCardDrawTimesResetCount);
  OBSERVED(DateTime, VipExpiredTime);
  OBSERVED(bool, VipExpiredNotified);
  OBSERVED(DateTime, VipUpDownTime);
  OBSERVED(int32_t, HasVipDailyAwardResetCount);
  OBSERVED(DateTime, TakeVipDailyAwardTime);
  OBSERVED(int32_t, HasVipWeeklyAwardResetCount);
  OBSERVED(DateTime, TakeVipWeeklyAwardTime);
  OBSERVED(int32_t, DailyVipPrivilegeResetCount);
  OBSERVED(int32_t, StockGoodsesRefreshCount);
  OBSERVED(int32_t, BoxLimitsResetCount);
  OBSERVED(DateTime, JoinFamilyCdExpiredTime);
  OBSERVED(int32_t, FriendPowerRecordsResetCount);
  OBSERVED(int32_t, LikeLimitsResetCount);
  OBSERVED(int32_t, LikePhotoResetCount);
  OBSERVED(int64_t, MessageBoardReadItemId);
  OBSERVED(int32_t, MessageBoardLimitsResetCount);
  OBSERVED(DateTime, ComplainCdExpiredTime);
  OBSERVED(DateTime, SignedinTime);
  OBSERVED(int32_t, DailyMissionResetCount);
  OBSERVED(int32_t, WeeklyMissionResetCount);
  OBSERVED(DateTime, CreateTime, DateTime::Now());
  OBSERVED(DateTime, LoginTime, DateTime::Now());
  OBSERVED(DateTime, LogoutTime, DateTime::Now());
  OBSERVED(DateTime, FinishGuideTime);
  OrderedMap<std::string, int32_t> PVELevelsFailCount;

  // Raised after `PropertyChanged`; some with the old and the new value.
  Event<Player&> OnLoginTimeChanged, OnLogoutTimeChanged, OnNickNameChanged, OnHeadIconChanged, OnHeadFrameChanged,
      OnFashionChanged, OnSexChanged, OnAgeChanged, OnSignatureChanged, OnFunTimesChanged, OnFunWinTimesChanged,
      OnCompetitionTimesChanged, OnCompetitionWinTimesChanged, OnLastPVELevelChanged, OnLastPassedPVELevelChanged,
      OnTotalPVEStarChanged, OnVipExpiredTimestampChanged, OnPVPWeeklyDropMaxPointUpdateTimeChanged,
      OnPVPWeeklyDroppedPointChanged, OnPVPWeeklyDropMaxPointChanged;
  Event<Player&, int32_t, int32_t> OnCoinChanged, OnDiamondChanged, OnScoreChanged, OnDivisionExpChanged,
      OnMaxScoreChanged, OnMaxDivisionExpChanged, OnPowerChanged, OnVipGrowthChanged, OnLikeCountChanged,
      OnDailyMissionPointChanged, OnWeeklyMissionPointChanged, OnDivisionSeasonPointChanged;
  Event<Player&, const String&, const String&> OnCityChanged, OnLineCellFaceChanged;

  bool IsAnyGuest() const { return IsGuest() || IsThirdGuest(); }
  bool IsRobot() const;
  std::string InviteCode() const;
  Shared<DisguiseDefine> FashionDefine() const;
  std::string Role() const;
  Shared<DisguiseDefine> RoleDefine() const;
  float FunWinRate() const;
  float CompetitionWinRate() const;

  // Remaining times are in seconds, and never negative.
  bool InChaseFreeDrawCd() const;
  bool InContestRegisterCd() const;
  int64_t ChaseFreeDrawCdRemainingTime() const;
  int64_t ContestRegisterCdRemainingTime() const;
  int64_t JoinFamilyCdRemainingTime() const;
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

  int32_t PassedPVELevelCount() const;
  bool IsPVELevelUnlock(const std::string& levelName) const;
  bool IsPVELevelPassed(const std::string& levelName) const;
  // Keeps the better of the old and the new result. `syncId` is for a level's first record.
  void SetPVELevelRecord(int64_t syncId, const std::string& levelName, int32_t star);
  void EvaluateTotalPVEStar();
  int32_t GetTotalPVEChapterStar(const std::string& chapterName,
                                 const std::function<bool(const PVELevelRecord&)>& match = {}) const;
  void NotifyLastPVELevelChanged() { OnLastPVELevelChanged(*this); }
  void NotifyLastPassedPVELevelChanged() { OnLastPassedPVELevelChanged(*this); }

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

  // A search gives the match with the lowest key, or empty.
  Shared<PropsRecord> GetPropsRecord(const std::string& defineName) const;
  Shared<Box> GetBoxByState(BoxState state) const;
  Shared<Mail> GetMailByState(MailState state) const;
  int32_t GetMailCountByState(MailState state) const;

  Shared<PropsCardSuit> CurrentPropsCardSuit() const;
  bool IsUnlockedPropsCard(const std::string& defineName) const;
  bool IsUnlockedPropsCardSlot(int32_t slotIndex) const;
  bool IsWearedPropsCard(const std::string& defineName) const;
  bool IsWearedPropsCard(const std::string& defineName, int32_t suitIndex) const;

  // Only the pass shop has a stock: any other gives null or 0, and ignores the write.
  StrKeySyncDictionary<StockGoods>* GetStockGoodses(StockGoodsType type);
  int32_t GetStockGoodsesFreeRefreshTimes(StockGoodsType type) const;
  void SetStockGoodsesFreeRefreshTimes(StockGoodsType type, int32_t value);

  int32_t GetMaxFriendCount() const;
  int32_t TotalFriendGivenPowerTimes() const;
  int32_t TotalFriendAcceptedPowerTimes() const;
  int32_t GetMessageBoardTotalSentTimes() const;
  int32_t GetMessageBoardTotalLikeCount() const;
  bool HasLiked(int32_t targetId) const;
  bool HasHint(HintType type) const;
  // On this side only.
  void RemoveHint(HintType type);

  static void Describe(Rules<Player>& rules);
};

}  // namespace models
