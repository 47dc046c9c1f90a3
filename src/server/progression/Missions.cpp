#include "server/progression/Missions.h"

#include "common/timers/ServerTimestamp.h"
#include "models/player/Player.h"
#include "serialisation/progression/MissionMessages.h"
#include "server/progression/SevenDays.h"
#include "server/services/Bag.h"
#include "server/services/ChannelStandIns.h"
#include "server/social/Mails.h"

namespace server {
namespace {

// The end of the tutorial, which starts the newcomer's days.
constexpr std::string_view GuideMission = "Guide_M_2_13";

// The build of the portal's hall signs in with this platform id.
constexpr int32_t HallPlatformId = 1;

// What the hall says of the player, when they are in the game through the hall: signed in with its key, on its build,
// with its stand-in. None otherwise.
std::optional<ChannelStandIn::Member> HallStanding(const Player& player) {
  const Ref<Session> session = Sessions::Instance().Find(player.UserId());
  if (!session || session->PlatformId != HallPlatformId) return std::nullopt;
  const ChannelStandIn* hall = ChannelStandIn::For(HallPlatformId);
  const std::string openId = ChannelAccounts::Of(player.UserId());
  if (!hall || openId.empty() || session->Account != ChannelAccountName(AccountType::Default, openId))
    return std::nullopt;
  const ChannelStandIn::Member* member = hall->Members.Find(openId);
  return member ? *member : ChannelStandIn::Member{};
}

// The hall's missions are for its players only, and those of its membership for the members that they fit, as the
// hall says now: they neither advance nor pay for anyone else.
bool BelongsToPlayer(const Player& player, const MissionDefine& define) {
  switch (define.Type) {
    case MissionType::SkyshardVipDaily:
    case MissionType::SkyshardVipGuide:
    case MissionType::SkyshardSuperVipDaily:
    case MissionType::SkyshardYearVipDaily:
    case MissionType::TavixGameHallGrow:
    case MissionType::TavixGameHallRegist:
    case MissionType::TavixGameHallDaily:
      break;
    default:
      return true;
  }
  const auto standing = HallStanding(player);
  if (!standing) return false;
  switch (define.Type) {
    case MissionType::SkyshardVipDaily:
      return standing->Level > 0 && define.SkyshardVipLevel == standing->Level;
    case MissionType::SkyshardVipGuide:
      return standing->Level > 0;
    case MissionType::SkyshardSuperVipDaily:
      return standing->Level > 0 && standing->Super;
    case MissionType::SkyshardYearVipDaily:
      return standing->Level > 0 && standing->Year;
    default:
      return true;
  }
}

// A "PlayMission" takes a step with every fight and every passed level.
bool FollowsRule(const MissionDefine& define, std::string_view rule) {
  if (define.EntityType == rule) return true;
  return define.EntityType == "PlayMission" && (rule == "FightMission" || rule == "PassLevelMission");
}

void Pay(Player& player, MissionRecord& record, const MissionDefine& define) {
  for (const std::string& award : define.Awards) Bag::GiveAward(player, award);
  record.State.Set(MissionState::Taken);
  SevenDays::Taken(player, define);
}

// The finished state is told on its own, so that the client sees the goal reached before the award is taken. The
// tutorial's end is stamped first: the client's lobby pop-ups come as it hears of the tour's finish, and the first
// purchase that they may bring counts its days from that stamp.
void Finish(Player& player, MissionRecord& record, const MissionDefine& define) {
  if (define.Name == GuideMission && player.FinishGuideTimestamp() == 0)
    player.FinishGuideTimestamp.Set(ServerTimestamp::Instance().Now());
  record.FinishTimes.Add(1);
  record.State.Set(MissionState::Finished);
  if (define.AutoTakeAward) Pay(player, record, define);
  // What an invitation brings comes by mail, which the player takes from there.
  if (!define.MailTemplate1.empty()) {
    Mails::Send(player, define.MailTemplate1);
    record.State.Set(MissionState::Taken);
  }
  SevenDays::Finished(player, define);
  for (const std::string& name : define.NextMissions) {
    const auto next = player.MissionRecords.Find(name);
    if (next && next->State() == MissionState::Locked) next->State.Set(MissionState::Unlocked);
  }
}

// A chest of the points' track, paid once the points reach it; its taken bit is set by `take`.
void TakePointAward(Player& player, const List<Shared<MissionPointAward>>& table, int32_t index, int32_t points,
                    bool taken, FunctionRef<void()> take) {
  Require(index >= 0 && index < table.Count(), EC::InvalidArg);
  Require(!taken, EC::MissionTaked);
  Require(points >= table[index]->Point, EC::MissionUnfinished);
  for (const std::string& award : table[index]->Awards) Bag::GiveAward(player, award);
  take();
}

}  // namespace

FEATURE(Missions);

void Missions::Start() {
  Handle(&Missions::ReportAddProgress);
  Handle(&Missions::TakeAward);
  Handle(&Missions::TakeAll);
  Handle(&Missions::TakeDailyPointAward);
  Handle(&Missions::TakeWeeklyPointAward);
}

void Missions::Advance(Player& player, std::string_view rule, FunctionRef<bool(const MissionDefine&)> counts) {
  // Chosen first, so that a mission that this step unlocks does not take the same step.
  auto defines = DefineManager::Instance().GetDefines<MissionDefine>();
  std::erase_if(defines, [&](const auto& define) {
    const auto record = player.MissionRecords.Find(define->Name);
    return !record || record->State() != MissionState::Unlocked || !FollowsRule(*define, rule) ||
           !BelongsToPlayer(player, *define) || !counts(*define);
  });
  for (const auto& define : defines) {
    MissionRecord& record = *player.MissionRecords.Find(define->Name);
    record.Progress.Add(1);
    if (record.Progress() >= define->MaxProgress) Finish(player, record, *define);
  }
}

void Missions::AddMissing(Player& player) {
  for (const auto& define : DefineManager::Instance().GetDefines<MissionDefine>()) {
    if (player.MissionRecords.ContainsKey(define->Name)) continue;
    const auto record = New<MissionRecord>();
    record->DefineName.Set(define->Name);
    record->State.Set(define->State);
    player.MissionRecords.Add(define->Name, record);
  }
}

void Missions::TakeAward(Player& player, const TakeMissionAwardReqMsg& request) {
  const auto record = player.MissionRecords.Find(request.DefineName);
  Require(record && record->Define(), EC::InvalidArg);
  Require(record->State() != MissionState::Taken, EC::MissionTaked);
  Require(record->State() == MissionState::Finished, EC::MissionUnfinished);
  const auto define = record->Define();
  Require(BelongsToPlayer(player, *define), EC::MissionUnfinished);
  if (define->SelectableAwards) {
    Require(request.AwardIndex >= 0 && request.AwardIndex < define->Awards.Count(), EC::InvalidArg);
    Bag::GiveAward(player, define->Awards[request.AwardIndex]);
    record->State.Set(MissionState::Taken);
    SevenDays::Taken(player, *define);
  } else {
    Pay(player, *record, *define);
  }
}

// Every finished mission of the kind but those whose award is to be chosen.
BatchTakeMissionAwardRspMsg Missions::TakeAll(Player& player, const BatchTakeMissionAwardReqMsg& request) {
  auto records = player.MissionRecords.Values();
  std::erase_if(records, [&](const auto& record) {
    const auto define = record->Define();
    return !define || define->Type != request.Type || define->SelectableAwards ||
           record->State() != MissionState::Finished || !BelongsToPlayer(player, *define);
  });
  Require(!records.empty(), EC::FinishedMissionNotFound);
  BatchTakeMissionAwardRspMsg response;
  for (const auto& record : records) {
    Pay(player, *record, *record->Define());
    response.DefineNames.push_back(record->DefineName());
  }
  return response;
}

void Missions::TakeDailyPointAward(Player& player, const TakeDailyMissionPointAwardReqMsg& request) {
  TakePointAward(player, MissionPointAward::DailyTable(), request.Index, player.DailyMissionPoint(),
                 player.GetDailyMissionPointAwardState(request.Index),
                 [&] { player.SetDailyMissionPointAwardState(request.Index, true); });
}

void Missions::TakeWeeklyPointAward(Player& player, const TakeWeeklyMissionPointAwardReqMsg& request) {
  TakePointAward(player, MissionPointAward::WeeklyTable(), request.Index, player.WeeklyMissionPoint(),
                 player.GetWeeklyMissionPointAwardState(request.Index),
                 [&] { player.SetWeeklyMissionPointAwardState(request.Index, true); });
}

void Missions::ReportAddProgress(Player& player, const ReportAddMissionProgressReqMsg& request) {
  const auto record = player.MissionRecords.Find(request.DefineName);
  Require(record && record->Define() && record->Define()->EntityType == "ClientMission", EC::InvalidArg);
  Advance(player, "ClientMission", [&](const MissionDefine& define) { return define.Name == request.DefineName; });
}

}  // namespace server
