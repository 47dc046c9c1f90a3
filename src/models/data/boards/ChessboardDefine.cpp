/*
 * Binds the rules of a fight to their define, along with the two row types that its lists hold. A
 * field added to one of these structs has to be listed here too.
 */
#include "models/data/boards/ChessboardDefine.h"

#include "common/config/DefineManager.h"
#include "common/records/Describe.h"

namespace models {

// The define has a list of these rows under the same name as the type.
JSON_RECORD(LastStandModeSpawner, FightingPlayersMinPercent, FightingPlayersMaxPercent, ReadyDuration, SpawnSpeed,
            SpawnTimes);
JSON_RECORD(SurvivalATKAddition, FightingPlayersMinPercent, FightingPlayersMaxPercent, ATKAddition);

// AssistSkills and AttackSkills hold rows of PropsSkillDrop, which is described beside its own
// drawing code.
DEFINE(ChessboardDefine, ComboCountDownSecond, AFKTimeOut, SecondsLimit, MinRobotLevel, MaxRobotLevel, LineCards,
       DuplicatedCardMaxPair, AdditionalSkills, EnableHuntTimeSeconds, LastStandFirstAttackCombo,
       LastStandAttackComboInterval, LastStandBaseAttackForce, LastStandPreAttackCellDefineName,
       LastStandAttackCellDefineName, LastStandMaxATKAddition, LastStandMaxAttackedHurt, EnableLastStandModeSpawnerTime,
       LastStandModeSpawner, ComboATKAddition, DefeatATKAddition, DefeatRewardATKAddition, CounterATKAddition,
       SurvivalATKAdditions, EraseAllATKAddition, EraseAllAttackCellATKAddition, AssistSkills, AttackSkills,
       RandomSkillStartTime, RandomSkillInterval);

}  // namespace models
