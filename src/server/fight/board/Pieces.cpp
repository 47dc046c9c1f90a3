/*
 * Turns the defines of cell kinds into live cells and decides which pieces match. `Deal` draws
 * just enough faces for the cells that need one and passes each cell through `Become`, which
 * `FightBoard` also uses to add pieces during play.
 */
#include "server/fight/board/Pieces.h"

#include "models/data/boards/LineCellDefine.h"

namespace server::Pieces {

namespace {

std::vector<std::string> DrawFaces(size_t count, const ChessboardDefine& rules, Random& random) {
  List<std::string> deck = rules.LineCards;
  random.Shuffle(deck);
  // With a maximum of 2 pairs, places 0 to 3 get the first face, 4 to 7 the second, and so on,
  // starting over when the deck runs out. The second shuffle scatters them.
  const size_t perFace = 2 * static_cast<size_t>(std::max(rules.DuplicatedCardMaxPair, 1));
  std::vector<std::string> faces;
  for (size_t dealt = 0; dealt < count; ++dealt)
    faces.push_back(deck[static_cast<int64_t>(dealt / perFace) % std::max(deck.Count(), 1)]);
  random.Shuffle(faces);
  return faces;
}

bool IsDealtFace(const LineCellDefine& kind) {
  return !kind.CustomCard() && HasFlag(kind.InitialState, LineCellState::Destroyable);
}

}  // namespace

void Become(LineCell& cell, const std::string& kind, const std::string& face) {
  // The name is set first, so that the define read next is the new kind's.
  cell.DefineName.Set(kind);
  const LineCellDefine& define = *cell.Define();
  cell.CardDefineName.Set(define.CustomCard() ? define.States[0].CardDefineName : face);
  cell.CellConnectMethod.Set(define.ConnectMethod);
  cell.MaxHP.Set(define.MaxHP);
  cell.HP.Set(define.InitialHP);
  cell.CustomCard = define.CustomCard();
  cell.IsReservedPos = define.ReservedPosition;
  cell.PveScoreValue = define.ScoreValue;
  cell.State.Set(define.InitialState);
}

void Deal(LineGrid& grid, const ChessboardDefine& rules, Random& random) {
  const auto faceless = grid.CellsWhere([](const LineCell& cell) { return IsDealtFace(*cell.Define()); });
  const auto faces = DrawFaces(faceless.size(), rules, random);
  auto face = faces.begin();
  // The same test sized `faces`, and `Become` keeps the kind here, so the iterator can't run past
  // the end.
  for (const auto& cell : grid.Cells.Values())
    Become(*cell, std::string(cell->DefineName()), IsDealtFace(*cell->Define()) ? *face++ : "");
}

std::string MatchKey(const LineCell& cell) {
  if (!cell.IsDestroyable()) return {};
  // The slash keeps the groups apart: a kind "a" gives "a/", a face "a" gives "/a".
  switch (cell.CellConnectMethod()) {
    case LineCellConnectMethod::OnlyDefineName:
      return cell.DefineName() + "/";
    case LineCellConnectMethod::OnlyCardDefineName:
      return "/" + cell.CardDefineName();
    case LineCellConnectMethod::DefineNameAndCardDefineName:
      return cell.DefineName() + "/" + cell.CardDefineName();
    default:
      return {};
  }
}

bool WearsDealtFace(const LineCell& cell) { return cell.IsDestroyable() && !cell.CustomCard; }

std::vector<int64_t> IdsOf(const LineGrid::CellList& cells) {
  std::vector<int64_t> ids;
  for (const auto& cell : cells) ids.push_back(cell->Id());
  return ids;
}

}  // namespace server::Pieces
