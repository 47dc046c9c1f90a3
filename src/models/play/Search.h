#pragma once

#include <algorithm>
#include <functional>
#include "common/core/Namespaces.h"

namespace models {

// The first of the records for which `test` holds, or empty.
template <class Records, class Test>
typename Records::value_type FirstThat(const Records& records, Test test) {
  const auto found = std::ranges::find_if(records, [&](const auto& record) { return std::invoke(test, *record); });
  return found == records.end() ? nullptr : *found;
}

// The first of the records whose `member` has that value, or empty.
template <class Records, class Record, class T>
typename Records::value_type FirstWith(const Records& records, T Record::*member, const T& value) {
  return FirstThat(records, [&](const Record& record) { return record.*member == value; });
}

}  // namespace models
