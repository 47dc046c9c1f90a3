/*
 * Plain records for what happens on a fight's board. Requests name cells or a subfield and their
 * responses repeat those values after an ErrorCode, while notices say whose board is meant through
 * a Union, a UserId or a LineGridId.
 */
#pragma once

#include "models/board/LineGrid.h"

namespace serialisation {

struct ConnectLineCellReqMsg {
  int64_t StartCellId{};
  int64_t EndCellId{};
};

struct ConnectLineCellRspMsg {
  int32_t ErrorCode{};
  int64_t StartCellId{};
  int64_t EndCellId{};
};

// Only draws the link: the cells' new states are synchronised.
struct NotifyConnectLineCellMsg {
  int32_t OperatorId{};
  int32_t Union{};
  List<LinePoint> Path;
  int64_t StartCellId{};
  int64_t EndCellId{};
};

struct NotifyGridCellPosExchangeMsg {
  int64_t LineGridId{};
  LineCellPositionExchangeInfo Exchange;
};

// Holds many exchanges for one grid in a single message, where the notice above holds one.
struct NotifyGridBatchCellPosExchangeMsg {
  int64_t LineGridId{};
  List<LineCellPositionExchangeInfo> BatchExchange;
};

struct NotifyGridCellDestroyedMsg {
  int64_t LineGridId{};
  int64_t CellId{};
};

struct NotifyOverlayGridCellTerrainMsg {
  int64_t LineGridId{};
  List<LinePoint> Points;
  // The namespace is needed because the member is named like its type.
  models::Terrain Terrain{};
};

struct NotifyBackoutGridCellTerrainMsg {
  int64_t LineGridId{};
  List<LinePoint> Points;
  models::Terrain Terrain{};
};

struct NotifyLineCellsDestroyedMsg {
  // The values travel as numbers, 0 for Undefined and 1 for KeyDestroyLock, so a reason inserted
  // before these would change what they mean to the other side.
  enum class DestroyedReason : int32_t { Undefined, KeyDestroyLock };

  int32_t Union{};
  List<int64_t> CellsId;
  DestroyedReason Reason{};
};

struct NotifyChangeChessboardMsg {
  int32_t Union{};
  int32_t LayoutIndex{};  // into the `FileNames` of the fight's `LineGridFileDefine`
  Shared<models::LineGrid> LineGrid;
};

struct ChangeSubfieldIndexReqMsg {
  int32_t Index{};
};

struct ChangeSubfieldIndexRspMsg {
  int32_t ErrorCode{};
  int32_t Index{};
};

// Adds the UserId that the response lacks, so that a receiver knows whose index changed.
struct NotifySubfieldIndexChangedMsg {
  int32_t UserId{};
  int32_t Index{};
};

}  // namespace serialisation
