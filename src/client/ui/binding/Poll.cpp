/*
 * Runs an action, waits, and repeats, with no exit of its own.
 */
#include "client/ui/binding/Poll.h"

#include "common/core/log/Logger.h"

namespace client {

Routine Repeat(int64_t milliseconds, Action action) {
  for (;;) {
    TryAndLog(action);
    // Divided as a double, so 1500 waits 1.5 seconds, not 1.
    co_await Seconds(static_cast<double>(milliseconds) / 1000);
  }
}

}  // namespace client
