#pragma once

#include <compare>
#include <cstdint>

namespace models {

// A position on a board, counted from its top left.
struct LinePoint {
  int32_t Row{};
  int32_t Col{};

  auto operator<=>(const LinePoint&) const = default;  // NOLINT(modernize-use-nullptr): a false alarm
  LinePoint operator+(LinePoint other) const { return {Row + other.Row, Col + other.Col}; }
  LinePoint operator-(LinePoint other) const { return {Row - other.Row, Col - other.Col}; }
};

struct LinePointPair {
  LinePoint StartPoint;
  LinePoint EndPoint;
};

// The cells at two positions change places.
struct LineCellPositionExchangeInfo {
  LinePoint Point1;
  LinePoint Point2;

  bool operator==(const LineCellPositionExchangeInfo&) const = default;
};

namespace Step {
inline constexpr LinePoint Up{-1, 0}, Down{1, 0}, Left{0, -1}, Right{0, 1};
}

}  // namespace models
