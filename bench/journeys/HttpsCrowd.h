#pragma once

#include <atomic>
#include <cstdint>

namespace bench {

// What each stranger at the HTTPS port does, over a TLS connection of its own from a loopback address of its own (from
// 127.2.0.1 on), as a program that speaks the wire itself would.
enum class HttpsHabit {
  // Asks for a page and reads it, then sends the header of a report and half of its body, and says no more.
  HalfSentBody,
  // Sends the header of a report of 16 MiB and all of its body but the last byte, then waits for the server to close.
  NearlyWholeBody,
};

// `most` strangers at a time, each on the calling thread in turn, until `done`: half-sent bodies stay open until `most`
// are held, then one more takes the place of the oldest each millisecond; a nearly whole body's connection is made
// again once the server has closed it. Returns how many strangers got as far as sending their body.
int64_t RunHttpsCrowd(int32_t port, HttpsHabit habit, int32_t most, int32_t firstAddress,
                      const std::atomic<bool>& done);

}  // namespace bench
