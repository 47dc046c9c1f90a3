#include <map>

#include "common/bytes/TextCodes.h"
#include "common/config/ConfigManager.h"
#include "common/crypto/SecureRandom.h"
#include "common/records/Describe.h"
#include "common/records/Json.h"
#include "models/account/AgeHelper.h"
#include "models/account/ClientConfig.h"
#include "models/economy/Goods.h"
#include "models/player/Player.h"
#include "network/web/server/WebServer.h"
#include "serialisation/economy/ShopMessages.h"
#include "server/account/AccountStore.h"
#include "server/core/Feature.h"
#include "server/economy/LuckyBag.h"
#include "server/economy/VipSales.h"
#include "server/services/Bag.h"
#include "server/services/ChannelStandIns.h"
#include "server/web/WebServices.h"

namespace server {
namespace {

// What a channel's stand-in posts when an order has been paid at the channel (`ChannelStandIn`).
struct PaymentNotice {
  int32_t PlatformId{};
  std::string Order;
  std::string Sign;
};
JSON_RECORD(PaymentNotice, PlatformId, Order, Sign);

struct NoticeAnswer {
  int32_t ErrorCode{};
};
JSON_RECORD(NoticeAnswer, ErrorCode);

// Sells goods for money. An order is opened for the player, who pays it at the platform and brings back its number as
// the proof; that delivers the goods once, counts the price (in hundredths) into the month's charge and tells that
// they arrived. Open orders live in memory: one not paid before a restart is refused.
//
// On a platform whose channel has a stand-in, the order data is the channel's, and only the channel's signature pays:
// a signed receipt that the client brings, or the channel's own notice over HTTPS.
class PayOrders : public Feature<PayOrders> {
 public:
  void Start() {
    Handle(&PayOrders::AddPayOrder);
    Handle(&PayOrders::ConfirmPayOrder);
    Sessions::Instance().OnEntered.Add(this, &PayOrders::RenewMonth);
    WebServer::Instance().RegisterHttpHandler(
        PaymentNoticePath, [this](HttpContext& context) { TakePaymentNotice(context); }, LargestNotice);
  }

  static constexpr std::string_view PaymentNoticePath = "/channel/paid";
  // A notice names an order and bears its signature, a few hundred bytes.
  static constexpr size_t LargestNotice = 16 << 10;

  // The open orders that one player may hold; a further one drops the oldest.
  static constexpr size_t MaxOpenOrders = 8;

 private:
  struct Order {
    std::string Number;
    std::string GoodsName;
    int32_t PlatformId{};  // of the build that ordered it
  };

  // The rules for minors, while the client configuration's `EnabledAntiAddiction` is on, as the client applies them
  // before it orders: an account under 18, or without a real name, pays nothing under 8, and no more than its limits
  // from 8 to 15 and at 16 and 17. A price and the month's charge are in hundredths.
  static void RequireMinorMayPay(Player& player, const GoodsDefine& goods) {
    if (!ConfigManager::Instance().Get<ClientConfig>("Server/ClientConfig.json")->EnabledAntiAddiction) return;
    const Ref<Session> session = Sessions::Instance().Find(player.UserId());
    const int32_t age = session ? AccountAge(*session) : 0;
    if (AgeHelper::IsAdult(age)) return;
    Require(age >= AgeHelper::YoungestPayingAge, EC::InvalidOperation);
    const AgeHelper::MinorsLimits limits = AgeHelper::MinorsPaymentLimits(age);
    RenewMonth(player);
    Require(goods.Price <= int64_t{limits.Single} * 100 &&
                int64_t{player.MonthlyAccCharge()} + goods.Price <= int64_t{limits.Monthly} * 100,
            EC::InvalidOperation);
  }

  static int32_t PlatformOf(const Player& player) {
    const Ref<Session> session = Sessions::Instance().Find(player.UserId());
    return session ? session->PlatformId : 0;
  }

  AddPayOrderRspMsg AddPayOrder(Player& player, const AddPayOrderReqMsg& request) {
    const auto goods = RequestedDefine<GoodsDefine>(request.DefineName);
    Require(goods && goods->CurrencyType == CurrencyType::Money && !goods->IsSubscription, EC::InvalidArg);
    if (VipSales::IsMembership(*goods))
      VipSales::CheckMembership(player, *goods);
    else
      Require((goods->EntityType == "DiamondGoods" || LuckyBag::Sells(player, *goods)) && goods->Amount > 0,
              EC::InvalidArg);
    RequireMinorMayPay(player, *goods);
    RenewMonth(player);
    auto& orders = m_open[player.UserId()];
    if (orders.size() >= MaxOpenOrders) orders.erase(orders.begin());
    const int32_t platform = PlatformOf(player);
    orders.push_back({HexConvert::ToString(SecureRandomBytes(16)), goods->Name, platform});
    const ChannelStandIn* channel = ChannelStandIn::For(platform);
    const std::string& number = orders.back().Number;
    return {.DefineName = goods->Name,
            .RawResult = channel ? channel->OrderData(platform, request.PayChannel, number, goods->Price) : number,
            .PayChannel = request.PayChannel};
  }

  ConfirmPayOrderRspMsg ConfirmPayOrder(Player& player, const ConfirmPayOrderReqMsg& request) {
    const int32_t platform = PlatformOf(player);
    const ChannelStandIn* channel = ChannelStandIn::For(platform);
    const auto number =
        channel ? channel->PaidOrder(platform, request.RawRequest) : std::optional<std::string>(request.RawRequest);
    Require(number.has_value(), EC::InvalidArg);
    auto& orders = m_open[player.UserId()];
    const auto order = std::ranges::find(orders, *number, &Order::Number);
    Require(order != orders.end() && order->PlatformId == platform, EC::InvalidArg);
    // A membership that may no longer be bought, or a payment beyond a minor's limits, keeps its order open.
    if (const auto goods = RequestedDefine<GoodsDefine>(order->GoodsName)) {
      if (VipSales::IsMembership(*goods)) VipSales::CheckMembership(player, *goods);
      RequireMinorMayPay(player, *goods);
    }
    const Shared<GoodsDefine> goods = Take(orders, order);
    Require(static_cast<bool>(goods), EC::InvalidArg);
    AfterAnswer([&player, goods] { Deliver(player, *goods); });
    return {.PayChannel = request.PayChannel};
  }

  // The channel tells of a payment, whether or not the client ever does. The player must be in the game, or the
  // channel is told to try again later.
  void TakePaymentNotice(HttpContext& context) {
    const auto answer = [&context](int32_t errorCode) {
      WebServices::Respond(context, "application/json", ToJsonText(NoticeAnswer{errorCode}));
    };
    std::optional<PaymentNotice> notice;
    try {
      notice = ParseJson<PaymentNotice>(context.RequestData());
    } catch (const std::exception&) {
      return answer(EC::InvalidArg);
    }
    const ChannelStandIn* channel = ChannelStandIn::For(notice->PlatformId);
    if (!channel || !channel->Proves(notice->PlatformId, notice->Order, notice->Sign)) return answer(EC::InvalidArg);
    for (auto& [userId, orders] : m_open) {
      const auto order = std::ranges::find(orders, notice->Order, &Order::Number);
      if (order == orders.end() || order->PlatformId != notice->PlatformId) continue;
      const Ref<Session> session = Sessions::Instance().Find(userId);
      if (!session || !session->Player) return answer(EC::SystemBusy);
      const Shared<Player> player = session->Player;
      if (const auto goods = RequestedDefine<GoodsDefine>(order->GoodsName)) {
        try {
          if (VipSales::IsMembership(*goods)) VipSales::CheckMembership(*player, *goods);
          RequireMinorMayPay(*player, *goods);
        } catch (const Refusal& refusal) {
          return answer(refusal.ErrorCode);  // the order stays open, for the channel to tell again
        }
      }
      if (const auto goods = Take(orders, order)) Deliver(*player, *goods);
      return answer(EC::Success);
    }
    answer(EC::InvalidArg);
  }

  // Closes the order, which is paid once.
  static Shared<GoodsDefine> Take(std::vector<Order>& orders, std::vector<Order>::iterator order) {
    auto goods = RequestedDefine<GoodsDefine>(order->GoodsName);
    orders.erase(order);
    return goods;
  }

  static void Deliver(Player& player, const GoodsDefine& goods) {
    RenewMonth(player);
    if (VipSales::IsMembership(goods))
      VipSales::DeliverMembership(player, goods);
    else if (goods.EntityType == LuckyBag::GoodsType)
      LuckyBag::Deliver(player);
    else
      Bag::Give(player, CurrencyType::Diamond, goods.Amount);
    player.MonthlyAccCharge.Add(goods.Price);
    Send(player.UserId(), NotifyBuyMoneyGoodsMsg{.DefineName = goods.Name});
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
