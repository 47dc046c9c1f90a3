/*
 * Lists the fields of the two tuning records for JSON and hands out the settings read from the
 * server's fight configuration.
 */
#include "server/fight/core/FightTuning.h"

#include "common/config/ConfigManager.h"
#include "common/records/Describe.h"

namespace server {

JSON_RECORD(PlaceAwards, Score, DivisionExp, Points);
JSON_RECORD(FightTuning, RobotJoinInterval, MatchSuccessPause, OnlyBoard, StandbyTimeout, ReadyDuration,
            SeriousDuration, EndDuration, PreSettleDuration, QuitTimeout, StalemateDelay, RobotLinkIntervals,
            RobotSkillPercent, RobotSkills, RobotSkillCount, SpawnSpeedUpInterval, SpawnSpeedUp, MinSpawnInterval,
            LastStandThresholds, Awards, WeeklyPointLimit, KeptReplays);

// LevelFight asks for the settings at each use and keeps no reference of its own between calls.
const FightTuning& FightTuning::Get() { return *ConfigManager::Instance().Get<FightTuning>("Server/FightTuning.json"); }

}  // namespace server
