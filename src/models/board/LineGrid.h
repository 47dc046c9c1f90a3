#pragma once

#include "common/core/FunctionRef.h"
#include "models/board/Damage.h"
#include "models/board/LineCell.h"

namespace models {

class LineGridConfig;

// Gives a new board or cell its id. The seed is the id of the cell that is copied, or else 0.
using UniqueIdGenerator = FunctionRef<int64_t(int64_t seed)>;
inline constexpr auto UseSeedAsUniqueIdGenerator = [](int64_t seed) { return seed; };

// One board: every position holds exactly one cell. A board from the wire is inert: until its cells' `OnStateChanged`
// is connected to `OnCellStateChanged`, it counts nothing.
class LineGrid final : public SyncRecord, public Poolable {
 public:
  using CellList = std::vector<Shared<LineCell>>;
  using PairList = std::vector<LineCellPair>;
  using Exchanges = std::vector<LineCellPositionExchangeInfo>;
  using Points = std::vector<LinePoint>;

  std::string Name;
  OBSERVED(int32_t, RowCount);
  OBSERVED(int32_t, ColCount);
  Grid<int64_t> GridLayout;  // the id of the cell at each position
  Dictionary<int64_t, Shared<LineCell>> Cells;
  OBSERVED(int32_t, DestroyableCellsMaxCount);  // pieces born so far
  OBSERVED(int32_t, DestroyedCellsCount);

  Event<LineGrid&, LineCell&> OnCellBorn;
  Event<LineGrid&, LineCell&> OnCellDestroyed;       // a piece was cleared
  Event<LineGrid&, LineCell&> OnAfterCellDestroyed;  // any cell became empty
  Event<LineGrid&, int32_t> OnDestroyableCellCountChanged;
  Event<LineGrid&, const LineCellPositionExchangeInfo&> OnBeforeCellExchangePos, OnCellExchangePos;
  Event<LineGrid&, const Exchanges&> OnBeforeCellsExchangePos, OnCellsExchangePos;
  Event<LineGrid&, int32_t, LineCell&, LineCell&> OnConnectCells;  // operator, start, end
  Event<LineGrid&, const Points&, Terrain> OnTerrainOverlay, OnTerrainBackout;
  // Raised by `HurtLineCells`, in this order, with the user's id.
  Event<LineGrid&, int32_t, LineCellDamageType, CellList&> OnAfterCellsInjured, OnBeforeCellsDied;
  Event<LineGrid&, int32_t, LineCellDamageType, std::vector<LineCellDieInfo>&> OnCellsDied, OnAfterCellsDied;
  Event<LineGrid&, int32_t, LineCellDamageType> OnAfterCellsInjuredOrDied;

  // Rents a board without cells; `Destroy` gives it back, with its cells.
  static Shared<LineGrid> Create();
  void Destroy();
  // The cells come out empty, and named as in the file. Every id must be a new one.
  void Init(const LineGridConfig& layout, UniqueIdGenerator generator);
  void Init(const LineGrid& source, UniqueIdGenerator generator);
  // A rented copy under the same board id.
  Shared<LineGrid> Clone(UniqueIdGenerator generator = UseSeedAsUniqueIdGenerator) const;
  void ResetState();

  int64_t Id() const { return SyncId(); }
  int32_t DestroyableCellsCount() const;
  int32_t GridSize() const;
  bool Contains(LinePoint point) const {
    return point.Row >= 0 && point.Row < RowCount() && point.Col >= 0 && point.Col < ColCount();
  }

  // Empty when there is no such cell.
  Shared<LineCell> GetCell(int32_t row, int32_t col) const { return GetCell(LinePoint{row, col}); }
  Shared<LineCell> GetCell(LinePoint point) const;
  Shared<LineCell> GetCell(int64_t id) const { return Cells.GetOrDefault(id); }
  // Throws when there is none.
  LineCell& CellAt(LinePoint point) const;
  // In the order of `Cells`.
  CellList CellsWhere(FunctionRef<bool(const LineCell&)> test) const;
  // Row by row. Throws when a position has no cell.
  Points PointsWhere(FunctionRef<bool(const LineCell&)> test) const;

  void OnCellStateChanged(LineCell& cell, LineCellState oldState, LineCellState newState);
  // Raises the events of a destruction, and changes nothing.
  void NotifyCellDestroyed(LineCell& cell);
  // Raises the events of a link that the caller has checked and whose damage is done. Returns whether a cell is gone.
  bool ConnectLineCells(int32_t operatorId, LineCell& startCell, LineCell& endCell);
  void HurtLineCells(int32_t userId, LineCellDamageType damageType, const std::vector<DamageParam>& hurtParams,
                     std::vector<DamageResult>* diedResults = nullptr);

  void BatchOverlayTerrain(const Points& posList, Terrain terrain);
  void BatchBackoutTerrain(const Points& posList, Terrain terrain);

  // Looks, row by row, for that many pairs that can be linked: at most one from each cell. Returns whether there are
  // so many. Given 0, it lists all that it finds.
  bool DetectConnectCellPair(int32_t pair, PairList* pairs = nullptr) const;
  bool IsStalemate() const { return !DetectConnectCellPair(1); }

  bool CanExchangePosition(const LineCellPositionExchangeInfo& exchangeInfo) const;
  bool ExchangePosition(LineCellPositionExchangeInfo exchangeInfo, bool notifyChange);
  void BatchExchangePosition(const Exchanges& exchangeInfos, bool notifyChangePos, bool notifyEveryChangePos);

  // The reshuffles. Each announces its swaps as one batch, unless it is given a list to add them to instead.
  // Shuffles the pieces over their own positions; a move is not promised.
  bool ChongLiePVP();
  bool ChongLiePVP(Exchanges& allExchangeInfos);
  // Shuffles the loose pieces over the positions that they had at the start. The first form says whether a move exists.
  bool ChongLiePVE(const LineGrid& lineGridAtStart);
  bool ChongLiePVE(const LineGrid& lineGridAtStart, Exchanges& allExchangeInfos);

  // The pickers give at most what is asked for, and nothing when they find nothing. Pairs need no path.
  CellList RandomEmptyCells(int32_t count) const;
  Shared<LineCell> RandomDestroyableCell() const;
  Shared<LineCell> RandomNearEmptyCell(LinePoint center) const;
  // Always leaves one of the candidates out.
  CellList RandomExchangeableDestroyableCells(int32_t count, const LineCell& exclude) const;
  PairList RandomPair(int32_t pair) const;
  // The target with its first match, then further matches two by two.
  PairList RandomTargetDestroyableCellPair(const Shared<LineCell>& targetCell, int32_t pairCount) const;
  bool IsValidEmptyLineCell(LinePoint pos) const;
  // A point on the square ring at that distance.
  static LinePoint RandomNearLinePoint(LinePoint center, int32_t distance);

  void DoInit() { Cells.clear(); }
  void DoDestroy() override;

 private:
  const Shared<LineCell>* FindCell(LinePoint point) const;
  void Fill(int32_t rows, int32_t columns, FunctionRef<int64_t(LinePoint)> idAt,
            FunctionRef<void(LineCell&, LinePoint)> setUp);
  void OnStateAfterChanged(LineCell& cell, LineCellState oldState, LineCellState newState);
};

}  // namespace models
