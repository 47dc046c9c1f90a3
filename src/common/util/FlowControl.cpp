/*
 * Sums values within a time window and latches when the sum reaches the limit.
 */
#include "common/util/FlowControl.h"

namespace common {

void FlowControl::Add(int32_t value) {
  if (m_overloaded) return;
  const DateTime now = DateTime::UtcNow();
  if (!m_flowWindow || now > m_flowWindow->Right) {
    m_flowWindow = {now, now.AddSeconds(UnitSeconds)};
    m_value = value;
  } else if (now >= m_flowWindow->Left) {
    m_value += value;
    m_overloaded = m_value >= MaxValue;
    // The flag is already set, so a handler may call `Reset` here.
    if (m_overloaded) OnOverload(*this);
  }
}

void FlowControl::Reset() {
  m_overloaded = false;
  m_flowWindow.reset();
  m_value = 0;
}

}  // namespace common
