#pragma once

#include "common/collections/Nullable.h"
#include "common/core/Shared.h"

namespace models {

// The row that a value has reached in a table of ascending thresholds; the first row for a value below them all.
// Throws for an empty table.
template <class Row>
Shared<Row> RowReached(const List<Shared<Row>>& table, int32_t Row::*threshold, int32_t value) {
  const auto above = std::ranges::find_if(table, [&](const Shared<Row>& row) { return *row.*threshold > value; });
  return table[std::max<int64_t>(above - table.begin() - 1, 0)];
}

}  // namespace models
