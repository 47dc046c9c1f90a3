/*
 * Plain records for the shop: direct purchases, stock refreshes, and payments in two steps, first
 * adding an order and then confirming it. Platform data passes through as raw strings beside typed
 * members.
 */
#pragma once

#include "models/economy/Goods.h"

namespace serialisation {

struct BuyGoodsReqMsg {
  String DefineName;
};
struct BuyGoodsRspMsg {
  int32_t ErrorCode{};
  String DefineName;
};

struct RefreshStockGoodsesReqMsg {
  StockGoodsType Type{};
};
struct RefreshStockGoodsesRspMsg {
  int32_t ErrorCode{};
  StockGoodsType Type{};
};

struct AddPayOrderReqMsg {
  int32_t PlatformId{};
  String ChannelId;
  String DefineName;
  String RawRequest;  // the platform's own data
  // The type is written with its namespace because the member has the same name, which would
  // otherwise change its meaning within the struct.
  models::PayChannel PayChannel{};
};
struct AddPayOrderRspMsg {
  int32_t ErrorCode{};
  String DefineName;
  String RawResult;  // the order, as the platform's payment service needs it
  models::PayChannel PayChannel{};
};

struct ConfirmPayOrderReqMsg {
  int32_t PlatformId{};
  String ChannelId;
  String RawRequest;  // the proof of payment
  models::PayChannel PayChannel{};
};
// Names no goods, so the goods cannot be told from this response alone.
struct ConfirmPayOrderRspMsg {
  int32_t ErrorCode{};
  models::PayChannel PayChannel{};
};

struct NotifyBuyMoneyGoodsMsg {
  int32_t ErrorCode{};
  String DefineName;
};

struct NotifyRechargeCompletedMsg {
  double Quantity{};
};

}  // namespace serialisation
