#pragma once

#include "appcore/shell/Manager.h"
#include "serialisation/economy/ShopMessages.h"

namespace appcore {

// Buys goods for the game's own currencies; those for money go through `PayController`.
class ShopManager : public Manager<ShopManager> {
 public:
  Answer<const Shared<GoodsDefine>&> OnBuyGoods;
  Answer<StockGoodsType> OnRefreshStockGoodses;
  // A purchase for money has been delivered, or has failed.
  Answer<const Shared<GoodsDefine>&> OnNotifyBuyMoneyGoods;

  void Start();

  int32_t BuyGoods(const std::string& defineName) { return SendRequest(BuyGoodsReqMsg{defineName}); }
  int32_t RefreshStockGoodses(StockGoodsType type) { return SendRequest(RefreshStockGoodsesReqMsg{type}); }
};

}  // namespace appcore
