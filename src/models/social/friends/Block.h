#pragma once

#include "common/records/Record.h"
#include "models/account/PlayerInfo.h"

namespace models {

// A player whose chat lines are dropped.
class Block : public ObservableRecord {
 public:
  OBSERVED(int32_t, UserId);  // the list's owner
  OBSERVED(int32_t, BlockId);
  OBSERVED(Shared<PlayerInfo>, Info);

  int32_t DbHashCode() const { return UserId(); }

  static void Describe(Rules<Block>& rules);
};

}  // namespace models
