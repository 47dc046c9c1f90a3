#pragma once

#include "models/progression/LineGridRace.h"

namespace server {

struct BrokenRecords {
  bool Personal = false;
  bool ThisWeek = false;
  bool Top = false;
};

// The best times in which people have cleared one board, alone and without props. Either may be empty.
struct RaceRecords {
  Shared<LineGridRace> Top;
  Shared<LineGridRace> ThisWeek;

  static RaceRecords Of(const std::string& boardName);
  // Keeps the time, in milliseconds, wherever it is the best.
  static BrokenRecords Submit(const std::string& boardName, Player& player, int32_t duration);
  // How many records have been broken since the start, so that what shows them knows when to look again.
  static int64_t Changes();
};

}  // namespace server
