/*
 * Routes each board notice to the board whose grid has the id in the message, and applies it to
 * the original and then to the front buffer, if there is one. The map of boards is read at each
 * notice, so a replaced board is found without another Init.
 */
#include "appcore/fight/board/LineGridSynchronizer.h"

#include "network/service/NetClientServiceManager.h"
#include "serialisation/fight/BoardMessages.h"

namespace appcore {

// A notice for an unknown board is no error: the board may just have been replaced.
template <class Message>
void LineGridSynchronizer::Handle(void (*apply)(LineGrid&, const Message&)) {
  NetClientServiceManager::Instance().RegisterHandler<Message>(this, [this, apply](const Message& message) {
    const auto found =
        std::ranges::find(m_boards, message.LineGridId, [](const auto& entry) { return entry.second->Grid()->Id(); });
    if (found == m_boards.end()) return;
    // This copy keeps the board alive through both calls, even if the first leads to its removal
    // from the map.
    const Shared<FightBoard> board = found->second;
    apply(*board->Grid(), message);
    if (board->FrontBuff()) apply(*board->FrontBuff(), message);
  });
}

void LineGridSynchronizer::Init() {
  // The plus sign turns the lambda into a function pointer, from which Handle can deduce the
  // message type.
  Handle(+[](LineGrid& grid, const NotifyGridCellPosExchangeMsg& message) {
    grid.ExchangePosition(message.Exchange, true);
  });
  Handle(+[](LineGrid& grid, const NotifyGridBatchCellPosExchangeMsg& message) {
    grid.BatchExchangePosition(message.BatchExchange, true, true);
  });
  Handle(+[](LineGrid& grid, const NotifyGridCellDestroyedMsg& message) {
    // A cell that the grid does not have is passed over.
    if (const Shared<LineCell> cell = grid.GetCell(message.CellId)) grid.NotifyCellDestroyed(*cell);
  });
  Handle(+[](LineGrid& grid, const NotifyOverlayGridCellTerrainMsg& message) {
    grid.BatchOverlayTerrain(message.Points, message.Terrain);
  });
  Handle(+[](LineGrid& grid, const NotifyBackoutGridCellTerrainMsg& message) {
    grid.BatchBackoutTerrain(message.Points, message.Terrain);
  });
}

void LineGridSynchronizer::UnInit() { NetClientServiceManager::Instance().UnregisterHandlers(this); }

}  // namespace appcore
