#pragma once

#include <vector>

#include "common/core/Namespaces.h"
#include "models/board/EntityIdPair.h"

namespace server {

// What a skill is fired at. Each kind has a request and a notice of its own.
struct SkillAim {
  enum class Kind { Nothing, Cell, Pairs, Player };

  Kind At = Kind::Nothing;
  int64_t CellId = 0;
  std::vector<EntityIdPair> Pairs;
  int32_t UserId = 0;
};

}  // namespace server
