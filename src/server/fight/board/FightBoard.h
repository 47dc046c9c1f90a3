#pragma once

#include <optional>
#include <set>

#include "models/board/EntityIdPair.h"
#include "models/data/boards/ChessboardDefine.h"
#include "server/fight/board/BoardTerrain.h"

namespace server {

// The pieces that one link or skill took off a board, as they were.
using ClearedPieces = std::vector<LineCellDieInfo>;

// One dealt layout, with the rules of its pieces. Whatever is done to it, what remains can be cleared in pairs.
class FightBoard : public Object {
 public:
  using CellList = LineGrid::CellList;

  Event<const CellList&> OnLocksOpened;
  // A cell has another look, without having been born or cleared.
  Event<LineCell&> OnPieceChanged;

  // The same seed deals the same faces, and always so that there is a move.
  FightBoard(Shared<LineGridConfig> layout, Shared<ChessboardDefine> rules, int32_t seed, UniqueIdGenerator ids);
  ~FightBoard() override;

  const Shared<LineGrid>& Grid() const { return m_grid; }
  int32_t PieceCount() const { return m_grid->DestroyableCellsCount(); }
  LineGrid::Points FloodedPoints() const { return m_terrain.FloodedPoints(); }
  // Lets rivers, tide and frost run.
  void Advance(int64_t milliseconds);

  // These return an `EC` code.
  int32_t CheckPair(EntityIdPair pair) const;
  int32_t CheckLink(EntityIdPair pair, LineGrid::Points& path) const;

  // Takes a hit point from each. Ice beside a cleared piece thaws, keys open their locks, and a piece that is left
  // without a match crumbles.
  ClearedPieces Hit(const CellList& pieces);
  // The same, whatever their hit points.
  ClearedPieces Clear(const CellList& pieces);
  // Those of the cells that can be attacked, and one more of each sort that would otherwise be left odd.
  CellList WithTwins(CellList cells) const;

  void Repaint(const CellList& pieces, const std::string& face);
  // Puts pairs on empty cells, as many as there is room for; without a kind, ordinary ones.
  CellList AddPairs(int32_t count, const std::string& kind = {});
  CellList Freeze(int64_t milliseconds);

  // No move is left, and neither a thaw nor the ebb is going to bring one.
  bool IsStuck() const;
  // Whether any two pieces can be linked now. The pair that the last search found answers while it still links.
  bool HasMove() const;
  // Shuffles until there is a move. When chance finds none the rest is laid out anew, and at worst a pair is cleared.
  ClearedPieces Reshuffle();

 private:
  ClearedPieces Damage(const CellList& pieces, int32_t damage);
  void Damage(LineCell& piece, int32_t damage, ClearedPieces& cleared);
  void OpenLocks(ClearedPieces& cleared);
  void Thaw(LineCell& cell);
  std::map<std::string, CellList> PiecesByMatch() const;
  bool BringPairTogether(LineGrid::Exchanges& exchanges);
  ClearedPieces ClearWalledIn();

  Shared<ChessboardDefine> m_rules;
  Shared<LineGrid> m_grid;
  BoardTerrain m_terrain;
  std::set<int64_t> m_ice;  // frozen until a neighbour is cleared
  int64_t m_frostLeft = 0;
  mutable std::optional<EntityIdPair> m_lastMove;  // two pieces that linked when last looked at
  mutable LineGrid::Points m_lastPath;
};

}  // namespace server
