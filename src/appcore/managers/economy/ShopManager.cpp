/*
 * Connects the server's shop messages to this manager's events, the two about goods carrying the
 * define found by the message's name.
 */
#include "appcore/managers/economy/ShopManager.h"

namespace appcore {

void ShopManager::Start() {
  Relay<BuyGoodsRspMsg>(OnBuyGoods, Defined<GoodsDefine>(&BuyGoodsRspMsg::DefineName));
  Relay<RefreshStockGoodsesRspMsg>(OnRefreshStockGoodses, &RefreshStockGoodsesRspMsg::Type);
  Relay<NotifyBuyMoneyGoodsMsg>(OnNotifyBuyMoneyGoods, Defined<GoodsDefine>(&NotifyBuyMoneyGoodsMsg::DefineName));
}

}  // namespace appcore
