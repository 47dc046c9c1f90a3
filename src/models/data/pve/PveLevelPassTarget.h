#pragma once

#include "common/core/Singleton.h"
#include "models/data/pve/PveTargetCompletion.h"

namespace models {

struct PVELevel;

// Cells that must be collected to pass a level.
struct PveLevelPassTarget {
  std::string Name;
  PveLevelCollectType CollectType{};
  std::string CellDefineName;
  std::string CardDefineName;
  int32_t Amount{};
};

class PveLevelPassTargetManager : public Singleton<PveLevelPassTargetManager> {
 public:
  void Start();
  void Stop() {}

  // A name that no target bears is warned about and left out.
  std::vector<Shared<PveLevelPassTarget>> GetPassTargets(const PVELevel& level) const;

 private:
  OrderedMap<std::string, Shared<PveLevelPassTarget>> m_targets;
};

}  // namespace models
