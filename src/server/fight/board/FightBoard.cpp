/*
 * Keeps a dealt board playable: it checks links, takes pieces off, freezes and thaws them, and
 * reshuffles when no move is left. Pieces are grouped by `Pieces::MatchKey`, and both the clearing
 * of leftovers and the choice of twins work on those groups. Two kinds of freezing overlap:
 * `m_ice` names the cells that wait for a cleared neighbour, while `m_frostLeft` times a frost
 * over the whole board. `HasMove` is the costly question, so it remembers its last answer.
 */
#include "server/fight/board/FightBoard.h"

#include "common/random/SafeRandom.h"
#include "models/board/LinkChecker.h"
#include "models/data/boards/LineCellDefine.h"
#include "models/general/EC.h"
#include "server/fight/board/Pieces.h"

namespace server {

namespace {

constexpr int32_t MaxDeals = 50;
constexpr int32_t MaxShuffles = 20;

Shared<LineGrid> CreateGrid(const LineGridConfig& layout, UniqueIdGenerator ids) {
  auto grid = LineGrid::Create();
  grid->Init(layout, ids);
  return grid;
}

bool IsPiece(const LineCell& cell) { return cell.IsDestroyable(); }

}  // namespace

FightBoard::FightBoard(Shared<LineGridConfig> layout, Shared<ChessboardDefine> rules, int32_t seed,
                       UniqueIdGenerator ids)
    : m_rules(std::move(rules)), m_grid(CreateGrid(*layout, ids)), m_terrain(m_grid, layout) {
  Random random(seed);
  // The first deal is made without a test, later ones only while no move exists. All draw from one
  // random sequence, so the seed alone fixes the outcome.
  for (int32_t deal = 0; deal < MaxDeals && (deal == 0 || !HasMove()); ++deal) Pieces::Deal(*m_grid, *m_rules, random);
  for (const auto& [id, cell] : m_grid->Cells) {
    if (cell->Has(LineCellState::Frozen)) m_ice.insert(id);
  }
}

FightBoard::~FightBoard() { m_grid->Destroy(); }

void FightBoard::Advance(int64_t milliseconds) {
  m_terrain.Advance(milliseconds);
  // With 30 left, a step of 25 leaves 5, and the next one ends the frost. Cells in `m_ice` stay
  // frozen after that.
  if (m_frostLeft <= 0 || (m_frostLeft -= milliseconds) > 0) return;
  for (const auto& [id, cell] : m_grid->Cells) {
    if (!m_ice.contains(id)) cell->Unfreeze();
  }
}

int32_t FightBoard::CheckPair(EntityIdPair pair) const {
  const auto start = m_grid->GetCell(pair.StartCellId), end = m_grid->GetCell(pair.EndCellId);
  if (!start || !end) return EC::ChosenCellNotExist;
  if (!start->Choosable() || !end->Choosable()) return EC::CellCanNotBeChosen;
  // A cell would match itself, so the same cell given twice is refused here.
  return start != end && LinkChecker::IsPair(*start, *end) ? EC::Success : EC::ChosenCellsNotIsPair;
}

int32_t FightBoard::CheckLink(EntityIdPair pair, LineGrid::Points& path) const {
  if (const int32_t error = CheckPair(pair)) return error;
  return LinkChecker::Check(*m_grid, pair, path) ? EC::Success : EC::PairCanNotBeConnect;
}

ClearedPieces FightBoard::Hit(const CellList& pieces) { return Damage(pieces, 1); }

ClearedPieces FightBoard::Clear(const CellList& pieces) { return Damage(pieces, INT32_MAX); }

ClearedPieces FightBoard::Damage(const CellList& pieces, int32_t damage) {
  ClearedPieces cleared;
  for (const auto& piece : pieces) Damage(*piece, damage, cleared);
  // Grouped only after all the hits are in, so that two pieces of a pair hit together don't make
  // each other a leftover.
  for (const auto& [key, matching] : PiecesByMatch()) {
    if (matching.size() == 1) Damage(*matching.front(), INT32_MAX, cleared);
  }
  OpenLocks(cleared);
  return cleared;
}

void FightBoard::Damage(LineCell& piece, int32_t damage, ClearedPieces& cleared) {
  if (!piece.IsDestroyable()) return;
  // Capped at what the piece has, which lets `INT32_MAX` stand for all of it.
  piece.Injure(std::min(damage, piece.HP()), true, false);
  if (!piece.IsEmpty()) return OnPieceChanged(piece);

  // The define and face are recorded because the cell stays on the grid, where `AddPairs` can make
  // another piece of it.
  cleared.push_back({piece.Id(), piece.LinePoint(), piece.Define(), piece.CardDefineName()});
  piece.IsReservedPos = false;
  m_ice.erase(piece.Id());
  for (const LinePoint step : {Step::Up, Step::Down, Step::Left, Step::Right}) {
    if (const auto neighbour = m_grid->GetCell(piece.LinePoint() + step)) Thaw(*neighbour);
  }
}

void FightBoard::OpenLocks(ClearedPieces& cleared) {
  const CellList locks = m_grid->CellsWhere([&](const LineCell& cell) {
    // A key is a cleared piece whose define names this lock's kind in `DestroyAfterClear`. The
    // locks are collected before the first is damaged, since that adds to `cleared`.
    const auto opens = [&](const LineCellDieInfo& key) {
      return key.CellDefine->DestroyAfterClear == cell.DefineName();
    };
    return cell.IsDestroyable() && std::ranges::any_of(cleared, opens);
  });
  for (const auto& lock : locks) Damage(*lock, INT32_MAX, cleared);
  if (!locks.empty()) OnLocksOpened(locks);
}

void FightBoard::Thaw(LineCell& cell) {
  if (m_ice.erase(cell.Id()) == 0) return;
  cell.IsReservedPos = false;
  // While a frost runs, the cell only loses its ice and stays frozen; `Advance` frees it with the
  // others when the frost ends.
  if (m_frostLeft <= 0) cell.Unfreeze();
  OnPieceChanged(cell);
}

std::map<std::string, FightBoard::CellList> FightBoard::PiecesByMatch() const {
  std::map<std::string, CellList> pieces;
  for (const auto& [id, cell] : m_grid->Cells) pieces[Pieces::MatchKey(*cell)].push_back(cell);
  // Cells that pair with nothing all share the empty key and are no group.
  pieces.erase("");
  return pieces;
}

FightBoard::CellList FightBoard::WithTwins(CellList cells) const {
  std::erase_if(cells, [](const auto& cell) { return !cell->CanBeAttacked(); });
  const auto isTaken = [&](const auto& cell) { return std::ranges::find(cells, cell) != cells.end(); };
  for (auto [key, matching] : PiecesByMatch()) {
    // One taken out of four leaves three, so a random one of those joins it; two out of four leave
    // an even rest and add nothing. The twin can be a piece that can't be attacked itself.
    if (std::erase_if(matching, isTaken) > 0 && matching.size() % 2 != 0)
      cells.push_back(SafeRandom::Instance().Range(matching));
  }
  return cells;
}

void FightBoard::Repaint(const CellList& pieces, const std::string& face) {
  for (const auto& piece : pieces) {
    piece->CardDefineName.Set(face);
    OnPieceChanged(*piece);
  }
}

FightBoard::CellList FightBoard::AddPairs(int32_t count, const std::string& kind) {
  CellList cells = m_grid->RandomEmptyCells(2 * count);
  // Rounds down to whole pairs: five free cells give four. Each even index below draws a face, and
  // the odd one after it wears the same.
  cells.resize(cells.size() / 2 * 2);
  std::string face;
  for (size_t index = 0; index < cells.size(); ++index) {
    if (index % 2 == 0) face = SafeRandom::Instance().Range(m_rules->LineCards);
    Pieces::Become(*cells[index], kind.empty() ? OrdinaryCellDefineName : kind, face);
    if (!cells[index]->IsDestroyable()) OnPieceChanged(*cells[index]);
  }
  return cells;
}

FightBoard::CellList FightBoard::Freeze(int64_t milliseconds) {
  // A shorter frost does not cut a longer one. At least 1 is kept because `Advance` skips a frost
  // of 0 and would never thaw the pieces.
  m_frostLeft = std::max({m_frostLeft, milliseconds, int64_t{1}});
  CellList pieces = m_grid->CellsWhere([](const LineCell& cell) { return cell.CanBeAttacked(); });
  for (const auto& piece : pieces) piece->Freeze();
  return pieces;
}

bool FightBoard::IsStuck() const {
  // The search for a move comes last, since the cheaper tests often settle the matter.
  return PieceCount() > 0 && m_frostLeft <= 0 && FloodedPoints().empty() && !HasMove();
}

// Whatever changed on the board, the remembered pair is looked at anew: its faces, whether both can be chosen, and its
// path, which other cells may have blocked. Only when it fails is the whole board searched.
bool FightBoard::HasMove() const {
  if (m_lastMove && LinkChecker::Check(*m_grid, *m_lastMove, m_lastPath)) return true;
  LineGrid::PairList moves;
  const bool found = m_grid->DetectConnectCellPair(1, &moves);
  m_lastMove.reset();
  if (found) m_lastMove = EntityIdPair{moves[0].StartCell->Id(), moves[0].EndCell->Id()};
  return found;
}

ClearedPieces FightBoard::Reshuffle() {
  LineGrid::Exchanges exchanges;
  for (int32_t shuffle = 0; shuffle < MaxShuffles && (shuffle == 0 || IsStuck()); ++shuffle) {
    // Listeners get one list of swaps, at the end. A shuffle that failed is therefore undone, last
    // swap first, so that the list always starts from the layout they know.
    if (shuffle > 0) m_grid->BatchExchangePosition({exchanges.rbegin(), exchanges.rend()}, false, false);
    exchanges.clear();
    m_grid->ChongLiePVP(exchanges);
    // `IsStuck` is asked before the exchange is announced below, so the terrain has to be marked
    // by hand.
    m_terrain.MarkCells();
  }
  if (IsStuck()) {
    // Walks a copy, because `Thaw` erases from `m_ice`. A stuck board has no frost running, so
    // each cell is freed at once.
    for (const int64_t id : std::set(m_ice)) Thaw(*m_grid->GetCell(id));
  }
  const bool hasMove = !IsStuck() || BringPairTogether(exchanges);
  // Announced before anything is cleared, so that the clearing happens at positions the listeners
  // already have.
  m_grid->OnCellsExchangePos(*m_grid, exchanges);
  return hasMove ? ClearedPieces() : ClearWalledIn();
}

// Finds two pieces with a path between them, and swaps a match of the first into the place of the second.
bool FightBoard::BringPairTogether(LineGrid::Exchanges& exchanges) {
  const auto places = m_grid->PointsWhere([](const LineCell& cell) { return cell.Choosable(); });
  for (const auto& [key, matching] : PiecesByMatch()) {
    if (matching.size() < 2) continue;
    for (const LinePoint place : places) {
      LineGrid::Points path;
      // The path is sought between positions, whatever piece stands at `place`; the swap then
      // brings the match there.
      if (place == matching[0]->LinePoint() || !LinkChecker::TryLink(*m_grid, matching[0]->LinePoint(), place, path))
        continue;
      exchanges.push_back({matching[1]->LinePoint(), place});
      return m_grid->ExchangePosition(exchanges.back(), false);
    }
  }
  return false;
}

// No path joins any two pieces: a pair goes, or else the locks that have no key.
ClearedPieces FightBoard::ClearWalledIn() {
  // For a group of two, taking the first leaves one, so `WithTwins` adds the other and both go.
  const auto pieces = PiecesByMatch();
  return Clear(pieces.empty() ? m_grid->CellsWhere(&IsPiece) : WithTwins({pieces.begin()->second.front()}));
}

}  // namespace server
