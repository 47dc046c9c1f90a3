#pragma once

#include <memory>

#include "network/SendBudget.h"

namespace network {

// What a server's connections may keep waiting to be sent, and how fast their readers must take it.
struct SendLimits {
  // Of one connection; zero sets no bound. A message that finds none of its connection's waiting always goes.
  size_t QueueLimit = 0;
  // Shared with the other transports' connections; none bounds each connection alone.
  std::shared_ptr<SendBudget> InAll;
  // What the system may hold to send of one connection (which it doubles for its own bookkeeping), set as it is
  // accepted in place of the system's own, which grows to megabytes for a reader that never reads. Zero leaves it.
  size_t SendBuffer = 0;
  // While something waits to be sent, the reader takes it at this rate in bytes a second or faster, counted from when
  // it began to wait, less what the system may hold (`SendBuffer`); one that falls behind is reset, so that the system
  // lets go at once of what it held for him. Zero judges no reader.
  size_t SlowestReader = 0;
};

}  // namespace network
