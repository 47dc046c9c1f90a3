/*
 * Turns rows of text into a board whose pieces have one hit point each, and turns a board back
 * into such text.
 */
#include "support/models/TestBoard.h"

#include "models/board/LineGridConfig.h"

namespace support {

using namespace models;

TestBoard::TestBoard(const std::vector<std::string>& rows) {
  LineGridConfig layout;
  layout.Picture.Set(rows);
  int64_t lastId = 0;
  m_grid->Init(layout, [&](int64_t) { return ++lastId; });

  for (const auto& [id, cell] : m_grid->Cells) {
    if (cell->DefineName() == EmptyCellDefineName) continue;
    // The face is copied first, because the next line overwrites the name it comes from.
    cell->CardDefineName.Set(cell->DefineName());
    cell->DefineName.Set("1");
    cell->MaxHP.Set(1);
    cell->HP.Set(1);
    cell->CellConnectMethod.Set(LineCellConnectMethod::OnlyCardDefineName);
    cell->State.Set(cell->CardDefineName() == "#" ? LineCellState::IsBlock : LineCellState::IsBlock_Destroyable);
  }
}

std::string PictureOf(const LineGrid& grid) {
  std::string picture;
  for (const LinePoint point : grid.PointsWhere([](const LineCell&) { return true; })) {
    // A space goes before each row but the first: rows "ab" and ".#" give "ab .#".
    if (point.Row > 0 && point.Col == 0) picture += ' ';
    const LineCell& cell = grid.CellAt(point);
    picture += cell.IsEmpty() ? "." : cell.CardDefineName().c_str();
  }
  return picture;
}

}  // namespace support
