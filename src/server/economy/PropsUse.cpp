#include "common/util/UnixTimestamp.h"
#include "models/economy/props/Props.h"
#include "models/player/Player.h"
#include "serialisation/economy/PropsMessages.h"
#include "server/core/Feature.h"
#include "server/economy/VipSales.h"
#include "server/services/Bag.h"

namespace server {
namespace {

// Using items from the bag, a stack and a count at a time. Only what the bag offers for use is used: props that lead to
// another screen are no use here.
class PropsUse : public Feature<PropsUse> {
 public:
  void Start() { Handle(&PropsUse::Use); }

 private:
  UsePropsRspMsg Use(Player& player, const UsePropsReqMsg& request) {
    const auto stack = player.PropsRecords.Find(request.Id);
    Require(static_cast<bool>(stack), EC::PropsNotExists);
    const auto props = stack->Define();
    Require(static_cast<bool>(props), EC::PropsNotExists);
    Require(!stack->IsTimeliness() || !stack->IsExpired(), EC::PropsIsExpired);
    Require(props->CanUse && props->JumpView.empty());
    Require(request.Count >= 1, EC::InvalidArg);
    Require(request.Count <= stack->Count(), EC::PropsNotEnough);
    const bool isVipCard = props->EntityType == "PlayerVipProps";
    Require(isVipCard || !props->Buffs.empty());

    const std::string name = stack->DefineName();
    stack->Count.Add(-request.Count);
    if (stack->Count() == 0) player.PropsRecords.Remove(request.Id);
    if (isVipCard) {
      VipSales::AddMembership(player, int64_t{props->Amount} * request.Count * UnixTimestamp::SecondsPerDay,
                              props->VipDailyUpGrowth);
    } else {
      Bag::GiveBuffs(player, *props, request.Count);
    }
    return {.DefineName = name};
  }
};

FEATURE(PropsUse);

}  // namespace
}  // namespace server
