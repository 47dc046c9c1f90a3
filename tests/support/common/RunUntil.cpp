#include "support/common/RunUntil.h"

#include <chrono>
#include <stdexcept>
#include <thread>

#include "common/async/MessageLooper.h"

namespace support {

void RunUntil(common::FunctionRef<bool()> condition, std::string_view what) {
  // The steady clock, not the game's, which a test may have stopped.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  for (; !condition(); std::this_thread::sleep_for(std::chrono::milliseconds(1))) {
    if (std::chrono::steady_clock::now() > deadline)
      throw std::runtime_error("Waited in vain for " + std::string(what) + ".");
    common::MessageLooper::Instance().RunOnce();
  }
}

}  // namespace support
