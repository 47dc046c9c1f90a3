#pragma once

#include "common/core/Singleton.h"
#include "common/records/Record.h"

namespace models {

struct FamilyLevelItem {
  int32_t ThresholdVitality{};
  int32_t Level{};
  int32_t UpVitality{};  // shown as the level's target
};

// The levels that a family reaches by its vitality.
class FamilyLevelManager : public Singleton<FamilyLevelManager> {
 public:
  List<Shared<FamilyLevelItem>> Table;  // ascending

  void Start();
  void Stop() {}

  Shared<FamilyLevelItem> GetItem(int32_t vitality) const;

  static constexpr int32_t MinVitality = 0;
  int32_t MaxVitality() const { return Table[Table.Count() - 1]->ThresholdVitality; }
  int32_t ClampVitality(int32_t vitality) const { return std::max(std::min(vitality, MaxVitality()), MinVitality); }
};

}  // namespace models
