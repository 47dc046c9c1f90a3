#pragma once

#include <algorithm>
#include <cstdint>

namespace common {

struct Point2 {
  int32_t x{};
  int32_t y{};

  bool operator==(const Point2&) const = default;
};

struct Rect2 {
  Point2 TopLeft;
  Point2 BottomRight;

  // A point on an edge is outside.
  bool InRect(int32_t x, int32_t y) const {
    return TopLeft.x < x && x < BottomRight.x && TopLeft.y < y && y < BottomRight.y;
  }
  bool InRect(Point2 point) const { return InRect(point.x, point.y); }

  int32_t GetWidth() const { return BottomRight.x - TopLeft.x; }
  int32_t GetHeight() const { return BottomRight.y - TopLeft.y; }

  // The rectangle spanned by this one's top left and the other's bottom right; not their union.
  Rect2 Merge(const Rect2& other) const {
    const auto [left, right] = std::minmax(TopLeft.x, other.BottomRight.x);
    const auto [top, bottom] = std::minmax(TopLeft.y, other.BottomRight.y);
    return {{left, top}, {right, bottom}};
  }
};

}  // namespace common
