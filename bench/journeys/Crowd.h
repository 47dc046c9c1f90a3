#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <string>

namespace bench {

// What each connection of a crowd does once it is open.
enum class CrowdHabit {
  // Announces the largest TCP frame and sends all of it but its last byte, as fast as the server takes it.
  UnfinishedFrame,
  // Sends its ping every 20 s, and nothing else.
  Pinging,
  // The same, its first ping as soon as it is open.
  PingingAtOnce,
  // Sends one ping as soon as it is open, and then nothing.
  OnePing,
};

struct CrowdSize {
  int32_t Addresses = 0;
  int32_t PerAddress = 0;
};

// `PerAddress` TCP connections from each of `Addresses` loopback addresses (from 127.2.0.1 on, never 127.0.0.1), all
// on the calling thread, until `done`. What the server sends is read and dropped, and a connection that it closes is
// opened again after `comeBack`. Returns how many connections were opened.
int64_t RunCrowd(int32_t port, CrowdHabit habit, CrowdSize size, const std::string& ping,
                 std::chrono::milliseconds comeBack, const std::atomic<bool>& done);

}  // namespace bench
