/*
 * Alternates between testing a condition and running the main-thread queue, with a 1 ms sleep
 * between rounds.
 */
#include "support/common/RunUntil.h"

#include <chrono>
#include <stdexcept>
#include <thread>

#include "common/async/MessageLooper.h"
#include "common/core/Format.h"

namespace support {

using namespace common;

void RunUntil(FunctionRef<bool()> condition, std::string_view what) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  // The condition comes before the deadline, so one that already holds returns without running the
  // queue.
  for (; !condition(); std::this_thread::sleep_for(std::chrono::milliseconds(1))) {
    if (std::chrono::steady_clock::now() > deadline)
      throw std::runtime_error(Format("Waited in vain for {0}.", std::string(what)));
    MessageLooper::Instance().RunOnce();
  }
}

}  // namespace support
