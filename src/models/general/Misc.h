#pragma once

#include "common/records/Record.h"
#include "models/general/AccountEnums.h"
#include "models/general/CurrencyType.h"
#include "models/general/Range.h"

namespace models {

// The costs, limits and waits that belong to no other table. Waits are in seconds unless they say otherwise.
struct Misc {
  // The shared table; all zero when it is missing.
  static Shared<const Misc> Get();

  int32_t ScoreOfModifySignature{};
  int32_t DivisionExpOfModifySignature{};
  int32_t DiamondOfModifyNickName{};

  int32_t MaxFriendCount{};
  int32_t MaxAddFriendCount{};
  int32_t MaxBlockCount{};
  int32_t MaxGivePowerToFriendTimes{};
  int32_t AddFriendIntimacyByLike{};
  int32_t AddFriendIntimacyByPVP{};
  int32_t AddFriendIntimacyByPlayerChatEveryday{};
  int32_t AddFriendIntimacyByPlayerChatContinuedEveryday{};
  int32_t MaxDailyAddFriendIntimacy{};

  int32_t ScoreOfSendChatToWorld{};
  int32_t CdOfSendChatToWorld{};
  int32_t ComplainCd{};
  int32_t MaxPlayerChatTimeQueueSize{};

  int32_t ScoreOfScoreRanks{};
  int32_t DivisionExpOfDivisionRanks{};
  int32_t ScoreOfMatchFight{};  // the best score that opens ranked play
  RangeTimeSpan DivisionSeasonOpenTimeRange;

  List<RangeTimeSpan> UnderageCannotLoginTimeRanges;
  int32_t AntiAddictionWarningAheadTime{};
  RangeInt BindInviterScoreRange;
  RangeInt BindInviterDivisionExpRange;
  List<std::string> BindPlayerMobileAwards;
  int32_t MinFinishGuideForDay{};  // the first and the last day of the first-purchase offer
  int32_t MaxFinishGuideForDay{};

  int32_t MaxRestorePower{};
  int32_t RestorePowerDelta{};
  int32_t RestorePowerInternal{};  // between two steps of restoring
  int32_t PVECostPower{};
  std::string PVESpriteAtlas;

  int32_t MaxChaseFreeDrawTimes{};
  int32_t ChaseFreeDrawCd{};
  int32_t MaxChaseDrawTimes{};
  int32_t MaxSmartDrawTimes{};
  int32_t MaxSpeedDrawTimes{};

  int32_t MaxGetMessageBoardItemCount{};
  int32_t MaxMessageBoardTotalSentTimes{};
  int32_t MaxMessageBoardEveryoneSentTimes{};  // to one player
  int32_t MaxMessageBoardTotalLikeCount{};
  int32_t MaxMessageBoardEveryoneLikeCount{};  // on one board

  int32_t ChongLieJinShouDuration{};  // hands off after a reshuffle, in milliseconds
  int32_t ContestReadyTime{};
  int32_t ContestRegisterCd{};
  int32_t NextRoundContestDelayTime{};
  int32_t ContestPassiveThreshold{};
  int32_t ContestMaxAFKSeconds{};
  int32_t MaxContestPresent{};

  int32_t MaxPhotoCount{};
  int32_t MaxLikePhotoCount{};
  int32_t ScoreOfAddPhoto{};
  int32_t DivisionExpOfAddPhoto{};

  int32_t VipMonthlyDownGrowth{};
  std::string OpenPlayerVipAward;
  std::string FirstOpenPlayerVipAward;
  std::string OpenFamilyVipAward;
  std::string FirstOpenFamilyVipAward;
  int32_t MinVIPRenewDay{};  // renewal is offered this many days around the expiry

  int32_t CreateOrJoinFamilyCondition{};  // the best score that it takes
  int32_t CreateFamilyCost{};
  int32_t JoinFamilyCd{};
  int32_t MaxFamilyLogDays{};
  int32_t MaxFamilyJoinRequestCount{};
  int32_t MaxFamilyJoinInviteCount{};
  int32_t MaxFamilyLogCount{};

  std::string DefaultHeadFrame;
  std::string DefaultLineCellFace;
  Dictionary<Sex, std::string> DefaultRoles;
  std::string DefaultHeadDisguise;

  int32_t BoxUnlockedOpenUnitDuration{};  // the unlock time that one unit of the price buys
  CurrencyType RemoveBoxCurrencyType{};
  int32_t RemoveBoxCost{};
  int32_t OpenBoxByAdTime{};  // up to this time left an ad opens the box; above it, an ad halves the time
};

}  // namespace models
