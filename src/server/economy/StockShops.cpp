/*
 * Keeps each player's own stock of pass goods: the daily renewal and the refresh on request both
 * redraw it through Draw, and Sell takes from it. The feature looks at the day when a player
 * enters and again every 60 seconds, so Renew is built to be repeated and does nothing once the
 * day is recorded. The stock lives in the player, keyed by goods name.
 */
#include "server/economy/StockShops.h"

#include <algorithm>
#include <map>

#include "common/random/SafeRandom.h"
#include "common/timers/ServerTimestamp.h"
#include "models/player/Player.h"
#include "serialisation/economy/ShopMessages.h"
#include "server/core/Feature.h"
#include "server/core/Rounds.h"
#include "server/services/Bag.h"

namespace server {
namespace {

// The goods that a stock shows at once.
constexpr size_t StockSize = 6;

Shared<StockShop> PassShop() { return StockShop::Table().GetOrDefault(StockGoodsType::Pass); }

// Draws a fresh stock: different goods each, no more of an item than the shop's limit allows.
void Draw(Player& player) {
  std::vector<Shared<GoodsDefine>> offered;
  for (const auto& goods : DefineManager::Instance().GetDefines<GoodsDefine>())
    if (goods->StockGoodsType == StockGoodsType::Pass && goods->IsVisible && goods->StockQuantity > 0)
      offered.push_back(goods);
  Random& random = SafeRandom::Instance();
  // Shuffles in place from the end, so that the loop below can take goods from the front and still
  // choose at random.
  for (size_t i = offered.size(); i > 1; --i) std::swap(offered[i - 1], offered[random.Next(static_cast<int32_t>(i))]);

  std::map<std::string, int32_t> left;
  if (const auto shop = PassShop())
    for (const StockShopItemLimit& limit : shop->ItemLimits) left[limit.ItemName] = limit.MaxCount;
  player.PassStockGoodses.Clear();
  for (const auto& goods : offered) {
    if (player.PassStockGoodses.Count() >= static_cast<int>(StockSize)) break;
    const auto limit = left.find(goods->ItemName);
    // The count drops at each test: with a MaxCount of 2 the tests see 2, 1 and 0, so the third
    // goods with that item is passed over and a later one may fill the slot. An item without a
    // limit is not held back.
    if (limit != left.end() && limit->second-- <= 0) continue;
    auto stock = New<StockGoods>();
    stock->UserId.Set(player.UserId());
    stock->DefineName.Set(goods->Name);
    stock->Quantity.Set(goods->StockQuantity);
    player.PassStockGoodses.Add(goods->Name, stock);
  }
}

class StockShopFeature : public Feature<StockShopFeature> {
 public:
  void Start() {
    Handle(&StockShopFeature::Refresh);
    Sessions::Instance().OnEntered.Add(this, &StockShopFeature::Renew);
    m_rounds.Every(60'000, this, &StockShopFeature::Renew);
  }

  // Once a day, at midnight or at the first visit after it: a new stock and the day's free refreshes.
  void Renew(Player& player) {
    // A day number, which is also what StockGoodsesRefreshCount holds; it is not a tally of
    // refreshes.
    const auto today = static_cast<int32_t>(DateTime::Now().Ticks() / TimeSpan::TicksPerDay);
    if (player.StockGoodsesRefreshCount() >= today) return;
    player.StockGoodsesRefreshCount.Set(today);
    const auto shop = PassShop();
    player.PassStockGoodsesFreeRefreshTimes.Set(shop ? shop->MaxFreeRefreshTimes : 0);
    Draw(player);
  }

 private:
  void Refresh(Player& player, const RefreshStockGoodsesReqMsg& request) {
    const auto shop = PassShop();
    Require(request.Type == StockGoodsType::Pass && shop, EC::InvalidArg);
    // Comes before the free refreshes are read, so a request just after midnight spends the new
    // day's allowance.
    Renew(player);
    if (player.PassStockGoodsesFreeRefreshTimes() > 0)
      player.PassStockGoodsesFreeRefreshTimes.Add(-1);
    else
      Bag::Charge(player, CurrencyType::Diamond, shop->Cost);
    Draw(player);
  }

  Rounds m_rounds{"StockShops"};
};

FEATURE(StockShopFeature);

}  // namespace

void StockShops::Sell(Player& player, const GoodsDefine& goods) {
  const auto stock = player.PassStockGoodses.Find(goods.Name);
  Require(stock && stock->Quantity() > 0, EC::GoodsWasSellout);
  Bag::Charge(player, goods.CurrencyType, goods.Price);
  Bag::GiveProps(player, goods.ItemName, goods.Amount);
  stock->Quantity.Add(-1);
  // A sold-out goods stays in the stock at zero, with the time it ran out, until the next Draw
  // clears the list.
  if (stock->Quantity() < 1) stock->SelloutTimestamp.Set(ServerTimestamp::Instance().Now());
}

}  // namespace server
