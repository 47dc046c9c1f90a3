/*
 * Brings the table managers up and down as one unit, driven by a single array whose order is the
 * order of dependence. Starting hands the loader to the configuration cache and then walks the
 * array forwards; stopping walks it backwards and ends with the cache, so a manager goes down
 * before those above it that it may use. A new manager belongs below whatever it reads.
 */
#include "models/Tables.h"

#include "common/config/ConfigManager.h"
#include "common/config/DefineManager.h"
#include "models/account/IllegalWordManager.h"
#include "models/account/NameLibrary.h"
#include "models/board/PveLineCellSpawner.h"
#include "models/data/Guide.h"
#include "models/data/MapManager.h"
#include "models/data/boards/LineGridRangeManager.h"
#include "models/data/pve/PVEChapterManager.h"
#include "models/data/pve/PveLevelPassTarget.h"
#include "models/data/pve/Storyline.h"
#include "models/economy/VipLevelManager.h"
#include "models/economy/drops/DropManager.h"
#include "models/economy/props/PropsCardLevelManager.h"
#include "models/play/RoomScheme.h"
#include "models/progression/DivisionManager.h"
#include "models/progression/ScoreManager.h"
#include "models/social/family/FamilyLevelManager.h"
#include "models/social/friends/FriendEvolutionManager.h"
#include "models/social/friends/IntimacyLevelManager.h"
#include "models/social/mail/MailTemplateManager.h"

namespace models::Tables {

namespace {

// Each may use those above it.
// clang-format off
constexpr ManagerEntry Managers[] = {
    EntryOf<DefineManager>,
    EntryOf<MapManager>,
    EntryOf<PVEChapterManager>,
    EntryOf<PveLevelPassTargetManager>,
    EntryOf<PveLineCellSpawnerManager>,
    EntryOf<StorylineManager>,
    EntryOf<GuideModel>,
    EntryOf<LineGridRangeManager>,
    EntryOf<NameLibrary>,
    EntryOf<FamilyLevelManager>,
    EntryOf<RoomSchemeManager>,
    EntryOf<IllegalWordManager>,
    EntryOf<FriendEvolutionManager>,
    EntryOf<ScoreManager>,
    EntryOf<DivisionManager>,
    EntryOf<MailTemplateManager>,
    EntryOf<PropsCardLevelManager>,
    EntryOf<VipLevelManager>,
    EntryOf<DropManager>,
    EntryOf<IntimacyLevelManager>,
};
// clang-format on

}  // namespace

void Start(Shared<IConfigLoader> loader) {
  ConfigManager::Instance().Start(std::move(loader));
  // Nothing is caught here: a throw ends the loop, and the entries after the failing one are not
  // started.
  for (const ManagerEntry& manager : Managers) manager.Start();
}

void Stop() {
  // The index is unsigned, so it runs one ahead of the entry: with 20 entries it goes from 20 to 1
  // and stops entries 19 to 0. Every entry is stopped, even one that a failed start did not reach.
  for (size_t index = std::size(Managers); index > 0; --index) Managers[index - 1].Stop();
  ConfigManager::Instance().Stop();
}

}  // namespace models::Tables
