#pragma once

#include "models/general/CurrencyType.h"
#include "models/general/DefinedRecord.h"

namespace models {

enum class StockGoodsType : int32_t { Undefined, Pass, Contest };

// How often the stock of a goods in the VIP shop is renewed.
enum class VipGoodsType : int32_t { Undefined, Daily, Weekly, Permanent };

enum class PayChannel : int32_t { Undefined, Pellor, AliPay };

// Something that a shop sells.
struct GoodsDefine : Define {
  std::string SpriteAtlas;
  std::string Icon;
  int32_t Order{};
  List<std::string> Categories;  // the shop tabs that list it
  std::string SubCategory;
  std::string RecommendTitle;
  models::CurrencyType CurrencyType{};
  int32_t Price{};  // money counts in hundredths
  int32_t OriginalPrice{};
  std::string PriceSaveHint;
  int32_t Amount{};
  std::string PayId;  // its name at the platform's payment service
  bool IsSubscription{};
  int32_t ValidityTime{};  // in seconds
  std::string ItemName;
  models::StockGoodsType StockGoodsType{};
  bool IsFixedStockGoods{};
  models::VipGoodsType VipGoodsType{};
  int32_t StockQuantity{};
  std::string PreviewPrefab;
  std::string BigImage;
  std::string Model;
  int32_t VipDailyUpGrowth{};
  int32_t OnlyForDay{};  // counted from the end of the tutorial
  int32_t OnlyDaysBeforeVipExpiration{};
  int32_t OnlyDaysAfterVipExpiration{};
  int32_t MaxBuyTimes{};
  int32_t VipLevel{};
  List<std::string> ExtraAwards;
  bool OnlyForTest{};
  bool IsHideResult{};
  std::string Effect;
};

struct StockShopItemLimit {
  std::string ItemName;
  int32_t MaxCount{};
};

// A shop whose stock is drawn for each player.
struct StockShop {
  int32_t Cost{};  // diamonds for a refresh, once the free ones are used up
  int32_t MaxFreeRefreshTimes{};
  List<StockShopItemLimit> ItemLimits;

  static const Dictionary<StockGoodsType, Shared<StockShop>>& Table();
};

class StockGoods : public DefinedRecord<GoodsDefine> {
 public:
  OBSERVED(int32_t, Quantity);  // below 1: sold out
  OBSERVED(DateTime, SelloutTime);
  OBSERVED(int64_t, SelloutTimestamp);

  static void Describe(Rules<StockGoods>& rules);
};

// How often the player has bought a goods.
class GoodsLimit : public DefinedRecord<GoodsDefine> {
 public:
  OBSERVED(int32_t, BuyTimes);
};

class VipGoods : public DefinedRecord<GoodsDefine> {
 public:
  OBSERVED(int32_t, Quantity);
  OBSERVED(int32_t, ResetCount);
};

}  // namespace models
