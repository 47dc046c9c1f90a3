#include "appcore/shell/InternalServerTimestamp.h"

namespace appcore {

void InternalServerTimestamp::Setup(int64_t remoteTimestamp, TimeSpan remoteBaseUtcOffset) {
  // The stamp comes from the wire; beyond the calendar its milliseconds would overflow.
  constexpr int64_t Limit = DateTime::MaxTicks / (1000 * TimeSpan::TicksPerMillisecond);
  m_remoteTimestamp = std::clamp(remoteTimestamp, -Limit, Limit);
  m_remoteBaseUtcOffset = remoteBaseUtcOffset;
  m_stopwatch.emplace();
}

int64_t InternalServerTimestamp::NowInMilliseconds() const {
  return m_remoteTimestamp * 1000 + (m_stopwatch ? m_stopwatch->ElapsedMilliseconds() : 0);
}

DateTime InternalServerTimestamp::ConvertToDateTime(int64_t unixTimestamp) const {
  return SystemServerTimestamp(m_remoteBaseUtcOffset).ConvertToDateTime(unixTimestamp);
}

}  // namespace appcore
