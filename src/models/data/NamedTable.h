#pragma once

#include "common/config/ConfigManager.h"

namespace models {

// Reads a table of rows by name, and gives each row its key as its `Name`.
template <class Row>
OrderedMap<std::string, Shared<Row>> LoadNamedTable(const std::string& file) {
  auto table = std::move(*ConfigManager::Instance().Create<OrderedMap<std::string, Shared<Row>>>(file));
  for (const auto& [name, row] : table) row->Name = name;
  return table;
}

}  // namespace models
