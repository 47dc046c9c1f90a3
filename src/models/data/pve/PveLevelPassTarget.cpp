/*
 * Loads the pass targets and resolves the names that a level lists into them.
 */
#include "models/data/pve/PveLevelPassTarget.h"

#include "common/core/log/Logger.h"
#include "common/records/Describe.h"
#include "models/data/NamedTable.h"
#include "models/data/pve/PVELevel.h"

namespace models {

JSON_RECORD(PveLevelPassTarget, Name, CollectType, CellDefineName, CardDefineName, Amount);

void PveLevelPassTargetManager::Start() { m_targets = LoadNamedTable<PveLevelPassTarget>("PveLevelsPassTargets.json"); }

std::vector<Shared<PveLevelPassTarget>> PveLevelPassTargetManager::GetPassTargets(const PVELevel& level) const {
  std::vector<Shared<PveLevelPassTarget>> targets;
  // The result keeps the level's order, and may be shorter than its list or empty.
  for (const std::string& name : level.Targets) {
    if (const auto* target = m_targets.Find(name)) {
      targets.push_back(*target);
    } else {
      // The warning gives the level's name, not that of the target that was not found.
      Logger::LogWarning("Not Found {0}'s Pass Condition!", level.Name);
    }
  }
  return targets;
}

}  // namespace models
