#include "common/random/ProbabilitySelector.h"
#include "common/timers/ServerTimestamp.h"
#include "models/economy/props/PropsCard.h"
#include "models/general/Misc.h"
#include "models/player/BoxHelper.h"
#include "models/player/Player.h"
#include "serialisation/economy/BoxMessages.h"
#include "server/core/Feature.h"
#include "server/services/Bag.h"
#include "server/services/FindOrAdd.h"

namespace server {
namespace {

// The box that a request names; its state is read first, which turns a box whose countdown has ended Unlocked, and
// the player is told of that before the answer.
Box& HeldBox(Player& player, int64_t boxId) {
  const auto box = player.Boxes.Find(boxId);
  Require(box && box->Define(), EC::InvalidArg);
  box->State();
  return *box;
}

// A box's award, by the weights of those the player may still receive.
Shared<BoxAwardDefine> DrawAward(const Player& player, const BoxDefine& define) {
  ProbabilitySelector<Shared<BoxAwardDefine>> selector;
  for (const std::string& name : define.Awards) {
    const auto award = DefineManager::Instance().GetDefine<BoxAwardDefine>(name);
    if (!award) continue;
    const auto received = player.BoxAwardLimits.Find(name);
    if (!received || received->Count() < award->MaxCount) selector.Add(award, award->Probability);
  }
  return selector.Select();
}

void CountAward(Player& player, const std::string& name) { FindOrAdd(player.BoxAwardLimits, name).Count.Add(1); }

// Gives the award, and returns the fragments that it gave.
List<String> GiveAward(Player& player, const BoxAwardDefine& award) {
  List<String> fragments;
  switch (award.Type) {
    case BoxAwardType::Coin:
      Bag::Give(player, CurrencyType::Coin, award.Amount);
      break;
    case BoxAwardType::Props:
      Bag::GiveProps(player, award.ItemName, award.Amount);
      break;
    case BoxAwardType::Fragment: {
      ProbabilitySelector<Shared<PropsCardFragmentDefine>> kinds;
      for (const auto& kind : DefineManager::Instance().GetDefines<PropsCardFragmentDefine>())
        if (kind->Type == award.FragmentType) kinds.Add(kind, 1);
      if (const auto kind = kinds.Select()) {
        Bag::GiveCardFragments(player, kind->Name, award.Amount);
        for (int32_t given = 0; given < award.Amount; ++given) fragments.push_back(kind->Name);  // one a fragment
      }
      break;
    }
    case BoxAwardType::HeadFrame:
      Bag::GiveHeadFrame(player, award.ItemName);
      break;
    case BoxAwardType::HeadDisguise:
      Bag::GiveHeadDisguise(player, award.ItemName);
      break;
    case BoxAwardType::Disguise:
      Bag::GiveDisguise(player, award.ItemName);
      break;
    case BoxAwardType::Undefined:
      break;
  }
  return fragments;
}

// Timed boxes from fights: one counts down at a time; any may be opened at once for a price, or by watching videos
// while it counts down, and a locked one thrown away.
class Boxes : public Feature<Boxes> {
 public:
  void Start() {
    Handle(&Boxes::Unlock);
    Handle(&Boxes::Open);
    Handle(&Boxes::Remove);
    Handle(&Boxes::HalfByAd);
  }

 private:
  void Unlock(Player& player, const UnlockBoxReqMsg& request) {
    Box& box = HeldBox(player, request.BoxId);
    Require(box.State() == BoxState::Locked && !player.GetBoxByState(BoxState::Unlocking), EC::InvalidOperation);
    box.Unlock();
  }

  OpenBoxRspMsg Open(Player& player, const OpenBoxReqMsg& request) {
    Box& box = HeldBox(player, request.BoxId);
    const BoxState state = box.State();
    if (request.ByAd) {
      Require(state == BoxState::Unlocking && box.RemainingUnlockTime() <= Misc::Get()->OpenBoxByAdTime,
              EC::InvalidOperation);
    } else if (state != BoxState::Unlocked) {
      const BoxHelper::OpenNowQuote quote = BoxHelper::QuoteOpenNow(player, box);
      if (quote.IsFree) {
        player.VipFreeOpenBoxTimes.Add(-1);
      } else {
        Bag::Charge(player, box.Define()->UnlockedOpenCurrencyType, quote.Price);
      }
    }

    const auto award = DrawAward(player, *box.Define());
    player.Boxes.Remove(box.Id());
    OpenBoxRspMsg answer{.BoxId = request.BoxId};
    if (!award) return answer;
    CountAward(player, award->Name);
    answer.BoxAwardDefineName = award->Name;
    answer.FragmentDefineNames = GiveAward(player, *award);
    return answer;
  }

  void Remove(Player& player, const RemoveBoxReqMsg& request) {
    const Box& box = HeldBox(player, request.BoxId);
    Require(box.State() == BoxState::Locked, EC::InvalidOperation);
    Bag::Charge(player, Misc::Get()->RemoveBoxCurrencyType, Misc::Get()->RemoveBoxCost);
    player.Boxes.Remove(request.BoxId);
  }

  void HalfByAd(Player& player, const HalfBoxByAdReqMsg& request) {
    Box& box = HeldBox(player, request.BoxId);
    const int64_t remaining = box.RemainingUnlockTime();
    Require(box.State() == BoxState::Unlocking && remaining > Misc::Get()->OpenBoxByAdTime, EC::InvalidOperation);
    box.UnlockTimestamp.Set(box.UnlockTimestamp() - remaining / 2);
  }
};

FEATURE(Boxes);

}  // namespace
}  // namespace server
