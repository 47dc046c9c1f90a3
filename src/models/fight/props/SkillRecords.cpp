/*
 * Registers the replay entries for fired skills and for bomb-cleared pairs.
 */
#include "models/fight/props/SkillRecords.h"

#include "common/records/Describe.h"

namespace models {

RECORD(FireSkillRecord, Attacker, Target, SkillName);
RECORD(ZhaDanSkillRecord, TargetUserId, Union, StartPoint, EndPoint, Combo, MaxCombo, OperatorId);

}  // namespace models
