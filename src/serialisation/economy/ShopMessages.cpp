/*
 * Numbers the messages for buying goods, refreshing stock and paying through orders, with members
 * in declared order. The two notices at the end have no request here.
 */
#include "serialisation/economy/ShopMessages.h"

#include "common/records/Describe.h"

namespace serialisation {

MESSAGE(1112, BuyGoodsReqMsg, DefineName);
MESSAGE(1113, BuyGoodsRspMsg, ErrorCode, DefineName);
MESSAGE(1268, RefreshStockGoodsesReqMsg, Type);
MESSAGE(1269, RefreshStockGoodsesRspMsg, ErrorCode, Type);
MESSAGE(1157, AddPayOrderReqMsg, PlatformId, ChannelId, DefineName, RawRequest, PayChannel);
MESSAGE(1158, AddPayOrderRspMsg, ErrorCode, DefineName, RawResult, PayChannel);
MESSAGE(1341, ConfirmPayOrderReqMsg, PlatformId, ChannelId, RawRequest, PayChannel);
MESSAGE(1342, ConfirmPayOrderRspMsg, ErrorCode, PayChannel);
// Carries an ErrorCode although it is a notice, so it can report a failure as well as a success.
MESSAGE(1340, NotifyBuyMoneyGoodsMsg, ErrorCode, DefineName);
MESSAGE(1077, NotifyRechargeCompletedMsg, Quantity);

}  // namespace serialisation
