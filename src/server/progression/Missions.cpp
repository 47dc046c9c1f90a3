#include "server/progression/Missions.h"

#include "common/timers/ServerTimestamp.h"
#include "serialisation/progression/MissionMessages.h"
#include "server/economy/Bag.h"

namespace server {
namespace {

// The end of the tutorial, which starts the newcomer's days.
constexpr std::string_view GuideMission = "Guide_M_2_13";

// A "PlayMission" takes a step with every fight and every passed level.
bool FollowsRule(const MissionDefine& define, std::string_view rule) {
  if (define.EntityType == rule) return true;
  return define.EntityType == "PlayMission" && (rule == "FightMission" || rule == "PassLevelMission");
}

void Finish(Player& player, MissionRecord& record, const MissionDefine& define) {
  record.FinishTimes.Add(1);
  record.State.Set(MissionState::Finished);
  if (define.Name == GuideMission && player.FinishGuideTimestamp() == 0)
    player.FinishGuideTimestamp.Set(ServerTimestamp::Instance().Now());
  if (define.AutoTakeAward) {
    for (const std::string& award : define.Awards) Bag::GiveAward(player, award);
    record.State.Set(MissionState::Taken);
  }
  for (const std::string& name : define.NextMissions) {
    const auto next = player.MissionRecords.Find(name);
    if (next && next->State() == MissionState::Locked) next->State.Set(MissionState::Unlocked);
  }
}

}  // namespace

FEATURE(Missions);

void Missions::Start() {
  Handle(&Missions::ReportAddProgress);
  Handle(&Missions::TakeAward);
}

void Missions::Advance(Player& player, std::string_view rule, FunctionRef<bool(const MissionDefine&)> counts) {
  // Chosen first, so that a mission that this step unlocks does not take the same step.
  auto defines = DefineManager::Instance().GetDefines<MissionDefine>();
  std::erase_if(defines, [&](const auto& define) {
    const auto record = player.MissionRecords.Find(define->Name);
    return !record || record->State() != MissionState::Unlocked || !FollowsRule(*define, rule) || !counts(*define);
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
  if (define->SelectableAwards) {
    Require(request.AwardIndex >= 0 && request.AwardIndex < define->Awards.Count(), EC::InvalidArg);
    Bag::GiveAward(player, define->Awards[request.AwardIndex]);
  } else {
    for (const std::string& award : define->Awards) Bag::GiveAward(player, award);
  }
  record->State.Set(MissionState::Taken);
}

void Missions::ReportAddProgress(Player& player, const ReportAddMissionProgressReqMsg& request) {
  const auto record = player.MissionRecords.Find(request.DefineName);
  Require(record && record->Define() && record->Define()->EntityType == "ClientMission", EC::InvalidArg);
  Advance(player, "ClientMission", [&](const MissionDefine& define) { return define.Name == request.DefineName; });
}

}  // namespace server
