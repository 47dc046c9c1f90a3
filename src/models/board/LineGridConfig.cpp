/*
 * Turns a board file into a grid of cell kinds and serves lookups on it. `ReadPicture` is hooked
 * to both `Legend` and `Picture`, so whichever is read last rebuilds the grid with both at hand.
 * `Rand` draws from the list that `CellDefineNames` gathers.
 */
#include "models/board/LineGridConfig.h"

#include "common/random/SafeRandom.h"
#include "common/records/Describe.h"

namespace models {

JSON_RECORD(LineCellConfig, DefineName);
JSON_RECORD(RiverPath, FLowInterval, Path);
JSON_RECORD(TideData, FLowInterval, Points);
JSON_RECORD(LineGridConfig, RowCount, ColCount, Cells, Rivers, Tide, ConveyorPoints, Legend, Picture);

void LineGridConfig::Describe(Rules<LineGridConfig>& rules) {
  rules.For(&LineGridConfig::Legend).After([](LineGridConfig& file) { file.ReadPicture(); });
  rules.For(&LineGridConfig::Picture).After([](LineGridConfig& file) { file.ReadPicture(); });
}

void LineGridConfig::ReadPicture() {
  // Without a picture, the size and `Cells` given by the file stand.
  if (Picture().empty()) return;
  RowCount = Picture().Count();
  ColCount = static_cast<int32_t>(Picture().front().size());
  Cells = {RowCount, ColCount};
  auto cell = Cells.begin();
  for (const std::string& row : Picture()) {
    if (std::ssize(row) != ColCount) throw FormatError("expected rows of one length");
    for (const char character : row) {
      // The legend wins even for '.'. With no entry, 'A' becomes the kind "A" and '.' becomes
      // `EmptyCellDefineName`.
      const std::string symbol(1, character);
      *cell++ = LineCellConfig{Legend().GetOrDefault(symbol, character == '.' ? EmptyCellDefineName : symbol)};
    }
  }
}

const LineCellConfig* LineGridConfig::GetCellData(int32_t row, int32_t col) const {
  if (row >= RowCount || col >= ColCount || !Cells.Contains(row, col) || !Cells(row, col)) return nullptr;
  return &*Cells(row, col);
}

const std::vector<std::string>& LineGridConfig::CellDefineNames() const {
  // Gathered once and kept, so `Cells` must be complete before the first call.
  if (m_cellDefineNames) return *m_cellDefineNames;
  List<std::string> names;
  for (const auto& cell : Cells) {
    if (cell && cell->DefineName != EmptyCellDefineName && !names.Contains(cell->DefineName))
      names.push_back(cell->DefineName);
  }
  return m_cellDefineNames.emplace(std::move(names));
}

std::string LineGridConfig::Rand() const { return SafeRandom::Instance().Range(CellDefineNames()); }

}  // namespace models
