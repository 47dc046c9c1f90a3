/*
 * Gives missions their enum names and field lists, finds the activity that a mission names, and
 * tells whether its date and time windows are open. Both windows go by the server's clock. The
 * point award tables are asked of ConfigManager by file name on each call.
 */
#include "models/progression/Mission.h"

#include "common/config/ConfigManager.h"
#include "common/records/Describe.h"
#include "common/timers/ServerTimestamp.h"

namespace models {

ENUM_NAMES(MissionType, Daily, Weekly, Chapter, Activity, MainGuide, SideGuide, HiddenGuide, UnlockFunctionSystem,
           Switch, Internal, DivisionSeason, Day7Guide, Day7GuideBox, SkyshardVipDaily, SkyshardVipGuide,
           SkyshardSuperVipDaily, SkyshardYearVipDaily, TavixGameHallGrow, TavixGameHallRegist, TavixGameHallDaily,
           InviteAward, NewDay7Guide, NewDay7GuideSignIn, NewDay7GuideBox, NewDay7GuideFreshmanGift);
ENUM_NAMES(MissionState, Locked, Unlocked, Finished, Taken);
ENUM_NAMES(MissionResetMode, None, Daily, Weekly, DivisionSeasonally, AfterTakeAward);
ENUM_NAMES(ClientAddProgressType, None, OpenView, SendWorldChatMsg, BindAccount, Common, WatchAd);
DEFINE(MissionDefine, Type, ClientAddProgressType, ResetMode, Order, State, UpdateProgressBeforeUnlock, MaxProgress,
       MaxFinishTimes, ShareProgress, NextMissions, SpriteAtlas, AwardIcon, SelectableAwards, AutoTakeAward, Awards,
       DateRange, TimeRange, PVELevelName, Activity, GameModes, ItemNames, MapName, GoodsName, GoToViewAndParams,
       RankPlace, Score, DivisionExp, UsePropsCount, ErasedTimes, MaxCombo, TopPlace, UnlockDaysAfterRegister,
       SkyshardVipLevel, RemainTimePercent, MaxEraseSpeed, SeasonIndexes, MailTemplate1, MailTemplate2);
RECORD(MissionRecord, SyncId, UserId, DefineName, State, Progress, FinishTimes, Local, ProgressTime);
JSON_RECORD(MissionPointAward, Point, Icon, Awards);

Shared<ActivityDefine> MissionDefine::ActivityDefine() const {
  // The models:: prefix is needed because inside this class the bare name means the method itself.
  return DefineManager::Instance().GetDefine<models::ActivityDefine>(Activity);
}

bool MissionDefine::InDateRange() const {
  // The range is optional and is tested before it is read. A caller that takes a missing range to
  // mean no limit has to check DateRange first.
  return DateRange && DateRange->In(ServerTimestamp::Instance().NowDateTime());
}

bool MissionDefine::InTimeRange() const {
  // The clock is read once so that all three parts belong to the same instant; separate reads
  // around 10:59:59 could combine into 10:00:00.
  const DateTime now = ServerTimestamp::Instance().NowDateTime();
  // Just the time of day counts, so the window comes round daily.
  return TimeRange && TimeRange->In(now.Hour(), now.Minute(), now.Second());
}

const List<Shared<MissionPointAward>>& MissionPointAward::DailyTable() {
  // The returned reference outlives the pointer from Get, so it relies on ConfigManager keeping
  // the list loaded.
  return *ConfigManager::Instance().Get<List<Shared<MissionPointAward>>>("DailyMissionPointAwards.json");
}

const List<Shared<MissionPointAward>>& MissionPointAward::WeeklyTable() {
  return *ConfigManager::Instance().Get<List<Shared<MissionPointAward>>>("WeeklyMissionPointAwards.json");
}

}  // namespace models
