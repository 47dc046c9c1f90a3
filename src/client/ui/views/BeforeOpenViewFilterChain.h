#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "common/core/Ref.h"

namespace client {

// Implemented by an `Object`; a filter counts while that lives.
class IBeforeOpenViewFilter {
 public:
  virtual bool CanOpen(const std::string& viewName) = 0;

 protected:
  virtual ~IBeforeOpenViewFilter() = default;
};

class BeforeOpenViewFilterChain {
 public:
  void AddFilter(Ref<IBeforeOpenViewFilter> filter) { m_filters.push_back(filter); }
  void RemoveFilter(Ref<IBeforeOpenViewFilter> filter) {
    if (const auto found = std::ranges::find(m_filters, filter); found != m_filters.end()) m_filters.erase(found);
  }

  // Asks the filters in order, until one refuses.
  bool DoFilter(const std::string& viewName) const {
    const auto filters = m_filters;
    return std::ranges::all_of(filters, [&](const auto& filter) { return !filter || filter->CanOpen(viewName); });
  }

 private:
  std::vector<Ref<IBeforeOpenViewFilter>> m_filters;
};

}  // namespace client
