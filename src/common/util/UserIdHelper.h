#pragma once

#include <cstdint>

// Robots have the low user ids, people the rest; 0 and below are nobody's.
namespace common::UserIdHelper {

inline constexpr int32_t MaxRobotId = 9999;

constexpr bool IsRobot(int32_t userId) { return userId >= 1 && userId <= MaxRobotId; }
constexpr bool IsReal(int32_t userId) { return userId > MaxRobotId; }

}  // namespace common::UserIdHelper
