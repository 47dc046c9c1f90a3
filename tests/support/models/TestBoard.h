#pragma once

#include "models/board/LineGrid.h"

namespace support {

// A rented board drawn as text: '.' is empty, '#' a block, and any other character a piece with that face.
// The board's id is 1, and its cells count on from 2, row by row.
class TestBoard {
 public:
  TestBoard(std::initializer_list<std::string> rows) : TestBoard(std::vector(rows)) {}
  explicit TestBoard(const std::vector<std::string>& rows);
  TestBoard(const TestBoard&) = delete;
  TestBoard& operator=(const TestBoard&) = delete;
  ~TestBoard() { m_grid->Destroy(); }

  models::LineGrid& operator*() const { return *m_grid; }
  models::LineGrid* operator->() const { return m_grid.Get(); }
  models::LineCell& At(int32_t row, int32_t col) const { return m_grid->CellAt({row, col}); }

 private:
  common::Shared<models::LineGrid> m_grid = models::LineGrid::Create();
};

// The board in the same notation, its rows joined by spaces.
std::string PictureOf(const models::LineGrid& grid);

}  // namespace support
