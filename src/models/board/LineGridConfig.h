#pragma once

#include <optional>

#include "common/records/Record.h"
#include "models/board/LinePoint.h"

namespace models {

// The kind that marks a position without a piece.
inline constexpr char EmptyCellDefineName[] = "Empty";

struct LineCellConfig {
  std::string DefineName;
};

enum class RiverFlowDirection : int32_t { Fixed, Left, Up, Right, Down };

struct RiverPath {
  int32_t FLowInterval{};  // milliseconds
  List<LinePoint> Path;
};

struct TideData {
  int32_t FLowInterval{};  // milliseconds
  List<LinePoint> Points;  // covered while the tide is up
};

// A board file: the kind of cell at each position, and the terrain. In place of its size and `Cells`, a file may give
// a `Picture`, one character for each cell: '.' is empty, and any other is the kind that `Legend` gives for it, or
// else the kind of that very name.
class LineGridConfig : public ObservableRecord {
 public:
  using Symbols = Dictionary<std::string, std::string>;

  int32_t RowCount{};
  int32_t ColCount{};
  Grid<std::optional<LineCellConfig>> Cells;
  List<RiverPath> Rivers;
  std::optional<TideData> Tide;
  List<LinePointPair> ConveyorPoints;
  OBSERVED(Symbols, Legend);
  OBSERVED(List<std::string>, Picture);

  // Null where the file has no cell, whatever size it claims.
  const LineCellConfig* GetCellData(int32_t row, int32_t col) const;
  // The kinds of piece, in the order in which they first appear.
  const std::vector<std::string>& CellDefineNames() const;
  // One of those. Throws when there is none.
  std::string Rand() const;

  static void Describe(Rules<LineGridConfig>& rules);

 private:
  void ReadPicture();

  mutable std::optional<std::vector<std::string>> m_cellDefineNames;
};

}  // namespace models
