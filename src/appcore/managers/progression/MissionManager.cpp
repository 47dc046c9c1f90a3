/*
 * Builds the point tables and totals at start, relays the server's answers and notices to events,
 * and gives the signed-in player one record per mission define whenever the player changes. The
 * totals are computed once from the defines, which must therefore be loaded before `Start`.
 */
#include "appcore/managers/progression/MissionManager.h"

#include "appcore/account/PlayerManager.h"
#include "appcore/managers/progression/RecordPerDefine.h"
#include "models/account/PlayerStanding.h"
#include "models/economy/AwardDefine.h"

namespace appcore {

namespace {

int32_t TotalPoints(MissionType type) {
  int32_t total = 0;
  for (const auto& mission : DefineManager::Instance().GetDefines<MissionDefine>()) {
    // Each award counts with its amount, whatever it gives: missions with awards of 10 and of 5
    // and 5 total 20.
    if (mission->Type == type) total += MissionManager::GetTotalAwardAmount(mission->Awards);
  }
  return total;
}

void InitMissionRecords() {
  const auto player = PlayerManager::MyStanding();
  if (!player) return;
  // Only records added here take their state from the define; those already present keep theirs.
  KeepRecordPerDefine<MissionDefine>(
      player->MissionRecords, player->UserId(),
      [](MissionRecord& record, const MissionDefine& define) { record.State.Set(define.State); });
}

}  // namespace

void MissionManager::Start() {
  DailyMissionPointAwards = MissionPointAward::DailyTable();
  WeeklyMissionPointAwards = MissionPointAward::WeeklyTable();
  TotalDailyMissionPoint = TotalPoints(MissionType::Daily);
  TotalWeeklyMissionPoint = TotalPoints(MissionType::Weekly);

  Follow(PlayerManager::Instance().OnMyPlayerChanged, InitMissionRecords);
  // Each argument after the event supplies one of the event's own, in order: here the define, then
  // the award index.
  Relay<TakeMissionAwardRspMsg>(OnTakeMissionAward, Defined<MissionDefine>(&TakeMissionAwardRspMsg::DefineName),
                                &TakeMissionAwardRspMsg::AwardIndex);
  Relay<BatchTakeMissionAwardRspMsg>(OnBatchTakeMissionAward,
                                     Defined<MissionDefine>(&BatchTakeMissionAwardRspMsg::DefineNames));
  Relay<TakeDailyMissionPointAwardRspMsg>(OnTakeDailyMissionPointAward, &TakeDailyMissionPointAwardRspMsg::Index);
  Relay<TakeWeeklyMissionPointAwardRspMsg>(OnTakeWeeklyMissionPointAward, &TakeWeeklyMissionPointAwardRspMsg::Index);
  Relay<ReportAddMissionProgressRspMsg>(OnReportAddMissionProgress, &ReportAddMissionProgressRspMsg::DefineName);
  Relay<NotifyMissionsResetMsg>(OnNotifyMissionsReset);
}

int32_t MissionManager::GetTotalAwardAmount(const List<std::string>& awardNames) {
  int32_t total = 0;
  for (const std::string& name : awardNames) {
    // A name listed twice counts twice.
    if (const auto award = DefineManager::Instance().GetDefine<AwardDefine>(name)) total += award->Amount;
  }
  return total;
}

}  // namespace appcore
