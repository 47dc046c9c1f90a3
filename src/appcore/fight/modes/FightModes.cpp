/*
 * Picks the controller class for a map and hands that choice to FightManager as a function
 * pointer. The game type is tested first, and the game mode counts only for PVP; a type or mode
 * without a case gives a null controller.
 */
#include "appcore/fight/FightManager.h"
#include "appcore/fight/modes/GuidePVPFightController.h"
#include "appcore/fight/modes/LastStandFightController.h"
#include "appcore/fight/modes/PVEFightController.h"
#include "appcore/fight/modes/TraditionalPVPFightController.h"
#include "models/data/Map.h"

namespace appcore {

namespace {

// Which mode plays a map's fight.
Shared<BaseFightController> ControllerOfMode(const Shared<Map>& map) {
  if (map->GameType == GameType::PVE) return New<PVEFightController>(map);
  if (map->GameType != GameType::PVP) return nullptr;
  switch (map->GameMode) {
    case GameMode::Fun:
    case GameMode::Competition:
    case GameMode::Room:
    case GameMode::Contest:
      return New<TraditionalPVPFightController>(map);
    case GameMode::LastStand:
      return New<LastStandFightController>(map);
    case GameMode::PvpGuide:
      return New<GuidePVPFightController>(map);
    default:
      return nullptr;
  }
}

// The variable exists for its initialiser, which installs the function during static
// initialisation.
[[maybe_unused]] const bool fightModesInstalled = FightManager::InstallModes(&ControllerOfMode);

}  // namespace

}  // namespace appcore
