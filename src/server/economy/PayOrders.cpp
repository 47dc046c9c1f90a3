#include <set>

#include "common/bytes/TextCodes.h"
#include "common/config/ConfigManager.h"
#include "common/core/log/Logger.h"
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
#include "server/core/Store.h"
#include "server/economy/LuckyBag.h"
#include "server/economy/VipSales.h"
#include "server/services/Bag.h"
#include "server/services/ChannelStandIns.h"
#include "server/web/WebServices.h"

namespace server {
namespace {

// An order that is open: its number, the goods and the platform of the build that ordered it.
struct OpenOrder {
  std::string Number;
  std::string GoodsName;
  int32_t PlatformId{};
};
// A player's open orders, the oldest first.
struct OpenOrders {
  List<Shared<OpenOrder>> Orders;
};
// Whose order a number is, for the channel's notice, which names the order alone.
struct OrderOwner {
  int32_t UserId{};
};
RECORD(OpenOrder, Number, GoodsName, PlatformId);
RECORD(OpenOrders, Orders);
RECORD(OrderOwner, UserId);

constexpr std::string_view OrdersKind = "PayOrders";       // by user id
constexpr std::string_view OwnersKind = "PayOrderOwners";  // by order number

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
// they arrived. Open orders are stored as they are opened, before their number is told, so that a payment that the
// channel proves after a restart, even one that killed the server, still delivers.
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
    OpenOrders orders = OrdersOf(player.UserId());
    while (orders.Orders.size() >= MaxOpenOrders) Close(orders, orders.Orders.begin());
    const int32_t platform = PlatformOf(player);
    const std::string number = HexConvert::ToString(SecureRandomBytes(16));
    orders.Orders.push_back(New<OpenOrder>(OpenOrder{number, goods->Name, platform}));
    Store::Instance().Save(OrdersKind, ToText(player.UserId()), orders);
    Store::Instance().Save(OwnersKind, number, OrderOwner{player.UserId()});
    const ChannelStandIn* channel = ChannelStandIn::For(platform);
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
    OpenOrders orders = OrdersOf(player.UserId());
    const auto order = Find(orders, *number);
    Require(order != orders.Orders.end() && (*order)->PlatformId == platform, EC::InvalidArg);
    // A membership that may no longer be bought, or a payment beyond a minor's limits, keeps its order open.
    if (const auto goods = RequestedDefine<GoodsDefine>((*order)->GoodsName)) {
      if (VipSales::IsMembership(*goods)) VipSales::CheckMembership(player, *goods);
      RequireMinorMayPay(player, *goods);
    }
    const Shared<GoodsDefine> goods = Take(player.UserId(), orders, order);
    Require(static_cast<bool>(goods), EC::InvalidArg);
    AfterAnswer([&player, goods] { Deliver(player, *goods); });
    return {.PayChannel = request.PayChannel};
  }

  // The channel tells of a payment, whether or not the client ever does. The player must be in the game, or the
  // channel is told to try again later, which the log says once for each order.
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
    const auto owner = Store::Instance().Load<OrderOwner>(OwnersKind, notice->Order);
    OpenOrders orders = owner ? OrdersOf(owner->UserId) : OpenOrders{};
    const auto order = Find(orders, notice->Order);
    if (order == orders.Orders.end() || (*order)->PlatformId != notice->PlatformId) {
      Logger::LogInfo("The channel tells of a payment of order {0}, which is not open: paid already, or given way",
                      notice->Order);
      return answer(EC::InvalidArg);
    }
    const auto wait = [&](int32_t errorCode, std::string_view why) {
      if (m_toldWaiting.insert(notice->Order).second)
        Logger::LogInfo("The channel's notice of order {0} of player {1} waits to be told again: {2}", notice->Order,
                        owner->UserId, why);
      answer(errorCode);
    };
    const Ref<Session> session = Sessions::Instance().Find(owner->UserId);
    if (!session || !session->Player) return wait(EC::SystemBusy, "the player is not in the game");
    const Shared<Player> player = session->Player;
    if (const auto goods = RequestedDefine<GoodsDefine>((*order)->GoodsName)) {
      try {
        if (VipSales::IsMembership(*goods)) VipSales::CheckMembership(*player, *goods);
        RequireMinorMayPay(*player, *goods);
      } catch (const Refusal& refusal) {
        return wait(refusal.ErrorCode, "the player may not be given it now");  // the order stays open
      }
    }
    if (const auto goods = Take(owner->UserId, orders, order)) Deliver(*player, *goods);
    answer(EC::Success);
  }

  static OpenOrders OrdersOf(int32_t userId) {
    return Store::Instance().Load<OpenOrders>(OrdersKind, ToText(userId)).value_or(OpenOrders{});
  }
  static List<Shared<OpenOrder>>::iterator Find(OpenOrders& orders, const std::string& number) {
    return std::ranges::find(orders.Orders, number, [](const auto& order) { return order->Number; });
  }

  // Closes the order, which is paid once.
  Shared<GoodsDefine> Take(int32_t userId, OpenOrders& orders, List<Shared<OpenOrder>>::iterator order) {
    auto goods = RequestedDefine<GoodsDefine>((*order)->GoodsName);
    Close(orders, order);
    Store::Instance().Save(OrdersKind, ToText(userId), orders);
    return goods;
  }
  void Close(OpenOrders& orders, List<Shared<OpenOrder>>::iterator order) {
    Store::Instance().Remove(OwnersKind, (*order)->Number);
    m_toldWaiting.erase((*order)->Number);
    orders.Orders.erase(order);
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

  std::set<std::string> m_toldWaiting;  // orders whose waiting notice the log has told, while they are open
};

FEATURE(PayOrders);

}  // namespace
}  // namespace server
