#pragma once

#include "common/core/Singleton.h"
#include "models/data/Map.h"

namespace models {

// Loads "Maps.json". An entry takes what it does not say from the one that its "Extend" names, and is a map when its
// "Type", own or inherited, is "Map".
class MapManager : public Singleton<MapManager> {
 public:
  void Start();
  void Stop() { m_maps.clear(); }

  // In file order.
  const OrderedMap<std::string, Shared<Map>>& Maps() const { return m_maps; }
  // Empty for an unknown name.
  Shared<Map> GetMapByName(const std::string& name) const { return m_maps.GetOrDefault(name); }

 private:
  OrderedMap<std::string, Shared<Map>> m_maps;
};

}  // namespace models
