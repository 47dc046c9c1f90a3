#pragma once

#include <optional>
#include <utility>

#include "client/fight/fight/board/CellCheckerboard.h"
#include "client/fight/fight/board/CellController.h"
#include "models/board/LineGrid.h"

namespace support {

// Where quick hands tap next on the player's own board: the two ends of a move in turn. Once few pieces are left, a
// piece is picked and given up again, so that the fight goes on.
class QuickHands {
 public:
  client::Vec2 NextTap(client::CellCheckerboard& board) {
    const client::CellController& cells = *board.CellCtrller();
    if (m_pendingEnd) return cells.PositionOf(*std::exchange(m_pendingEnd, std::nullopt));
    models::LineGrid::PairList moves;
    if (board.LineGrid()->DestroyableCellsCount() > 16) board.LineGrid()->DetectConnectCellPair(0, &moves);
    if (!moves.empty()) {
      m_pendingEnd = moves[0].EndCell->LinePoint();
      return cells.PositionOf(moves[0].StartCell->LinePoint());
    }
    const auto pieces = board.LineGrid()->CellsWhere([](const models::LineCell& cell) { return cell.Choosable(); });
    return pieces.empty() ? client::Vec2{0, 0} : cells.PositionOf(pieces[0]->LinePoint());
  }

 private:
  std::optional<models::LinePoint> m_pendingEnd;
};

}  // namespace support
