/*
 * Condenses a stream of reports into an opening line, a summary per period and a closing line. No
 * timer runs here: a summary is written only when a report arrives after the period is over. What
 * came after the last summary therefore shows up only in the total that `Ended` gives.
 */
#include "common/core/log/RepeatedFault.h"

#include <cmath>

#include "common/core/time/Clock.h"

namespace common {
namespace {

// Whole seconds, as a reader counts them.
int64_t SecondsOf(TimeSpan span) { return std::llround(span.TotalSeconds()); }

}  // namespace

RepeatedFault::RepeatedFault(std::string what, LogType type, TimeSpan period)
    : m_what(std::move(what)), m_type(type), m_period(period) {}

void RepeatedFault::Happened(std::string_view detail) {
  const std::lock_guard guard(m_lock);
  const TimeSpan now = Clock::Monotonic();
  ++m_times;
  // The exchange marks the fault as lasting and tells whether it was so before, so just the first
  // report gets in here. Setting the total to 1 drops the count left by an earlier fault.
  if (!std::exchange(m_lasting, true)) {
    m_began = m_periodBegan = now;
    m_times = 1;
    m_uncounted = 0;
    return Tell(m_type, Format("{0}: {1}", m_what, detail));
  }
  ++m_uncounted;
  // With a period of 10 s and reports at 0, 3, 7 and 12 s, the first is told at once, the next two
  // are only counted, and the last writes "3 times more in the last 12 s".
  if (now - m_periodBegan < m_period) return;
  Tell(m_type, Format("{0}: {1} times more in the last {2} s, still going on; the last: {3}", m_what, m_uncounted,
                      SecondsOf(now - m_periodBegan), detail));
  m_periodBegan = now;
  m_uncounted = 0;
}

void RepeatedFault::Ended() {
  const std::lock_guard guard(m_lock);
  if (!std::exchange(m_lasting, false)) return;
  Tell(LogType::Info,
       Format("{0}: over, after {1} times in {2} s", m_what, m_times, SecondsOf(Clock::Monotonic() - m_began)));
}

bool RepeatedFault::Lasting() const {
  const std::lock_guard guard(m_lock);
  return m_lasting;
}

// Called with `m_lock` held, which keeps the lines in the order of the events. That mutex is not
// recursive, so a log handler must not call back into the same object.
void RepeatedFault::Tell(LogType type, const std::string& line) const {
  switch (type) {
    case LogType::Info:
      return Logger::LogInfo(line);
    case LogType::Warning:
      return Logger::LogWarning(line);
    case LogType::Error:
      return Logger::LogError(line);
  }
}

}  // namespace common
