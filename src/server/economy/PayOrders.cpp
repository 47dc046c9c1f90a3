#include <map>

#include "common/bytes/TextCodes.h"
#include "common/crypto/SecureRandom.h"
#include "models/economy/Goods.h"
#include "models/player/Player.h"
#include "serialisation/economy/ShopMessages.h"
#include "server/core/Feature.h"
#include "server/economy/LuckyBag.h"

namespace server {
namespace {

// Sells goods for money. An order is opened for the player, who pays it at the platform and brings back its number as
// the proof; that delivers the goods once, counts the price (in hundredths) into the month's charge and tells that
// they arrived. Open orders live in memory: one not paid before a restart is refused.
class PayOrders : public Feature<PayOrders> {
 public:
  void Start() {
    Handle(&PayOrders::AddPayOrder);
    Handle(&PayOrders::ConfirmPayOrder);
    Sessions::Instance().OnEntered.Add(this, &PayOrders::RenewMonth);
  }

  // The open orders that one player may hold; a further one drops the oldest.
  static constexpr size_t MaxOpenOrders = 8;

 private:
  struct Order {
    std::string Number;
    std::string GoodsName;
  };

  AddPayOrderRspMsg AddPayOrder(Player& player, const AddPayOrderReqMsg& request) {
    const auto goods = RequestedDefine<GoodsDefine>(request.DefineName);
    Require(goods && goods->CurrencyType == CurrencyType::Money &&
                (goods->EntityType == "DiamondGoods" || LuckyBag::Sells(player, *goods)) && goods->Amount > 0 &&
                !goods->IsSubscription,
            EC::InvalidArg);
    RenewMonth(player);
    auto& orders = m_open[player.UserId()];
    if (orders.size() >= MaxOpenOrders) orders.erase(orders.begin());
    orders.push_back({HexConvert::ToString(SecureRandomBytes(16)), goods->Name});
    return {.DefineName = goods->Name, .RawResult = orders.back().Number, .PayChannel = request.PayChannel};
  }

  ConfirmPayOrderRspMsg ConfirmPayOrder(Player& player, const ConfirmPayOrderReqMsg& request) {
    auto& orders = m_open[player.UserId()];
    const auto order = std::ranges::find(orders, request.RawRequest, &Order::Number);
    Require(order != orders.end(), EC::InvalidArg);
    const auto goods = RequestedDefine<GoodsDefine>(order->GoodsName);
    orders.erase(order);
    Require(static_cast<bool>(goods), EC::InvalidArg);
    AfterAnswer([&player, goods] {
      RenewMonth(player);
      if (goods->EntityType == LuckyBag::GoodsType)
        LuckyBag::Deliver(player);
      else
        player.Diamond.Add(goods->Amount);
      player.MonthlyAccCharge.Add(goods->Price);
      Send(player.UserId(), NotifyBuyMoneyGoodsMsg{.DefineName = goods->Name});
    });
    return {.PayChannel = request.PayChannel};
  }

  // The month's charge starts again from nothing in each calendar month of the server's clock.
  static void RenewMonth(Player& player) {
    const DateTime now = DateTime::Now();
    const int32_t month = now.Year() * 12 + now.Month();
    if (player.MonthlyAccChargeResetCount() == month) return;
    player.MonthlyAccChargeResetCount.Set(month);
    player.MonthlyAccCharge.Set(0);
  }

  std::map<int32_t, std::vector<Order>> m_open;
};

FEATURE(PayOrders);

}  // namespace
}  // namespace server
