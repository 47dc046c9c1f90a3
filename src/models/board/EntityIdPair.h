#pragma once

#include <cstdint>

namespace models {

// Two cells, named by id.
struct EntityIdPair {
  int64_t StartCellId{};
  int64_t EndCellId{};

  bool operator==(const EntityIdPair&) const = default;
};

}  // namespace models
