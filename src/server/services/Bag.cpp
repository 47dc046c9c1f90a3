/*
 * Gives players currency, props, cards and cosmetics, and takes payment from them. GiveAward and
 * GiveDrop turn configured rewards into calls on the narrower methods, which shops and other
 * callers can also use directly. Coins and diamonds are balances on the player, whereas pass coins
 * and contest coins are stacks of props, so Charge and Refund send those two through TakeProps and
 * GiveProps. Changes are made on the player object itself, with refusals raised as exceptions.
 */
#include "server/services/Bag.h"

#include <algorithm>

#include "common/config/DefineManager.h"
#include "common/timers/ServerTimestamp.h"
#include "models/account/PlayerCurrencyHelper.h"
#include "models/cosmetics/Disguise.h"
#include "models/cosmetics/HeadDecoration.h"
#include "models/data/pve/ChapterElement.h"
#include "models/economy/AwardDefine.h"
#include "models/economy/props/Props.h"
#include "models/economy/props/PropsCard.h"
#include "models/fight/props/Buff.h"
#include "models/player/Player.h"
#include "server/core/Requests.h"
#include "server/services/FindOrAdd.h"

namespace server {
namespace {

template <class TDefine>
Shared<TDefine> DefineOf(const std::string& name) {
  return DefineManager::Instance().GetDefine<TDefine>(name);
}

// Up to the most that a balance holds, rather than round past it; never below nothing for an amount taken.
int32_t Raised(int32_t held, int64_t amount) {
  // The sum is made in 64 bits and then clamped. Holding 2,147,483,000 and gaining 1,000 stops at
  // 2,147,483,647; holding 50 and losing 80 stops at 0. A balance already at -20 stays there when
  // 5 more are taken, rather than being lifted to 0.
  return static_cast<int32_t>(std::clamp<int64_t>(held + amount, std::min<int64_t>(held, 0), INT32_MAX));
}

// Time is added to what remains, or to the present if it has run out: with now at 400, adding 60
// to an expiry of 1,000 gives 1,060, and to one of 100 gives 460.
int64_t Extended(int64_t expiry, int64_t seconds) {
  return std::max(expiry, ServerTimestamp::Instance().Now()) + seconds;
}

template <class Cosmetic>
Cosmetic& GiveCosmetic(StrKeySyncDictionary<Cosmetic>& owned, const std::string& name, int32_t seconds) {
  // This must be read before FindOrAdd, which would put an entry there for an item not yet owned.
  const bool ownedForGood = owned.ContainsKey(name) && !owned.Find(name)->IsTimeliness();
  Cosmetic& cosmetic = FindOrAdd(owned, name);
  // A lasting item is never turned into a timed one. Zero seconds write an expiry of 0, which
  // makes a timed item lasting.
  if (!ownedForGood) cosmetic.ExpiredTimestamp.Set(seconds > 0 ? Extended(cosmetic.ExpiredTimestamp(), seconds) : 0);
  return cosmetic;
}

void GiveCard(Player& player, const std::string& name) {
  PropsCard& card = FindOrAdd(player.PropsCards, name);
  // Having a record does not mean owning the card, since GiveFragments adds one just to hold
  // fragments. A card already owned becomes one fragment, and a new one starts a level above the
  // minimum.
  card.IsOwned() ? card.FragmentCount.Add(1) : card.Level.Set(PropsCardLevelManager::MinLevel + 1);
}

void GiveFragments(Player& player, const std::string& name, int32_t count) {
  // Fragments are counted on the card they compose, not as a stack in the bag.
  FindOrAdd(player.PropsCards, DefineOf<PropsCardFragmentDefine>(name)->ComposedCard).FragmentCount.Add(count);
}

}  // namespace

void Bag::Charge(Player& player, CurrencyType currency, int32_t price) {
  if (price == 0) return;
  // The balance is checked before anything is taken, so a refusal leaves the player unchanged.
  RequireSuccess(PlayerCurrencyHelper::CheckCurrencyEnough(player, currency, price));
  switch (currency) {
    case CurrencyType::Coin:
      return player.Coin.Add(-price);
    case CurrencyType::Diamond:
      return player.Diamond.Add(-price);
    case CurrencyType::PassCoin:
      return TakeProps(player, "PassCoinProps", price);
    case CurrencyType::ContestCoin:
      return TakeProps(player, "ContestCoinProps", price);
    default:
      throw Refusal{EC::InvalidArg};
  }
}

// Currencies other than these two are ignored here, which Refund relies on when it calls this for
// them all.
void Bag::Give(Player& player, CurrencyType currency, int32_t amount) {
  if (currency == CurrencyType::Coin) player.Coin.Set(Raised(player.Coin(), amount));
  if (currency == CurrencyType::Diamond) player.Diamond.Set(Raised(player.Diamond(), amount));
}

void Bag::Refund(Player& player, CurrencyType currency, int32_t price) {
  // Without this return, a zero refund of pass coins could create a stack with a count of 0.
  if (price == 0) return;
  Give(player, currency, price);
  if (currency == CurrencyType::PassCoin) GiveProps(player, "PassCoinProps", price);
  if (currency == CurrencyType::ContestCoin) GiveProps(player, "ContestCoinProps", price);
}

void Bag::TakeProps(Player& player, const std::string& propsName, int32_t count) {
  const Shared<PropsRecord> stack = player.GetPropsRecord(propsName);
  // A negative count would otherwise pass the next check and add to the stack.
  Require(count > 0, EC::InvalidArg);
  Require(stack && stack->Count() >= count, EC::PropsNotEnough);
  stack->Count.Add(-count);
  // Empty stacks are removed, so the next gift of these props starts a new record under a new
  // lookup.
  if (stack->Count() == 0) player.PropsRecords.Remove(stack->Id());
}

void Bag::GiveProps(Player& player, const std::string& propsName, int32_t count) {
  const auto define = DefineOf<PropsDefine>(propsName);
  // Props that use themselves never enter the bag if they have buffs; without buffs they are
  // stacked like others.
  if (define->AutoUse && !define->Buffs.empty()) {
    GiveBuffs(player, *define, count);
  } else if (const Shared<PropsRecord> held = player.GetPropsRecord(propsName)) {
    // A MaxCount of 0 means no limit beyond the integer's own. With a limit of 99, holding 95 and
    // gaining 10 leaves 99.
    held->Count.Set(std::min(Raised(held->Count(), count), define->MaxCount > 0 ? define->MaxCount : INT32_MAX));
  } else {
    const auto stack = New<PropsRecord>();
    // One past the last key, so keys 1, 2 and 5 give 6. This is unique because the dictionary is
    // walked in order of key.
    stack->Id.Set(player.PropsRecords.empty() ? 1 : std::prev(player.PropsRecords.end())->first + 1);
    stack->DefineName.Set(propsName);
    stack->Count.Set(count);
    player.PropsRecords.Add(stack->Id(), stack);
  }
}

void Bag::GiveCardFragments(Player& player, const std::string& fragmentName, int32_t count) {
  GiveFragments(player, fragmentName, count);
}

void Bag::GiveBuffs(Player& player, const PropsDefine& props, int32_t count) {
  for (const std::string& name : props.Buffs) {
    Buff& buff = FindOrAdd(player.Buffs, name);
    // Several copies lengthen the buff rather than strengthen it: three of 3,600 seconds add
    // 10,800. The product is taken in 64 bits so that a large count cannot overflow it.
    buff.ExpiredTimestamp.Set(Extended(buff.ExpiredTimestamp(), int64_t{buff.Define()->Duration} * count));
  }
}

void Bag::GiveDisguise(Player& player, const std::string& name, int32_t seconds) {
  GiveCosmetic(player.Disguises, name, seconds).Type.Set(DefineOf<DisguiseDefine>(name)->Type);
}

void Bag::GiveHeadFrame(Player& player, const std::string& name, int32_t seconds) {
  GiveCosmetic(player.HeadFrames, name, seconds);
}

void Bag::GiveHeadDisguise(Player& player, const std::string& name, int32_t seconds) {
  GiveCosmetic(player.HeadDisguises, name, seconds);
}

void Bag::GiveAward(Player& player, const std::string& awardName) {
  const auto award = DefineOf<AwardDefine>(awardName);
  // An award without a time limit passes 0 seconds, which GiveCosmetic takes as lasting.
  const int32_t amount = award->Amount, seconds = award->IsTimeliness ? award->ValidityTime : 0;
  switch (award->Type) {
    case AwardType::Coin:
      return Give(player, CurrencyType::Coin, amount);
    case AwardType::Diamond:
      return Give(player, CurrencyType::Diamond, amount);
    case AwardType::Power:
      return player.Power.Add(amount);
    case AwardType::DailyMissionPoint:
      return player.DailyMissionPoint.Add(amount);
    case AwardType::WeeklyMissionPoint:
      return player.WeeklyMissionPoint.Add(amount);
    case AwardType::DivisionSeasonPoint:
      return player.DivisionSeasonPoint.Add(amount);
    case AwardType::Props:
      return GiveProps(player, award->ItemName, amount);
    case AwardType::HeadFrame:
      return GiveHeadFrame(player, award->ItemName, seconds);
    case AwardType::Disguise:
      return GiveDisguise(player, award->ItemName, seconds);
    case AwardType::PropsCard:
      // The amount is not used: a card award gives one card, or one fragment to a player who owns
      // it.
      return GiveCard(player, award->ItemName);
    case AwardType::PropsCardFragment:
      return GiveFragments(player, award->ItemName, amount);
    case AwardType::HeadDisguise:
      return GiveHeadDisguise(player, award->ItemName, seconds);
    case AwardType::ChapterElement:
      // Having the entry is the whole award, so a repeated one changes nothing.
      FindOrAdd(player.ChapterElements, award->ItemName);
      return;
    case AwardType::Undefined:
      return;
  }
}

// Checks ahead of time the definitions that giving would read from, since GiveAward uses them
// without a null test. Types that need no further definition pass once the award itself is found.
bool Bag::CanGiveAward(const std::string& awardName) {
  const auto award = DefineOf<AwardDefine>(awardName);
  if (!award) return false;
  switch (award->Type) {
    case AwardType::Props: {
      const auto props = DefineOf<PropsDefine>(award->ItemName);
      if (!props) return false;
      // Props that use themselves give their buffs, whose durations they read.
      return !props->AutoUse || std::ranges::all_of(props->Buffs, [](const std::string& buff) {
        return static_cast<bool>(DefineOf<BuffDefine>(buff));
      });
    }
    case AwardType::Disguise:
      return static_cast<bool>(DefineOf<DisguiseDefine>(award->ItemName));
    case AwardType::PropsCardFragment:
      return static_cast<bool>(DefineOf<PropsCardFragmentDefine>(award->ItemName));
    default:
      return true;
  }
}

// Coins and diamonds take their amount from IntValue, while props and fragments take it from
// StrValueCount.
void Bag::GiveDrop(Player& player, const DropResult& drop) {
  switch (drop.Type) {
    case DropType::Coin:
      return Give(player, CurrencyType::Coin, drop.IntValue);
    case DropType::Diamond:
      return Give(player, CurrencyType::Diamond, drop.IntValue);
    case DropType::Props:
      return GiveProps(player, drop.StrValue, drop.StrValueCount);
    case DropType::PropsCard:
      return GiveCard(player, drop.StrValue);
    case DropType::PropsCardFragment:
      return GiveFragments(player, drop.StrValue, drop.StrValueCount);
    case DropType::ChapterElement:
      FindOrAdd(player.ChapterElements, drop.StrValue);
      return;
  }
}

}  // namespace server
