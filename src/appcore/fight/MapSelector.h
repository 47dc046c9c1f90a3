#pragma once

#include "common/core/Singleton.h"
#include "models/data/Map.h"
#include "models/fight/props/PropsModeOption.h"

namespace appcore {

// Picks the map for a quick match or a room.
class MapSelector : public Singleton<MapSelector> {
 public:
  // The first enabled map that fits, or for `Rand` any of them; empty when there is none.
  static Shared<Map> Select(GameMode gameMode, const std::string& roomScheme, PropsModeOption propsMode);
};

}  // namespace appcore
