#pragma once

#include "models/account/PlayerStanding.h"

namespace models {

class Box;
class BoxAwardLimit;
class BoxLimit;
class ChapterCover;
class ChapterElement;
class FamilyJoinInvite;
class FriendPowerRecord;
class GoodsLimit;
class LikeLimit;
class Mail;
class MessageBoardLimit;
class PVELevelRecord;
class PersonalLineGridRace;
class PropsCard;
class PropsCardSuit;
class StockGoods;
enum class BoxState : int32_t;
enum class MailState : int32_t;
enum class StockGoodsType : int32_t;

// A player's own account, which the server keeps in step member by member: the card and the standing below it, and
// what few readers need beside them, the adventure, the props cards, the shops, the social ties and the mail. Only a
// source that reads those, makes a record or holds its table includes this header.
class Player : public PlayerStanding {
 public:
  Player();
  ~Player() override;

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

  // These never travel; they are for the side that keeps the record.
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
  OBSERVED(int32_t, StockGoodsesRefreshCount);
  OBSERVED(int32_t, BoxLimitsResetCount);
  OBSERVED(DateTime, JoinFamilyCdExpiredTime);
  OBSERVED(int32_t, FriendPowerRecordsResetCount);
  OBSERVED(int32_t, LikeLimitsResetCount);
  OBSERVED(int32_t, LikePhotoResetCount);
  OBSERVED(int64_t, MessageBoardReadItemId);
  OBSERVED(int32_t, MessageBoardLimitsResetCount);
  OBSERVED(DateTime, ComplainCdExpiredTime);
  OrderedMap<std::string, int32_t> PVELevelsFailCount;

  // Raised after `PropertyChanged`.
  Event<Player&> OnLastPVELevelChanged, OnLastPassedPVELevelChanged, OnTotalPVEStarChanged;

  // Remaining times are in seconds, and never negative.
  bool InChaseFreeDrawCd() const;
  bool InContestRegisterCd() const;
  int64_t ChaseFreeDrawCdRemainingTime() const;
  int64_t ContestRegisterCdRemainingTime() const;
  int64_t JoinFamilyCdRemainingTime() const;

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

  // A search gives the match with the lowest key, or empty.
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

  static void Describe(Rules<Player>& rules);
};

}  // namespace models
