#pragma once

#include <mutex>

#include "common/core/log/Logger.h"
#include "common/core/time/TimeSpan.h"

namespace common {

// A fault that may come again many times a second for as long as its cause lasts, such as a full disk or a full door.
// It is told when it begins; then, for each period in which it came again, one line says how many times; and its end is
// told once. So the log of a long fault stays a few lines, however hard the load that repeats it. Any thread may tell
// of it.
class RepeatedFault {
 public:
  // A tenth of a minute: a reader watching the console sees that it goes on, and 30 s of it take three lines.
  static constexpr TimeSpan DefaultPeriod{10 * TimeSpan::TicksPerSecond};

  // `what` begins each line of it.
  explicit RepeatedFault(std::string what, LogType type = LogType::Warning, TimeSpan period = DefaultPeriod);

  // It came, as `detail` says: told at its beginning, else counted, and the count told once its period has passed.
  void Happened(std::string_view detail);
  // Its cause has gone: told, with how often and how long it came, when it had begun; nothing otherwise.
  void Ended();
  bool Lasting() const;

 private:
  void Tell(LogType type, const std::string& line) const;

  const std::string m_what;
  const LogType m_type;
  const TimeSpan m_period;
  mutable std::mutex m_lock;
  bool m_lasting = false;
  TimeSpan m_began;
  TimeSpan m_periodBegan;
  int64_t m_times = 0;      // since it began
  int64_t m_uncounted = 0;  // since its last line
};

}  // namespace common
