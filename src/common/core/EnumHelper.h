#pragma once

#include <algorithm>
#include <vector>

#include "common/core/Enum.h"

// The members of an enumeration that has `ENUM_NAMES`, in ascending order of value.
namespace common::EnumHelper {

std::vector<int32_t> Values(const std::type_info& type);

// Stops when the callback returns false. Returns whether all were visited.
template <class Enum, class Callback>
bool Foreach(Callback callback) {
  return std::ranges::all_of(Values(typeid(Enum)), [&](int32_t value) { return callback(static_cast<Enum>(value)); });
}

}  // namespace common::EnumHelper
