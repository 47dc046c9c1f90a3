/*
 * Filters the maps and returns the first fit or, when either props mode will do, a random one of
 * all that fit.
 */
#include "appcore/fight/MapSelector.h"

#include "common/random/SafeRandom.h"
#include "models/data/MapManager.h"

namespace appcore {

Shared<Map> MapSelector::Select(GameMode gameMode, const std::string& roomScheme, PropsModeOption propsMode) {
  std::vector<Shared<Map>> candidates;
  for (const auto& [name, map] : MapManager::Instance().Maps()) {
    if (!map->Enabled || map->GameMode != gameMode || map->RoomScheme != roomScheme) continue;
    // `Rand` equals neither value, so it passes on to the collecting below.
    if (propsMode == (map->IsPropsMode ? PropsModeOption::Have : PropsModeOption::NotHave)) return map;
    if (propsMode == PropsModeOption::Rand) candidates.push_back(map);
  }
  return candidates.empty() ? nullptr : SafeRandom::Instance().Range(candidates);
}

}  // namespace appcore
