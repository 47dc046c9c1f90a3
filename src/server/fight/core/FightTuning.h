#pragma once

#include "common/records/Record.h"

namespace server {

// What a place is worth. Each list runs from the first place to the last, and is stretched over the sides of a fight.
struct PlaceAwards {
  List<int32_t> Score;        // in casual fights
  List<int32_t> DivisionExp;  // in ranked ones
  List<int32_t> Points;       // coins, up to the week's limit; ranked fights also give as many season points
};

// The server's own numbers for fights. Times are in milliseconds.
struct FightTuning {
  static const FightTuning& Get();

  int32_t RobotJoinInterval{};  // matching fills a round in three such steps
  int32_t MatchSuccessPause{};
  std::string OnlyBoard;  // when set, every classic fight that chooses its board plays this one

  int32_t StandbyTimeout{};
  int32_t ReadyDuration{};
  int32_t SeriousDuration{};  // the final phase
  int32_t EndDuration{};
  int32_t PreSettleDuration{};
  int32_t QuitTimeout{};  // how long the result views may offer their bonuses
  int32_t StalemateDelay{};

  List<int32_t> RobotLinkIntervals;  // by the robot's level, from 1
  int32_t RobotSkillPercent{};       // the chance, at each move, of trying a skill
  List<std::string> RobotSkills;
  int32_t RobotSkillCount{};

  int32_t SpawnSpeedUpInterval{};  // the last stand gets faster by the share below, this often
  float SpawnSpeedUp{};
  int32_t MinSpawnInterval{};
  // For each measure of a last stand, the three figures that earn a better grade or honour.
  Dictionary<std::string, List<int32_t>> LastStandThresholds;

  PlaceAwards Awards;
  int32_t WeeklyPointLimit{};
  int32_t KeptReplays{};
};

}  // namespace server
