/*
 * Turns a passed level into what the player keeps: stars by the time left, the step to the next
 * level, mission progress, and dropped chapter elements. RollDrops only builds the list and leaves
 * the player as it was; GiveDrops hands that list over and then recounts the covers. Progress on a
 * cover is counted afresh from the player's elements each time.
 */
#include "server/fight/pve/LevelProgress.h"

#include "common/config/DefineManager.h"
#include "models/data/pve/ChapterCover.h"
#include "models/data/pve/ChapterElement.h"
#include "models/data/pve/PVEChapterManager.h"
#include "models/data/pve/PVELevelRecord.h"
#include "models/player/Player.h"
#include "models/progression/Mission.h"
#include "server/core/SyncPublisher.h"
#include "server/progression/Missions.h"
#include "server/services/Bag.h"
#include "server/services/FindOrAdd.h"

namespace server::LevelProgress {

int32_t StarsFor(const PVELevel& level, int64_t millisecondsLeft) {
  // Each comparison adds 0 or 1, and both thresholds are milliseconds left. With Star2Score 20000
  // and Star3Score 40000, 25000 left gives 1 + 1 + 0 = 2.
  return 1 + (millisecondsLeft >= level.Star2Score) + (millisecondsLeft >= level.Star3Score);
}

void RecordPass(Player& player, const PVELevel& level, int32_t stars) {
  player.SetPVELevelRecord(NextSyncId(), level.Name, stars);
  player.EvaluateTotalPVEStar();
  // Replaying an earlier level stops here, so it cannot move the player's place back. A level
  // without a next one leaves LastPVELevelName as it is.
  if (player.LastPVELevelName() == level.Name) {
    player.LastPassedPVELevelName.Set(level.Name);
    if (level.AbsoluteNext) player.LastPVELevelName.Set(level.AbsoluteNext->Name);
  }
  Missions::Advance(player, "PassLevelMission", [&](const MissionDefine& mission) {
    return mission.PVELevelName.empty() || mission.PVELevelName == level.Name;
  });
}

DropManager::Results RollDrops(const Player& player, const PVELevel& level) {
  DropManager::Results drops;
  drops.clear();
  if (!level.DropName.empty()) DropManager::Make(level.DropName, drops);
  std::erase_if(drops, [&](const Shared<DropResult>& drop) {
    return drop->Type == DropType::ChapterElement && player.ChapterElements.ContainsKey(drop->StrValue);
  });
  return drops;
}

void GiveDrops(Player& player, const DropManager::Results& drops) {
  for (const auto& drop : drops) Bag::GiveDrop(player, *drop);
  // Runs after the drops are given, so that the count includes any element just received.
  UpdateCovers(player);
}

void UpdateCovers(Player& player) {
  for (const auto& chapter : PVEChapterManager::Instance().Chapters()) {
    const std::string& name = chapter->ChapterCover;
    // Makes sure of an entry, as the Find below is dereferenced unchecked.
    FindOrAdd(player.ChapterCovers, name);
    int32_t all = 0, found = 0;
    for (const auto& element : DefineManager::Instance().GetDefines<ChapterElementDefine>()) {
      if (element->Cover != name) continue;
      ++all;
      found += player.ChapterElements.ContainsKey(element->Name);
    }
    ChapterCover& cover = *player.ChapterCovers.Find(name);
    cover.MaxProgress.Set(all);
    cover.Progress.Set(found);
    // Only an Unfinished cover moves on; one in another state keeps it through later recounts.
    if (found == all && cover.State() == ChapterCoverState::Unfinished) cover.State.Set(ChapterCoverState::Finished);
  }
}

}  // namespace server::LevelProgress
