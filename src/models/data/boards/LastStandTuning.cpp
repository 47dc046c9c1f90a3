/*
 * Describes the last stand's two row types, which share the same pair of bounds on the fighting
 * players.
 */
#include "models/data/boards/LastStandTuning.h"

#include "common/records/Describe.h"

namespace models {

JSON_RECORD(LastStandModeSpawner, FightingPlayersMinPercent, FightingPlayersMaxPercent, ReadyDuration, SpawnSpeed,
            SpawnTimes);
JSON_RECORD(SurvivalATKAddition, FightingPlayersMinPercent, FightingPlayersMaxPercent, ATKAddition);

}  // namespace models
