/*
 * Serves this machine's clock as the server's until another one is installed.
 */
#include "common/timers/ServerTimestamp.h"

#include <atomic>

#include "common/core/Singleton.h"
#include "common/util/UnixTimestamp.h"

namespace common {
namespace {

struct DefaultClock : SystemServerTimestamp, Singleton<DefaultClock> {};

std::atomic<IServerTimestamp*> installedClock = nullptr;

}  // namespace

int64_t SystemServerTimestamp::NowInMilliseconds() const { return UnixTimestamp::NowInMilliseconds(); }

DateTime SystemServerTimestamp::ConvertToDateTime(int64_t unixTimestamp) const {
  // Takes seconds; with an offset of two hours, 0 becomes 02:00 on 1 January 1970.
  return UnixTimestamp::Epoch().AddSeconds(static_cast<double>(unixTimestamp)) + m_utcOffset;
}

IServerTimestamp& ServerTimestamp::Instance() {
  // Read once, so an `Install` meanwhile cannot make it null between test and use.
  IServerTimestamp* clock = installedClock;
  return clock ? *clock : DefaultClock::Instance();
}

void ServerTimestamp::Install(IServerTimestamp* clock) { installedClock = clock; }

}  // namespace common
