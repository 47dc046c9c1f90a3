#pragma once

#include "common/records/Record.h"

namespace models {

// Which names of a cell a target compares.
enum class PveLevelCollectType : int32_t { None, CellDefineName, CardDefineName, Both };

// How far a player has come with one of a level's targets.
class PveTargetCompletion : public SyncRecord {
 public:
  OBSERVED(int32_t, Count);
  OBSERVED(String, CellDefineName);
  OBSERVED(String, CardDefineName);
  OBSERVED(int32_t, TargetCount);
  OBSERVED(PveLevelCollectType, CollectType);
  OBSERVED(int32_t, OriginTargetCount);  // as it was when the fight began

  bool IsComplete() const { return Count() >= TargetCount(); }
  // Whether a cell of that kind and face counts.
  bool Matches(const std::string& cellDefineName, const std::string& cardDefineName) const;
};

}  // namespace models
