/*
 * Describes a player's progress on a target and decides which cells count towards it.
 */
#include "models/data/pve/PveTargetCompletion.h"

#include "common/records/Describe.h"

namespace models {

ENUM_NAMES(PveLevelCollectType, None, CellDefineName, CardDefineName, Both);
RECORD(PveTargetCompletion, SyncId, UserId, Count, CellDefineName, CardDefineName, TargetCount, CollectType,
       OriginTargetCount);

bool PveTargetCompletion::Matches(const std::string& cellDefineName, const std::string& cardDefineName) const {
  const bool kind = cellDefineName == CellDefineName(), face = cardDefineName == CardDefineName();
  if (CollectType() == PveLevelCollectType::CellDefineName) return kind;
  if (CollectType() == PveLevelCollectType::CardDefineName) return face;
  // Both needs the two names to agree, so the right kind with another face does not count. None
  // matches no cell.
  return CollectType() == PveLevelCollectType::Both && kind && face;
}

}  // namespace models
