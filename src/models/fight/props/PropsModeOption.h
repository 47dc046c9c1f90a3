#pragma once

#include "common/core/Enum.h"

namespace models {

// Asks for a map with props, for one without, or for either.
enum class PropsModeOption : int32_t { Have, NotHave, Rand };

}  // namespace models
