/*
 * Derives the adventure's progress from two things the player carries: the name of the last level
 * and the records of passed levels. Openness is then a comparison of indexes against
 * FurthestLevel.
 */
#include "client/screens/pvemap/Progress.h"

#include "appcore/account/PlayerManager.h"
#include "client/screens/pvemap/PVEMapTexts.h"
#include "client/screens/pvemap/UIPveLevelAwardPreviewView.h"
#include "client/ui/Views.h"
#include "models/data/pve/PVEChapterManager.h"
#include "models/data/pve/PVELevelRecord.h"
#include "models/player/Player.h"
#include "views/PVEMap.h"

namespace client::Adventure {

PVELevel& FurthestLevel() {
  const PVEChapterManager& chapters = PVEChapterManager::Instance();
  const auto level = chapters.GetLevelByName(PlayerManager::MyPlayer()->LastPVELevelName());
  // A name that finds no level falls back to the first one, so the level table must not be empty.
  return level ? *level : *chapters.Levels()[0];
}

std::optional<int32_t> StarsOf(const PVELevel& level) {
  const auto record = PlayerManager::MyPlayer()->PVELevelRecords.Find(level.Name);
  // No record differs from a record with 0 stars.
  return record ? std::optional(record->Star()) : std::nullopt;
}

bool CheckOpen(bool isOpen) {
  if (!isOpen) HintUtility::ShowHint(Language::LevelNotUnlock());
  // Hands the flag back, so callers can test and toast in one condition.
  return isOpen;
}

void ShowPreview(PVELevel& level) {
  if (const auto preview = UIViewManager::ShowView<UIPveLevelAwardPreviewView>()) preview->ShowLevel(level);
}

}  // namespace client::Adventure
