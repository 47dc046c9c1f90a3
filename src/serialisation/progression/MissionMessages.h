/*
 * Defines mission award claims, for one mission or by type, along with daily and weekly point
 * awards, progress reports and the end of the guide. A claim for one mission has its key fields
 * again in the answer, while a batch gets a list of names.
 */
#pragma once

#include "models/progression/Mission.h"

namespace serialisation {

struct TakeMissionAwardReqMsg {
  String DefineName;
  // Starts at 0, which is not the marker for all awards, so a sender that wants them all has to
  // set -1.
  int32_t AwardIndex{};  // -1 for all of them
};
struct TakeMissionAwardRspMsg {
  int32_t ErrorCode{};
  String DefineName;
  int32_t AwardIndex{};
};

struct BatchTakeMissionAwardReqMsg {
  MissionType Type{};
};
struct BatchTakeMissionAwardRspMsg {
  int32_t ErrorCode{};
  List<String> DefineNames;
};

struct TakeDailyMissionPointAwardReqMsg {
  int32_t Index{};
};
struct TakeDailyMissionPointAwardRspMsg {
  int32_t ErrorCode{};
  int32_t Index{};
};

struct TakeWeeklyMissionPointAwardReqMsg {
  int32_t Index{};
};
struct TakeWeeklyMissionPointAwardRspMsg {
  int32_t ErrorCode{};
  int32_t Index{};
};

struct ReportAddMissionProgressReqMsg {
  String DefineName;
};
struct ReportAddMissionProgressRspMsg {
  int32_t ErrorCode{};
  String DefineName;
};

struct NotifyMissionsResetMsg {};

struct FinishGuideReqMsg {};
struct FinishGuideRspMsg {
  int32_t ErrorCode{};
};

}  // namespace serialisation
