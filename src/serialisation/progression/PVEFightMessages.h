/*
 * Defines what is exchanged in a PVE fight about props, revives and bombs. A bomb is announced
 * with a board position but used on a cell id, and the answer lists the destroyed cells.
 */
#pragma once

#include "common/records/Record.h"
#include "models/board/LinePoint.h"

namespace serialisation {

struct PVEBuyPropsReqMsg {
  String GoodsName;
};
struct PVEBuyPropsRspMsg {
  int32_t ErrorCode{};
};

struct PVEBuyRebornReqMsg {
  // Starts false, so a request whose fields are left unset gives the revive up.
  bool Buy{};  // false gives the revive up
  bool ByWatchAd{};
};
struct PVEBuyRebornRspMsg {
  int32_t ErrorCode{};
};

struct NotifyGetScoreBombMsg {
  LinePoint GetAtPosition;
};
struct PVEUseBombReqMsg {
  int64_t TargetCellId{};
};
struct PVEUseBombRspMsg {
  int32_t ErrorCode{};
  List<int64_t> DestroyedCellsId;
  int64_t TargetCellId{};
};

}  // namespace serialisation
