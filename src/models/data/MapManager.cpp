/*
 * Merging happens on the raw JSON, before an entry is turned into a map, so the test on "Type"
 * also sees an inherited value. Maps are then kept under their key in the table.
 */
#include "models/data/MapManager.h"

#include <nlohmann/json.hpp>
#include "common/config/ConfigManager.h"
#include "common/core/log/Logger.h"

namespace models {

namespace {

// Fills only gaps: a missing member and one that is explicitly null both count as unset. Objects
// are merged member by member at every depth, while an array or plain value of the entry's own
// replaces the base's as a whole.
void Inherit(Json& entry, const Json& base) {
  for (const auto& member : base.items()) {
    Json& own = entry[member.key()];
    if (own.is_null()) {
      own = member.value();
    } else if (own.is_object() && member.value().is_object()) {
      Inherit(own, member.value());
    }
  }
}

// In place and in file order, so a base passes on what it inherits only to the entries after it.
void CompleteEntries(Json& table) {
  for (Json& entry : table) {
    const auto baseName = FromJson<std::string>(entry.value("Extend", Json()));
    // The base is copied first, so an entry that names itself is not changed while it is being
    // read.
    if (table.contains(baseName)) Inherit(entry, Json(table[baseName]));
  }
}

Shared<Map> BuildMap(const std::string& name, Json entry) {
  entry.erase("Type");
  entry.erase("Extend");
  auto map = FromJson<Shared<Map>>(entry);
  map->Name = name;
  return map;
}

}  // namespace

void MapManager::Start() {
  m_maps.clear();
  // A copy, so that completing the entries leaves the loaded document as it was.
  Json table = *ConfigManager::Instance().Get("Maps.json");
  CompleteEntries(table);
  // An entry that fails to build ends the loop: the maps before it stay, those after it are not
  // added.
  TryAndLog([&] {
    for (const auto& entry : table.items()) {
      if (entry.value().value("Type", Json()) == "Map") m_maps.Add(entry.key(), BuildMap(entry.key(), entry.value()));
    }
  });
}

}  // namespace models
