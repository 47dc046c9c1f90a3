#pragma once

#include <string>

#include "models/economy/props/Props.h"
#include "models/general/CurrencyType.h"
#include "models/general/DropResult.h"

// Giving to a player and taking from them. Whatever takes throws a `Refusal`, and changes nothing, when they lack it.
// A balance or a stack that is given more than it can hold stops at the most that it can hold.
namespace models {
class Player;
}  // namespace models

namespace server::Bag {

void Charge(Player& player, CurrencyType currency, int32_t price);
// Gives back what `Charge` took.
void Refund(Player& player, CurrencyType currency, int32_t price);
// Coins or diamonds.
void Give(Player& player, CurrencyType currency, int32_t amount);
void TakeProps(Player& player, const std::string& propsName, int32_t count);

void GiveAward(Player& player, const std::string& awardName);
// Whether the award is defined, with all that it names, so that giving it changes the player and cannot fail halfway:
// whatever gives several checks each before it gives any.
bool CanGiveAward(const std::string& awardName);
void GiveDrop(Player& player, const DropResult& drop);
// Fragments of the card that the fragment's define composes.
void GiveCardFragments(Player& player, const std::string& fragmentName, int32_t count);
// Props that use themselves give their buffs instead.
void GiveProps(Player& player, const std::string& propsName, int32_t count);
// Lengthens each buff that the props name by its duration, once for each of `count`.
void GiveBuffs(Player& player, const PropsDefine& props, int32_t count);
// These last for good, unless `seconds` is given.
void GiveDisguise(Player& player, const std::string& name, int32_t seconds = 0);
void GiveHeadFrame(Player& player, const std::string& name, int32_t seconds = 0);
void GiveHeadDisguise(Player& player, const std::string& name, int32_t seconds = 0);

}  // namespace server::Bag
