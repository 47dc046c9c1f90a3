/*
 * Lists the currency names in the order of the header's values.
 */
#include "models/general/CurrencyType.h"

namespace models {

ENUM_NAMES(CurrencyType, Undefined, Coin, Diamond, PassCoin, Money, ContestCoin, Candy);

}  // namespace models
