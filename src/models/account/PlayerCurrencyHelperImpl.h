#pragma once

#include "models/general/CurrencyType.h"

namespace models {
class PlayerStanding;
}

namespace models::PlayerCurrencyHelperImpl {

// 0 for money and candy, which are not held.
int32_t GetCurrency(const PlayerStanding& player, CurrencyType type);
// `EC::Success`, the currency's own "not enough", or `EC::Undefined` for a negative price or a currency that is not
// held.
int32_t CheckCurrencyEnough(const PlayerStanding& player, CurrencyType type, int32_t value);

}  // namespace models::PlayerCurrencyHelperImpl
