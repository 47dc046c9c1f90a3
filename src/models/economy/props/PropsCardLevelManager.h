#pragma once

#include "common/core/Singleton.h"
#include "common/records/Record.h"
#include "models/general/CurrencyType.h"

namespace models {

// A level of a card, and what the next one costs.
struct PropsCardLevelItem {
  std::string Group;
  int32_t Level{};
  int32_t UpFragmentCount{};
  CurrencyType UpCurrencyType{};
  int32_t UpPrice{};
};

// The levels of cards, by group. A row's position in its group is its level.
class PropsCardLevelManager : public Singleton<PropsCardLevelManager> {
 public:
  // Of a card that is not owned yet.
  static constexpr int32_t MinLevel = 0;

  OrderedMap<std::string, List<Shared<PropsCardLevelItem>>> Table;

  void Start();
  void Stop() {}

  int32_t GetMaxLevel(const std::string& group) const;
  // The nearest level that the group has; empty for an unknown group.
  Shared<PropsCardLevelItem> GetItem(const std::string& group, int32_t level) const;
};

}  // namespace models
