#pragma once

#include "appcore/shell/Manager.h"
#include "serialisation/progression/MissionMessages.h"

namespace appcore {

// Claims the awards of missions, and reports the steps that only the client sees. States, points and awards arrive as
// changes of the player.
class MissionManager : public Manager<MissionManager> {
 public:
  // As an award index: every award of the mission.
  static constexpr int32_t AllAwards = -1;

  List<Shared<MissionPointAward>> DailyMissionPointAwards;
  List<Shared<MissionPointAward>> WeeklyMissionPointAwards;
  // What all missions of the kind give together.
  int32_t TotalDailyMissionPoint = 0;
  int32_t TotalWeeklyMissionPoint = 0;

  // With the award's index.
  Answer<const Shared<MissionDefine>&, int32_t> OnTakeMissionAward;
  Answer<const List<Shared<MissionDefine>>&> OnBatchTakeMissionAward;
  Answer<int32_t> OnTakeDailyMissionPointAward, OnTakeWeeklyMissionPointAward;
  Answer<const std::string&> OnReportAddMissionProgress;
  Notice<> OnNotifyMissionsReset;

  void Start();

  // Unknown names count nothing.
  static int32_t GetTotalAwardAmount(const List<std::string>& awardNames);

  int32_t TakeMissionAward(const std::string& defineName, int32_t awardIndex) {
    return SendRequest(TakeMissionAwardReqMsg{defineName, awardIndex});
  }
  int32_t BatchTakeMissionAward(MissionType type) { return SendRequest(BatchTakeMissionAwardReqMsg{type}); }
  int32_t TakeDailyMissionPointAward(int32_t index) { return SendRequest(TakeDailyMissionPointAwardReqMsg{index}); }
  int32_t TakeWeeklyMissionPointAward(int32_t index) { return SendRequest(TakeWeeklyMissionPointAwardReqMsg{index}); }
  int32_t ReportAddProgress(const std::string& defineName) {
    return SendRequest(ReportAddMissionProgressReqMsg{defineName});
  }
};

}  // namespace appcore
