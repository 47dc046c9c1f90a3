/*
 * Keeps the table that gives each intimacy its level and benefits, filled by `Start` and searched
 * by `GetItem`.
 */
#pragma once

#include "common/core/Singleton.h"
#include "common/records/Record.h"

namespace models {

struct IntimacyLevelItem {
  int32_t ThresholdIntimacy{};
  int32_t Level{};
  std::string Icon;
  int32_t FightAddition{};
  int32_t GivePowerAddition{};
  bool HasFriendOnlineHint{};
  std::string Title;
  std::string Help;
};

// The levels of closeness between two friends.
class IntimacyLevelManager : public Singleton<IntimacyLevelManager> {
 public:
  List<Shared<IntimacyLevelItem>> Table;  // ascending

  void Start();
  // Leaves the table in place, so it can still be searched until `Start` replaces it.
  void Stop() {}

  Shared<IntimacyLevelItem> GetItem(int32_t intimacy) const;
};

}  // namespace models
