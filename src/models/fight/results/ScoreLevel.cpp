/*
 * Names the grades, whose values rise from C (0) to S (3), and lists the fields of
 * ScoreLevelSubject.
 */
#include "models/fight/results/ScoreLevel.h"

#include "common/records/Describe.h"

namespace models {

ENUM_NAMES(ScoreLevel, C, B, A, S);
ENUM_NAMES(ScoreLevelType, Erase, Survive, Fight);
RECORD(ScoreLevelSubject, Type, Level);

}  // namespace models
