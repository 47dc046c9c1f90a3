#pragma once

#include <cstdint>

namespace common {

// A clock for simulations in fixed steps. It moves only when told to; times are milliseconds.
class LogicTime {
 public:
  static constexpr int64_t Interval = 33;
  static constexpr float IntervalSeconds = 0.033F;

  static int64_t Now() { return m_now; }
  static float NowSeconds() { return static_cast<float>(m_now) / 1000; }
  static void AddInterval() { m_now += Interval; }

 private:
  static inline int64_t m_now = 0;
};

}  // namespace common
