/*
 * Describes a passed level, whose stars can only rise.
 */
#include "models/data/pve/PVELevelRecord.h"

#include "common/records/Describe.h"
#include "models/data/pve/PVEChapterManager.h"

namespace models {

RECORD(PVELevelRecord, SyncId, UserId, LevelName, Star);

void PVELevelRecord::Describe(Rules<PVELevelRecord>& rules) {
  rules.For(&PVELevelRecord::UserId).Announces({"DbHashCode"});
  rules.For(&PVELevelRecord::LevelName).Announces({"Level"});
  // The new value is already stored when this runs, so a lower one is undone without notice: 3
  // followed by 1 stays 3. Being silent, the field needs its change announced by hand.
  rules.For(&PVELevelRecord::Star).Silent().After([](PVELevelRecord& record, const int32_t& old, const int32_t& now) {
    if (now < old) return record.Star.SetSilently(old);
    record.PropertyChanged(record, "Star");
  });
}

Shared<PVELevel> PVELevelRecord::Level() const { return PVEChapterManager::Instance().GetLevelByName(LevelName()); }

}  // namespace models
