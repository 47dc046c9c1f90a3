#pragma once

#include "models/progression/Mission.h"
#include "server/core/Feature.h"

namespace serialisation {
struct BatchTakeMissionAwardReqMsg;
struct BatchTakeMissionAwardRspMsg;
struct ReportAddMissionProgressReqMsg;
struct TakeDailyMissionPointAwardReqMsg;
struct TakeMissionAwardReqMsg;
struct TakeWeeklyMissionPointAwardReqMsg;
}  // namespace serialisation

namespace server {

// A mission's `EntityType` names the rule that advances it: "FightMission", "WinFightMission", "PassLevelMission",
// "PlayMission" for either a fight or a passed level, or "ClientMission" for the steps that only the client can watch.
// A fight counts for the `GameModes` of a mission, and a level for its `PVELevelName`; either may be left empty.
// The portal hall's missions, and its membership's, count and pay only for those whom the hall vouches for.
class Missions : public Feature<Missions> {
 public:
  void Start();

  // One step for each open mission of that rule for which the deed counts.
  static void Advance(
      Player& player, std::string_view rule,
      FunctionRef<bool(const MissionDefine&)> counts = [](const MissionDefine&) { return true; });
  // Gives the player a record of every mission that they have none of yet.
  static void AddMissing(Player& player);

 private:
  void TakeAward(Player& player, const TakeMissionAwardReqMsg& request);
  BatchTakeMissionAwardRspMsg TakeAll(Player& player, const BatchTakeMissionAwardReqMsg& request);
  void TakeDailyPointAward(Player& player, const TakeDailyMissionPointAwardReqMsg& request);
  void TakeWeeklyPointAward(Player& player, const TakeWeeklyMissionPointAwardReqMsg& request);
  void ReportAddProgress(Player& player, const ReportAddMissionProgressReqMsg& request);
};

}  // namespace server
