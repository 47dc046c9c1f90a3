#pragma once

#include "common/core/time/DateTime.h"

namespace common {

// The game server's clock, in Unix time; its dates are those of the server's own time zone.
class IServerTimestamp {
 public:
  virtual ~IServerTimestamp() = default;

  virtual int64_t NowInMilliseconds() const = 0;
  virtual DateTime ConvertToDateTime(int64_t unixTimestamp) const = 0;

  int64_t Now() const { return NowInMilliseconds() / 1000; }
  DateTime NowDateTime() const { return ConvertToDateTime(Now()); }
};

// This machine's clock as the server's: for the server itself, tools and tests.
class SystemServerTimestamp : public IServerTimestamp {
 public:
  explicit SystemServerTimestamp(TimeSpan utcOffset = {}) : m_utcOffset(utcOffset) {}

  int64_t NowInMilliseconds() const override;
  DateTime ConvertToDateTime(int64_t unixTimestamp) const override;

 private:
  TimeSpan m_utcOffset;
};

namespace ServerTimestamp {

// The installed clock; this machine's, in UTC, while there is none.
IServerTimestamp& Instance();
// The caller keeps the clock alive; null takes it out again.
void Install(IServerTimestamp* clock);

}  // namespace ServerTimestamp
}  // namespace common
