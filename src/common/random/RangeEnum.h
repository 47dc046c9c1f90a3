#pragma once

#include "common/core/EnumHelper.h"
#include "common/random/Random.h"

namespace common {

// One member of an enumeration that has `ENUM_NAMES`.
template <class Enum>
Enum RangeEnum(Random& random) {
  return static_cast<Enum>(random.Range(EnumHelper::Values(typeid(Enum))));
}

}  // namespace common
