#pragma once

#include "common/records/Record.h"
#include "models/general/GameMode.h"

namespace models {

struct PVELevel;

enum class MapUsage : int32_t { Direct = 1, Match = 2, Room = 4, All = 7 };
ENUM_FLAGS(MapUsage);

// One way to play. Every fight, room and contest names its map.
struct Map {
  std::string Name;
  MapUsage Usage{};
  std::string Title;
  std::string Description;
  std::string Bgm;
  std::string Controller;
  bool Enabled{};
  bool Reused{};
  int32_t MaxPlayerCount{};
  models::GameType GameType{};
  models::GameMode GameMode{};
  std::string RoomScheme;
  bool IsTeamMode{};
  bool IsPropsMode{};
  bool SupplyRobotsInRoom{};
  List<std::string> LineGridFile;  // names of `LineGridFileDefine`s
  std::string PVELevelName;

  // Defined beside the chapters (pve/PVEChapterManager.cpp), which stand above the maps.
  Shared<models::PVELevel> PVELevel() const;
};

}  // namespace models
