/*
 * Reads a player's balance of a currency and checks it against a price. Both public functions go
 * through `PurseOf`, which pairs the balance with the code for having too little, so a further
 * currency needs just a case there.
 */
#include "models/account/PlayerCurrencyHelperImpl.h"

#include "models/account/PlayerStanding.h"
#include "models/economy/props/Props.h"
#include "models/general/EC.h"

namespace models::PlayerCurrencyHelperImpl {

namespace {

struct Purse {
  std::optional<int32_t> Balance;  // none: too little even for a price of 0
  int32_t NotEnough = EC::Undefined;
};

std::optional<int32_t> CountOf(const Shared<PropsRecord>& record) {
  return record ? std::optional(record->Count()) : std::nullopt;
}

Purse PurseOf(const PlayerStanding& player, CurrencyType type) {
  switch (type) {
    case CurrencyType::Coin:
      return {player.Coin(), EC::CoinNotEnough};
    case CurrencyType::Diamond:
      return {player.Diamond(), EC::DiamondNotEnough};
    case CurrencyType::PassCoin:
      return {CountOf(player.GetPropsRecord("PassCoinProps")), EC::PassCoinNotEnough};
    case CurrencyType::ContestCoin:
      return {CountOf(player.GetPropsRecord("ContestCoinProps")), EC::ContestCoinNotEnough};
    // With no balance and `EC::Undefined`, such a currency reads as 0 but fails even a price of 0.
    default:
      return {};
  }
}

}  // namespace

int32_t GetCurrency(const PlayerStanding& player, CurrencyType type) {
  return PurseOf(player, type).Balance.value_or(0);
}

int32_t CheckCurrencyEnough(const PlayerStanding& player, CurrencyType type, int32_t value) {
  if (value < 0) return EC::Undefined;
  const Purse purse = PurseOf(player, type);
  // An empty optional is less than any number: without a props record a price of 0 fails, while a
  // record with a count of 0 passes it.
  return purse.Balance >= value ? EC::Success : purse.NotEnough;
}

}  // namespace models::PlayerCurrencyHelperImpl
