/*
 * Numbers the messages that ask for or report changes to a fight's board, with members in declared
 * order. Linking cells and changing the subfield each have a request, a response and a notice in a
 * row, 1018 to 1020 and 1393 to 1395; the others are notices alone.
 */
#include "serialisation/fight/BoardMessages.h"

#include "common/records/Describe.h"

namespace serialisation {

MESSAGE(1018, ConnectLineCellReqMsg, StartCellId, EndCellId);
MESSAGE(1019, ConnectLineCellRspMsg, ErrorCode, StartCellId, EndCellId);
MESSAGE(1020, NotifyConnectLineCellMsg, OperatorId, Union, Path, StartCellId, EndCellId);

MESSAGE(1024, NotifyGridCellPosExchangeMsg, LineGridId, Exchange);
MESSAGE(1207, NotifyGridBatchCellPosExchangeMsg, LineGridId, BatchExchange);
MESSAGE(1225, NotifyGridCellDestroyedMsg, LineGridId, CellId);
// Lists the same members as 1285, so only the number tells laying a terrain from taking it back.
MESSAGE(1284, NotifyOverlayGridCellTerrainMsg, LineGridId, Points, Terrain);
MESSAGE(1285, NotifyBackoutGridCellTerrainMsg, LineGridId, Points, Terrain);
MESSAGE(1339, NotifyLineCellsDestroyedMsg, Union, CellsId, Reason);
MESSAGE(1390, NotifyChangeChessboardMsg, Union, LayoutIndex, LineGrid);

MESSAGE(1393, ChangeSubfieldIndexReqMsg, Index);
MESSAGE(1394, ChangeSubfieldIndexRspMsg, ErrorCode, Index);
MESSAGE(1395, NotifySubfieldIndexChangedMsg, UserId, Index);

}  // namespace serialisation
