#pragma once

#include "common/core/Event.h"
#include "common/core/time/DateTime.h"

namespace common {

// Counts events in a window of time, which the first event after the previous window opens. When a later event of the
// window brings the count to `MaxValue`, it raises `OnOverload` and ignores everything until `Reset`.
class FlowControl {
 public:
  explicit FlowControl(int32_t maxValue, int32_t unitSeconds = 1) : MaxValue(maxValue), UnitSeconds(unitSeconds) {}

  Event<FlowControl&> OnOverload;
  int32_t MaxValue;
  int32_t UnitSeconds;

  bool Overloaded() const { return m_overloaded; }
  int32_t Value() const { return m_value; }

  void Add(int32_t value);
  void Reset();

 private:
  // Both ends belong to it.
  struct FlowWindow {
    DateTime Left;
    DateTime Right;
  };

  bool m_overloaded = false;
  int32_t m_value = 0;
  std::optional<FlowWindow> m_flowWindow;
};

}  // namespace common
