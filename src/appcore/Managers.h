#pragma once

#include <span>

namespace appcore {

struct ManagerEntry {
  void (*Start)();
  void (*Stop)();
};

// The managers that `App` starts after the tables (models/Tables.h), in their order.
std::span<const ManagerEntry> Managers();

}  // namespace appcore
