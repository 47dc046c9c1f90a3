/*
 * Keeps a two-dimensional array in one vector whose size is fixed by the constructor. Access by
 * row and column goes through one checked calculation of the position, while iteration walks the
 * same elements directly, row after row.
 */
#pragma once

#include <cstdint>
#include <stdexcept>
#include <vector>

#include "common/core/Errors.h"

namespace common {

// A rectangular array, stored row by row. Like a `List`, it is absent until it is given a size, and checks its indices.
template <class T>
class Grid {
 public:
  Grid() = default;
  Grid(int32_t rows, int32_t columns) : m_rows(rows), m_columns(columns), m_present(true) {
    // Must precede the casts below, which would turn a negative size into a huge one.
    if (rows < 0 || columns < 0) throw std::length_error("A grid cannot have a negative size.");
    m_items.resize(static_cast<size_t>(rows) * static_cast<size_t>(columns));
  }

  // Differs from being empty: a grid made with 0 rows is present, though it holds nothing.
  bool IsAbsent() const { return !m_present; }
  int32_t Rows() const { return m_rows; }
  int32_t Columns() const { return m_columns; }
  bool Contains(int32_t row, int32_t column) const {
    return row >= 0 && row < m_rows && column >= 0 && column < m_columns;
  }

  T& operator()(int32_t row, int32_t column) { return m_items[Position(row, column)]; }
  const T& operator()(int32_t row, int32_t column) const { return m_items[Position(row, column)]; }

  size_t size() const { return m_items.size(); }
  auto begin() { return m_items.begin(); }
  auto end() { return m_items.end(); }
  auto begin() const { return m_items.begin(); }
  auto end() const { return m_items.end(); }

 private:
  size_t Position(int32_t row, int32_t column) const {
    // Each coordinate is checked by itself, as the position alone can look valid: in a 2 by 3
    // grid, (0, 3) would land on (1, 0). The reported index is computed in 64 bits, so that bad
    // coordinates do not overflow it.
    if (!Contains(row, column)) ThrowIndexOutOfRange(int64_t{row} * m_columns + column, size());
    return static_cast<size_t>(row) * static_cast<size_t>(m_columns) + static_cast<size_t>(column);
  }

  std::vector<T> m_items;
  int32_t m_rows = 0;
  int32_t m_columns = 0;
  bool m_present = false;
};

}  // namespace common
