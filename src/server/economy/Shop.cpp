/*
 * Answers two requests: buying goods and redeeming a gift code. A purchase is sorted by its kind,
 * and the special kinds are passed to the service that sells them, while coins, power and plain
 * props are charged and given here. A code is looked up in the configuration and its use is
 * recorded in the store for each player.
 */
#include "common/config/ConfigManager.h"
#include "common/records/Describe.h"
#include "models/economy/Goods.h"
#include "models/player/Player.h"
#include "serialisation/economy/CDkeyMessages.h"
#include "serialisation/economy/ShopMessages.h"
#include "server/account/Looks.h"
#include "server/core/Feature.h"
#include "server/core/Store.h"
#include "server/economy/StockShops.h"
#include "server/economy/VipSales.h"
#include "server/services/Bag.h"

namespace server {
namespace {

struct GiftCode {
  List<std::string> Awards;
};

JSON_RECORD(GiftCode, Awards);

// Sells power, props and coins for the game's own currencies, the pass-coin shop's stock among them, and redeems gift
// codes, each once for a player.
class Shop : public Feature<Shop> {
 public:
  void Start() {
    Handle(&Shop::BuyGoods);
    Handle(&Shop::UseCDkey);
  }

 private:
  void BuyGoods(Player& player, const BuyGoodsReqMsg& request) {
    const auto goods = RequestedDefine<GoodsDefine>(request.DefineName);
    // Membership priced in money does not take this branch. The check comes before the charge, so
    // a refused membership costs nothing.
    if (goods && VipSales::IsMembership(*goods) && goods->CurrencyType != CurrencyType::Money) {
      VipSales::CheckMembership(player, *goods);
      Bag::Charge(player, goods->CurrencyType, goods->Price);
      return VipSales::DeliverMembership(player, *goods);
    }
    if (goods && Wardrobe::Sells(*goods)) return Wardrobe::Sell(player, *goods);
    // Coins are not sold for coins; such goods fall through to the refusal below.
    if (goods && goods->EntityType == "CoinGoods" && goods->CurrencyType != CurrencyType::Coin) {
      Bag::Charge(player, goods->CurrencyType, goods->Price);
      return Bag::Give(player, CurrencyType::Coin, goods->Amount);
    }
    Require(goods && (goods->EntityType == "PowerGoods" || goods->EntityType == "PropsGoods"), EC::InvalidArg);
    if (goods->StockGoodsType == StockGoodsType::Pass) return StockShops::Sell(player, *goods);
    if (VipSales::IsVipShopGoods(*goods)) return VipSales::SellVipShopGoods(player, *goods);
    // Goods that still carry a stock or VIP type here belong to no shop handled above, and are
    // refused before any charge.
    Require(goods->StockGoodsType == StockGoodsType::Undefined && goods->VipGoodsType == VipGoodsType::Undefined,
            EC::GoodsWasSellout);
    Bag::Charge(player, goods->CurrencyType, goods->Price);
    if (goods->EntityType == "PowerGoods")
      player.Power.Add(goods->Amount);
    else
      Bag::GiveProps(player, goods->ItemName, goods->Amount);
  }

  UseCDkeyRspMsg UseCDkey(Player& player, const UseCDkeyReqMsg& request) {
    std::string code = request.Code;
    // Codes match in any case, so the configuration must list them in upper case. The unsigned
    // char matters because toupper is undefined for negative values.
    std::ranges::transform(code, code.begin(), [](unsigned char c) { return std::toupper(c); });
    const auto gift = ConfigManager::Instance()
                          .Get<Dictionary<std::string, Shared<GiftCode>>>("Server/GiftCodes.json")
                          ->GetOrDefault(code);
    Require(static_cast<bool>(gift), EC::InvalidCDkey);
    // Player 12 entering "abc" or "ABC" gets the key "12 ABC" both times, so a change of case does
    // not redeem a code twice.
    const std::string key = Format("{0} {1}", player.UserId(), code);
    Require(!Store::Instance().Load<bool>("UsedGiftCodes", key), EC::CDkeyIsUsed);
    // Recorded before the awards are given, so that a failure among them cannot leave the code
    // open for another use.
    Store::Instance().Save("UsedGiftCodes", key, true);

    UseCDkeyRspMsg answer;
    for (const std::string& award : gift->Awards) {
      Bag::GiveAward(player, award);
      answer.DefineNames.push_back(award);
    }
    return answer;
  }
};

FEATURE(Shop);

}  // namespace
}  // namespace server
