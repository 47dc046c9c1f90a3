#pragma once

#include <numbers>

#include "engine/scene/Node.h"

// For boxes and arrows that hang beside a point of the world, on its side towards the centre of the screen.
namespace client {

inline Vec2 PivotFacing(Vec2 point) { return {point.x > 0 ? 1.0f : 0.0f, point.y > 0 ? 1.0f : 0.0f}; }

// Turns the node's right side to the point.
inline void LookAt2D(NodeRef node, Vec2 point) {
  const Vec2 way = point - node->Position();
  node->SetRotation(std::atan2(way.y, way.x) * 180 / std::numbers::pi_v<float>);
}

}  // namespace client
