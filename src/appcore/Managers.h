#pragma once

#include <span>

#include "common/core/Singleton.h"

namespace appcore {

// The managers that `App` starts after the tables (models/Tables.h), in their order.
std::span<const ManagerEntry> Managers();

}  // namespace appcore
