/*
 * Declares the fields of a player record and what follows when one of them changes. The field list
 * comes first, and Describe then attaches rules to single fields: bounds for the value, names of
 * derived values to announce, an event to raise, or a step to run afterwards. Such steps set
 * further fields that carry rules of their own, as from a score to its maximum, or from a local
 * date-time to its timestamp.
 */
#include "models/player/Player.h"

#include "common/records/Describe.h"
#include "models/cosmetics/Disguise.h"
#include "models/cosmetics/HeadDecoration.h"
#include "models/data/pve/ChapterCover.h"
#include "models/data/pve/ChapterElement.h"
#include "models/data/pve/PVELevelRecord.h"
#include "models/economy/Goods.h"
#include "models/economy/VipLevelManager.h"
#include "models/economy/drops/Box.h"
#include "models/economy/props/Props.h"
#include "models/economy/props/PropsCard.h"
#include "models/economy/props/PropsCardSuit.h"
#include "models/fight/props/Buff.h"
#include "models/general/TimestampTwin.h"
#include "models/player/Hint.h"
#include "models/progression/Achievement.h"
#include "models/progression/DivisionManager.h"
#include "models/progression/DivisionSeasonCourse.h"
#include "models/progression/LineGridRace.h"
#include "models/progression/Mission.h"
#include "models/progression/ScoreManager.h"
#include "models/social/MessageBoardItem.h"
#include "models/social/Photo.h"
#include "models/social/family/FamilyListing.h"
#include "models/social/friends/Friend.h"
#include "models/social/mail/Mail.h"

namespace models {

// A moment with a twin is listed twice: the timestamp in the first part, as VipExpiredTimestamp,
// and the date-time after Local, as VipExpiredTime. A new pair needs both entries here and a
// TimestampTwin line in Describe.
RECORD(Player, SyncId, UserId, Type, NickName, HeadIcon, HeadFrame, Coin, Diamond, Settings, Unsynced(LastMailId),
       MissionRecords, Mails, Gap, AchievementRecords, Score, DivisionExp, Fashion, Sex, Age, Signature,
       FreeModifyTimesOfNickName, City, MaxScore, MaxDivisionExp, FunTimes, FunWinTimes, CompetitionTimes,
       CompetitionWinTimes, DivisionSeasonIndex, EnabledGeoLocation, Power, PVELevelRecords, LastPVELevelName,
       TotalPVEStar, SignedinDays, SignedinAwardStates, DailyMissionPoint, WeeklyMissionPoint,
       DailyMissionPointAwardStates, WeeklyMissionPointAwardStates, PropsRecords, Buffs, PropsCards, PropsCardSuits,
       CurrentPropsCardSuitIndex, ChaseFreeDrawTimes, ChaseFreeDrawCdExpiredTimestamp, MessageBoardLimits, Boxes,
       BoxLimits, BoxAwardLimits, Photos, LikePhotoCount, PassStockGoodses, PassStockGoodsesFreeRefreshTimes,
       ContestRegisterCdExpiredTimestamp, MonthlyAccCharge, RemainingChaseDrawTimes, RemainingSmartDrawTimes,
       RemainingSpeedDrawTimes, ContestPassiveCount, ContestAbnormalCount, ContestAbnormalExpiredTimestamp,
       VipExpiredTimestamp, VipGrowth, IsOnceOpenPlayerVip, IsOnceOpenFamilyVip, HasVipDailyAward, HasVipWeeklyAward,
       FamilyId, JoinFamilyCdExpiredTimestamp, HeadFrames, Disguises, LineCellFace, LastPassedPVELevelName,
       ContinuousLoseTimes, PersonalLineGridRaces, FamilyJoinInvites, ChapterCovers, ChapterElements,
       RestorePowerExpiredTimestamp, FriendPowerRecords, LikeCount, LikeLimits, AccSignedinAwardStates, CreateTimestamp,
       LoginTimestamp, FinishGuideTimestamp, VipDailyUpGrowth, GoodsLimits, SubscriptedGoods, Hints,
       Unsynced(LastStandWinStreak), DivisionSeasonPoint, DivisionSeasonPointAwardStates, DivisionSeasonCourses,
       HeadDisguises, PVPWeeklyDroppedPoint, PVPWeeklyDropMaxPoint, PVPWeeklyDropMaxPointResetTimestamp, InviterId,
       AccCandy, FunContinuousWinTimes, InviteCount, DivisionInProtection, DivisionInProtectionByAd,
       DivisionSeasonPointAwardStates1, DivisionSeasonPointAwardStates2, DivisionSeasonPointAwardStates3, Mobile,
       VipFreeRebornTimes, VipFreeOpenBoxTimes, VipGoodses, Computed(IsAnyGuest), Computed(IsRobot),
       Computed(InviteCode), Computed(Role), Computed(FunWinRate), Computed(CompetitionWinRate),
       Computed(IsUnlimitPower), Computed(ObtainedAchievementRecordCount), Computed(InChaseFreeDrawCd),
       Computed(ChaseFreeDrawCdRemainingTime), Computed(InContestRegisterCd), Computed(ContestRegisterCdRemainingTime),
       Computed(JoinFamilyCdRemainingTime), Computed(RestorePowerRemainingTime), Computed(IsValidVip),
       Computed(TimeBeforeVipExpiration), Computed(TimeAfterVipExpiration), Computed(VipLevel), Computed(IsPowerFull),
       Computed(PassedPVELevelCount), Computed(TotalFriendGivenPowerTimes), Computed(TotalFriendAcceptedPowerTimes),
       Computed(CreateForDay), Computed(CreateForDayRemainingTime), Computed(FinishGuideForDay),
       Computed(FinishGuideForDayRemainingTime), Local, PlatformId, Account, Device, IsGuest, IsThirdGuest, ChannelId,
       TakenBindAward, RestorePowerTime, MonthlyAccChargeResetCount, LastPlayDivisionSeasonTime,
       PVPWeeklyDropMaxPointUpdateTime, ContestRegisterCdExpiredTime, ContestPassiveCountResetCount,
       ContestAbnormalExpiredTime, HasContestPresent, HasContestPresentResetCount, LastPassedPVEChapterIndex,
       LastPassedPVELevelIndex, LastPassedPVETime, ChaseFreeDrawCdExpiredTime, HasFirstDraw,
       PropsCardDrawTimesResetCount, VipExpiredTime, VipExpiredNotified, VipUpDownTime, HasVipDailyAwardResetCount,
       TakeVipDailyAwardTime, HasVipWeeklyAwardResetCount, TakeVipWeeklyAwardTime, DailyVipPrivilegeResetCount,
       StockGoodsesRefreshCount, BoxLimitsResetCount, JoinFamilyCdExpiredTime, FriendPowerRecordsResetCount,
       LikeLimitsResetCount, LikePhotoResetCount, MessageBoardReadItemId, MessageBoardLimitsResetCount,
       ComplainCdExpiredTime, SignedinTime, DailyMissionResetCount, WeeklyMissionResetCount, CreateTime, LoginTime,
       LogoutTime, FinishGuideTime, PVELevelsFailCount);

namespace {

// These wrappers ask for the manager when a value is clamped, not when the rules are set up, so
// Describe itself does not touch the managers.
int32_t ClampScore(int32_t score) { return ScoreManager::Instance().ClampScore(score); }
int32_t ClampDivisionExp(int32_t exp) { return DivisionManager::Instance().ClampExp(exp); }
int32_t ClampVipGrowth(int32_t growth) { return VipLevelManager::Instance().ClampGrowth(growth); }
// Bounded from below only: -3 becomes 0, while a high value passes unchanged.
int32_t ClampPower(int32_t power) { return std::max(power, 0); }

}  // namespace

// Defaulted here and not inline, so that the code which builds and destroys the members is
// compiled where the headers above complete their types.
PlayerCard::PlayerCard() = default;
PlayerCard::~PlayerCard() = default;
PlayerStanding::PlayerStanding() = default;
PlayerStanding::~PlayerStanding() = default;
Player::Player() = default;
Player::~Player() = default;

// The steps capture nothing and receive the player as an argument, so the rules hold no state of
// any one player. Derived values are named by strings, so renaming one means changing its entries
// here by hand.
void Player::Describe(Rules<Player>& rules) {
  rules.For(&Player::UserId).Announces({"DbHashCode", "IsRobot", "InviteCode"});
  rules.For(&Player::NickName).Raises(&Player::OnNickNameChanged);
  rules.For(&Player::HeadIcon).Raises(&Player::OnHeadIconChanged);
  rules.For(&Player::HeadFrame).Raises(&Player::OnHeadFrameChanged);
  rules.For(&Player::Coin).Raises(&Player::OnCoinChanged);
  rules.For(&Player::Diamond).Raises(&Player::OnDiamondChanged);
  // Keeps MaxScore at the highest score reached: with a maximum of 500, a score of 620 lifts it to
  // 620, and a later fall to 580 leaves it there. The step reads the score back from the record,
  // so it compares the stored value.
  rules.For(&Player::Score).Clamp(ClampScore).Raises(&Player::OnScoreChanged).After([](Player& player) {
    player.MaxScore.Set(std::max(player.MaxScore(), player.Score()));
  });
  // The same one-way climb as for Score: experience may fall, and MaxDivisionExp stays where it
  // was.
  rules.For(&Player::DivisionExp)
      .Clamp(ClampDivisionExp)
      .Raises(&Player::OnDivisionExpChanged)
      .After(
          [](Player& player) { player.MaxDivisionExp.Set(std::max(player.MaxDivisionExp(), player.DivisionExp())); });
  rules.For(&Player::Fashion).Announces({"FashionDefine", "Role", "RoleDefine"}).Raises(&Player::OnFashionChanged);
  rules.For(&Player::Sex).Raises(&Player::OnSexChanged);
  rules.For(&Player::Age).Raises(&Player::OnAgeChanged);
  rules.For(&Player::Signature).Raises(&Player::OnSignatureChanged);
  rules.For(&Player::City).Raises(&Player::OnCityChanged);
  // Shares its clamp with Score. With a tighter bound here, the maximum could end up below a score
  // that is allowed.
  rules.For(&Player::MaxScore).Clamp(ClampScore).Raises(&Player::OnMaxScoreChanged);
  rules.For(&Player::MaxDivisionExp).Clamp(ClampDivisionExp).Raises(&Player::OnMaxDivisionExpChanged);
  // A rate depends on both of its counts, so the total and the wins each announce it; the
  // competition pair below does the same.
  rules.For(&Player::FunTimes).Announces({"FunWinRate"}).Raises(&Player::OnFunTimesChanged);
  rules.For(&Player::FunWinTimes).Announces({"FunWinRate"}).Raises(&Player::OnFunWinTimesChanged);
  rules.For(&Player::CompetitionTimes).Announces({"CompetitionWinRate"}).Raises(&Player::OnCompetitionTimesChanged);
  rules.For(&Player::CompetitionWinTimes)
      .Announces({"CompetitionWinRate"})
      .Raises(&Player::OnCompetitionWinTimesChanged);
  // IsPowerFull is also announced by VipExpiredTimestamp and VipGrowth. Another field that comes
  // to influence it needs the same entry.
  rules.For(&Player::Power).Clamp(ClampPower).Announces({"IsPowerFull"}).Raises(&Player::OnPowerChanged);
  rules.For(&Player::TotalPVEStar).Raises(&Player::OnTotalPVEStarChanged);
  rules.For(&Player::DailyMissionPoint).Raises(&Player::OnDailyMissionPointChanged);
  rules.For(&Player::WeeklyMissionPoint).Raises(&Player::OnWeeklyMissionPointChanged);
  rules.For(&Player::CurrentPropsCardSuitIndex).Announces({"CurrentPropsCardSuit"});
  // The cooldown values are announced by the timestamp, so a new ChaseFreeDrawCdExpiredTime
  // reaches them through its twin.
  rules.For(&Player::ChaseFreeDrawCdExpiredTimestamp).Announces({"InChaseFreeDrawCd", "ChaseFreeDrawCdRemainingTime"});
  rules.For(&Player::ContestRegisterCdExpiredTimestamp)
      .Announces({"InContestRegisterCd", "ContestRegisterCdRemainingTime"});
  // These rules answer to a change of the field. When the clock merely passes the expiry, no field
  // changes, so nothing here announces that IsValidVip has turned false.
  rules.For(&Player::VipExpiredTimestamp)
      .Announces({"IsValidVip", "IsPowerFull", "TimeBeforeVipExpiration", "TimeAfterVipExpiration"})
      .Raises(&Player::OnVipExpiredTimestampChanged);
  // Growth moves the level but not the validity, so IsValidVip is absent from this list.
  rules.For(&Player::VipGrowth)
      .Clamp(ClampVipGrowth)
      .Announces({"VipLevel", "IsPowerFull"})
      .Raises(&Player::OnVipGrowthChanged);
  rules.For(&Player::JoinFamilyCdExpiredTimestamp).Announces({"JoinFamilyCdRemainingTime"});
  rules.For(&Player::LineCellFace).Raises(&Player::OnLineCellFaceChanged);
  rules.For(&Player::LastPassedPVELevelName).Announces({"PassedPVELevelCount"});
  rules.For(&Player::RestorePowerExpiredTimestamp).Announces({"RestorePowerRemainingTime"});
  rules.For(&Player::LikeCount).Raises(&Player::OnLikeCountChanged);
  rules.For(&Player::CreateTimestamp).Announces({"CreateForDay", "CreateForDayRemainingTime"});
  rules.For(&Player::FinishGuideTimestamp).Announces({"FinishGuideForDay", "FinishGuideForDayRemainingTime"});
  rules.For(&Player::DivisionSeasonPoint).Raises(&Player::OnDivisionSeasonPointChanged);
  rules.For(&Player::PVPWeeklyDroppedPoint).Raises(&Player::OnPVPWeeklyDroppedPointChanged);
  rules.For(&Player::PVPWeeklyDropMaxPoint).Raises(&Player::OnPVPWeeklyDropMaxPointChanged);
  // Either flag can alter IsAnyGuest, so both announce it.
  rules.For(&Player::IsGuest).Announces({"IsAnyGuest"});
  rules.For(&Player::IsThirdGuest).Announces({"IsAnyGuest"});
  // Unlike LoginTime, this date-time has no timestamp twin, so its event is attached directly.
  rules.For(&Player::LogoutTime).Raises(&Player::OnLogoutTimeChanged);

  // TimestampTwin returns the rules of the date-time, so the event belongs to
  // PVPWeeklyDropMaxPointUpdateTime and not to the timestamp. For this and the pairs below, write
  // the date-time: setting only the timestamp leaves the two apart until the date-time is next
  // set.
  TimestampTwin<&Player::PVPWeeklyDropMaxPointUpdateTime, &Player::PVPWeeklyDropMaxPointResetTimestamp>(rules).Raises(
      &Player::OnPVPWeeklyDropMaxPointUpdateTimeChanged);
  TimestampTwin<&Player::ContestRegisterCdExpiredTime, &Player::ContestRegisterCdExpiredTimestamp>(rules);
  TimestampTwin<&Player::ContestAbnormalExpiredTime, &Player::ContestAbnormalExpiredTimestamp>(rules);
  TimestampTwin<&Player::ChaseFreeDrawCdExpiredTime, &Player::ChaseFreeDrawCdExpiredTimestamp>(rules);
  // No event is attached here, because VipExpiredTimestamp has its own, along with the
  // announcements for the VIP values.
  TimestampTwin<&Player::VipExpiredTime, &Player::VipExpiredTimestamp>(rules);
  TimestampTwin<&Player::JoinFamilyCdExpiredTime, &Player::JoinFamilyCdExpiredTimestamp>(rules);
  TimestampTwin<&Player::CreateTime, &Player::CreateTimestamp>(rules);
  // The login event hangs on the date-time, as LoginTimestamp has no rules of its own in this
  // method.
  TimestampTwin<&Player::LoginTime, &Player::LoginTimestamp>(rules).Raises(&Player::OnLoginTimeChanged);
  // The values counted from the end of the guide are announced by FinishGuideTimestamp, which this
  // step sets.
  TimestampTwin<&Player::FinishGuideTime, &Player::FinishGuideTimestamp>(rules);
}

}  // namespace models
