/*
 * Names the achievement enums, lists the fields of the definition and the record, and sets the
 * rules that tie the record's dependent fields together.
 */
#include "models/progression/Achievement.h"

#include "common/records/Describe.h"
#include "models/general/TimestampTwin.h"

namespace models {

ENUM_NAMES(AchievementType, Parent, Child);
ENUM_NAMES(AchievementState, Unfinished, Finished, Taken);
DEFINE(AchievementDefine, ObtainingDescription, Order, Icon, MedalIcon, Type, MaxProgress, ParentAchievement, Awards,
       PVEChapterName, RankPlace, LineGridFile, Duration);
RECORD(AchievementRecord, SyncId, UserId, DefineName, State, Progress, FinishedTimestamp, Local, ProgressTime,
       FinishedTime, Computed(IsObtained));

void AchievementRecord::Describe(Rules<AchievementRecord>& rules) {
  DefinedRecord::Describe(rules);
  // IsObtained is computed from State and is not stored, so a change of State has to announce it
  // as well.
  rules.For(&AchievementRecord::State).Announces({"IsObtained"});
  TimestampTwin<&AchievementRecord::FinishedTime, &AchievementRecord::FinishedTimestamp>(rules);
}

}  // namespace models
