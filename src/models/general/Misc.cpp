/*
 * Lists the fields of the table of costs and limits, and gives access to the shared table. Callers
 * need no null check, because a missing table is replaced by one default object. In that object
 * limits are 0, which does not mean unlimited: MaxFriendCount reads as 0, and names such as
 * DefaultHeadFrame are empty.
 */
#include "models/general/Misc.h"

#include "common/config/ConfigManager.h"
#include "common/records/Describe.h"

namespace models {

// The fields stand in an order of their own: MaxGivePowerToFriendTimes follows MaxBlockCount in
// the header but comes much later here.
JSON_RECORD(Misc, ScoreOfModifySignature, DivisionExpOfModifySignature, DiamondOfModifyNickName, MaxFriendCount,
            MaxAddFriendCount, MaxBlockCount, ScoreOfSendChatToWorld, CdOfSendChatToWorld, ComplainCd,
            ScoreOfScoreRanks, DivisionExpOfDivisionRanks, ScoreOfMatchFight, UnderageCannotLoginTimeRanges,
            AntiAddictionWarningAheadTime, MaxRestorePower, RestorePowerDelta, RestorePowerInternal, PVECostPower,
            MaxChaseFreeDrawTimes, ChaseFreeDrawCd, MaxGetMessageBoardItemCount, MaxMessageBoardTotalSentTimes,
            MaxMessageBoardEveryoneSentTimes, MaxMessageBoardTotalLikeCount, MaxMessageBoardEveryoneLikeCount,
            ChongLieJinShouDuration, MaxPhotoCount, MaxLikePhotoCount, ScoreOfAddPhoto, DivisionExpOfAddPhoto,
            ContestReadyTime, ContestRegisterCd, NextRoundContestDelayTime, ContestPassiveThreshold,
            ContestMaxAFKSeconds, MaxChaseDrawTimes, MaxSmartDrawTimes, MaxSpeedDrawTimes, MaxContestPresent,
            VipMonthlyDownGrowth, OpenPlayerVipAward, FirstOpenPlayerVipAward, OpenFamilyVipAward,
            FirstOpenFamilyVipAward, CreateOrJoinFamilyCondition, CreateFamilyCost, JoinFamilyCd, MaxFamilyLogDays,
            MaxFamilyJoinRequestCount, MaxFamilyJoinInviteCount, MaxFamilyLogCount, DefaultHeadFrame,
            DefaultLineCellFace, BoxUnlockedOpenUnitDuration, RemoveBoxCurrencyType, RemoveBoxCost, OpenBoxByAdTime,
            MaxGivePowerToFriendTimes, AddFriendIntimacyByLike, AddFriendIntimacyByPVP,
            AddFriendIntimacyByPlayerChatEveryday, AddFriendIntimacyByPlayerChatContinuedEveryday,
            MaxPlayerChatTimeQueueSize, MaxDailyAddFriendIntimacy, DefaultRoles, PVESpriteAtlas,
            DivisionSeasonOpenTimeRange, DefaultHeadDisguise, BindInviterScoreRange, BindInviterDivisionExpRange,
            BindPlayerMobileAwards, MinVIPRenewDay, MinFinishGuideForDay, MaxFinishGuideForDay);

Shared<const Misc> Misc::Get() {
  // One that outlives its callers, as they read it through a reference to what this returned.
  static const Shared<const Misc> Missing = New<Misc>();
  // Asked for at each call and not kept, so once the manager can supply the table, the next call
  // returns it in place of the default.
  const Shared<Misc> table = ConfigManager::Instance().TryGet<Misc>("Misc.json");
  // Either way the caller gets a pointer to const, so the shared values cannot be changed through
  // it.
  return table ? table : Missing;
}

}  // namespace models
