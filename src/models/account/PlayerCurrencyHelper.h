#pragma once

#include "models/account/PlayerCurrencyHelperImpl.h"

namespace models {

// What a player has of a currency, and whether that pays a price.
namespace PlayerCurrencyHelper = PlayerCurrencyHelperImpl;

}  // namespace models
