#pragma once

#include <algorithm>
#include <cmath>

#include "common/core/Namespaces.h"

namespace engine {

// A point, size or scale. In positions y points up.
struct Vec2 {
  float x = 0;
  float y = 0;

  float Length() const { return std::hypot(x, y); }
  // The zero vector stays zero.
  Vec2 Normalized() const { return Length() > 0 ? *this / Length() : Vec2{}; }

  Vec2 operator-() const { return {-x, -y}; }
  Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
  Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
  Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
  Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
  Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
  Vec2& operator+=(Vec2 other) { return *this = *this + other; }
  Vec2& operator-=(Vec2 other) { return *this = *this - other; }
  bool operator==(const Vec2&) const = default;
};

// From the lower-left corner to the upper-right one.
struct Rect {
  Vec2 Min;
  Vec2 Max;

  Vec2 Size() const { return Max - Min; }
  Vec2 Center() const { return (Min + Max) / 2; }
  bool Contains(Vec2 point) const { return point.x >= Min.x && point.x < Max.x && point.y >= Min.y && point.y < Max.y; }
  // Rectangles that only touch do not overlap.
  bool Overlaps(const Rect& other) const {
    return Min.x < other.Max.x && other.Min.x < Max.x && Min.y < other.Max.y && other.Min.y < Max.y;
  }
  bool operator==(const Rect&) const = default;
};

// These go on beyond the ends when t lies outside 0 to 1.
inline float Lerp(float from, float to, float t) { return from + (to - from) * t; }
inline Vec2 Lerp(Vec2 from, Vec2 to, float t) { return from + (to - from) * t; }

// How far `value` has come on the way from `from` to `to`, limited to 0 to 1.
inline float InverseLerp(float from, float to, float value) {
  return from == to ? 0 : std::clamp((value - from) / (to - from), 0.0f, 1.0f);
}

}  // namespace engine
