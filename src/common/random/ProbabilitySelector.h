#pragma once

#include <vector>

#include "common/random/SafeRandom.h"

namespace common {

// Picks an entry with a chance in proportion to its weight. The weights need not add up to 100.
template <class T>
class ProbabilitySelector {
 public:
  int32_t TotalPercent() const { return m_items.empty() ? 0 : m_items.back().End; }

  void Add(T data, int32_t percent) { m_items.push_back({std::move(data), TotalPercent(), TotalPercent() + percent}); }
  void Clear() { m_items.clear(); }

  // An empty T when no entry has any weight.
  T Select() const {
    const int32_t draw = SafeRandom::Instance().Next(0, TotalPercent());
    for (const Item& item : m_items) {
      if (item.Begin <= draw && draw < item.End) return item.Data;
    }
    return T{};
  }

 private:
  struct Item {
    T Data;
    int32_t Begin;
    int32_t End;
  };

  std::vector<Item> m_items;
};

}  // namespace common
