#pragma once

#include "common/records/Record.h"

namespace models {

// A row of "LineCellFieldGuides.json": one kind of cell, explained.
struct LineCellFieldGuide {
  std::string DisplayName;
  std::string Description;
  std::string SpriteAtlas;
  std::string Icon;
  std::string Video;
};

// A row of "PVETutorials.json".
struct PVETutorial {
  std::string Name;
  int32_t Order{};
  int32_t PVELevelIndex{};  // listed once the player has reached the level of this absolute index
  std::string DisplayName;
  std::string SpriteAtlas;
  std::string Icon;
};

}  // namespace models
