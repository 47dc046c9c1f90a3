/*
 * Describes the goods that shops sell and the player's records of stock and purchases to the
 * record system, and reads the stock shops from config.
 */
#include "models/economy/Goods.h"

#include "common/config/ConfigManager.h"
#include "common/records/Describe.h"
#include "models/general/TimestampTwin.h"

namespace models {

ENUM_NAMES(StockGoodsType, Undefined, Pass, Contest);
ENUM_NAMES(VipGoodsType, Undefined, Daily, Weekly, Permanent);
ENUM_NAMES(PayChannel, Undefined, Pellor, AliPay);
DEFINE(GoodsDefine, SpriteAtlas, Icon, Order, Categories, SubCategory, RecommendTitle, CurrencyType, Price,
       OriginalPrice, PriceSaveHint, Amount, PayId, IsSubscription, ValidityTime, ItemName, StockGoodsType,
       IsFixedStockGoods, VipGoodsType, StockQuantity, PreviewPrefab, BigImage, Model, VipDailyUpGrowth, OnlyForDay,
       OnlyDaysBeforeVipExpiration, OnlyDaysAfterVipExpiration, MaxBuyTimes, VipLevel, ExtraAwards, OnlyForTest,
       IsHideResult, Effect);
JSON_RECORD(StockShopItemLimit, ItemName, MaxCount);
JSON_RECORD(StockShop, Cost, MaxFreeRefreshTimes, ItemLimits);
RECORD(StockGoods, SyncId, UserId, DefineName, Quantity, SelloutTimestamp, Local, SelloutTime);
RECORD(GoodsLimit, SyncId, UserId, DefineName, BuyTimes);
RECORD(VipGoods, SyncId, UserId, DefineName, Quantity, Local, ResetCount);

// Hands out a reference rather than a copy, so callers depend on the loaded table staying alive.
const Dictionary<StockGoodsType, Shared<StockShop>>& StockShop::Table() {
  return *ConfigManager::Instance().Get<Dictionary<StockGoodsType, Shared<StockShop>>>("StockShops.json");
}

void StockGoods::Describe(Rules<StockGoods>& rules) {
  // This Describe hides the one of the base class, so the base rules have to be added by hand or
  // they would be lost.
  DefinedRecord::Describe(rules);
  // Ties the two forms of the sell-out moment together, the DateTime and the numeric stamp.
  TimestampTwin<&StockGoods::SelloutTime, &StockGoods::SelloutTimestamp>(rules);
}

}  // namespace models
