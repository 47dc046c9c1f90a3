/*
 * Declares the currencies; Undefined is 0, so a zero-initialised field names none.
 */
#pragma once

#include "common/core/Enum.h"

namespace models {

enum class CurrencyType : int32_t { Undefined, Coin, Diamond, PassCoin, Money, ContestCoin, Candy };

}  // namespace models
