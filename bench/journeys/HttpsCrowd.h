#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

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

// `most` strangers, each on the calling thread in turn, from `addresses` loopback addresses in turn (from the
// `firstAddress`th on, as above): each opens a TLS connection that offers a receive window of 4 KiB, asks once for
// `target` and never reads, until `done`. Returns how many asked.
int64_t RunSlowReaders(int32_t port, const std::string& target, int32_t most, int32_t firstAddress, int32_t addresses,
                       const std::atomic<bool>& done);

// `most` readers at once, each on the calling thread in turn, from `addresses` loopback addresses in turn: each opens a
// TLS connection, asks once for `target` and takes its answer at `bytesPerSecond`, until `done`; one that the server
// closes, or whose answer has come whole, is made again. Returns how many asked.
int64_t RunPacedReaders(int32_t port, const std::string& target, int32_t most, int32_t firstAddress, int32_t addresses,
                        size_t bytesPerSecond, const std::atomic<bool>& done);

// One keep-alive TLS connection from the `address`th loopback address, with `inFlight` requests for `target` sent
// ahead of their answers, one more sent as each answer has come whole, until `done`; it is made again when the server
// closes it. `headers` are lines of the request's own, each ending in CRLF. Returns how many answers came whole.
int64_t RunPipelinedAsker(int32_t port, const std::string& target, int32_t inFlight, int32_t address,
                          const std::atomic<bool>& done, const std::string& headers = "");

// `most` readers that never read, each on the calling thread in turn, from `addresses` loopback addresses in turn (as
// above): each opens a TLS connection that offers a receive window of `window` bytes, sends `requests` requests for
// `target` at once (with `headers`, as above) and reads nothing; one that the server ends is made again, until `done`.
// Returns how many were made.
int64_t RunDeafReaders(int32_t port, const std::string& target, const std::string& headers, int32_t requests,
                       int window, int32_t most, int32_t firstAddress, int32_t addresses,
                       const std::atomic<bool>& done);

// An upload to `target` with that token, over a TLS connection of its own from 127.0.0.1, its body sent at
// `bytesPerSecond`: the answer's head and body, or empty when the connection ended before the answer came whole.
std::string PacedUpload(int32_t port, const std::string& target, const std::string& token, const std::string& body,
                        size_t bytesPerSecond);

// `most` uploads to `target` at a time, each from the next of `senders` (a loopback host, as `Loopback` takes it, and a
// player's token) in turn: each sends the header of `body` and the first `sent` bytes of it, then stalls; one that the
// server closes is made again with the next sender, until `done`. Returns how many got as far as stalling.
int64_t RunStalledUploads(int32_t port, const std::string& target,
                          const std::vector<std::pair<uint32_t, std::string>>& senders, const std::string& body,
                          size_t sent, int32_t most, const std::atomic<bool>& done);

// What the system's TCP holds in all, of every program on the machine, and the sockets that their programs have closed
// and that still hold what they had to send, as /proc/net/sockstat has them.
struct TcpTotals {
  double MiB = 0;
  int32_t Orphans = 0;
};
TcpTotals SystemTcp();

// The connections that the process on that local port holds open, as the system's table of TCP sockets has them: one
// that the server has closed, whose unread answer the system still tries to deliver, is not among them.
int32_t EstablishedAt(int32_t port);

// A request for `target` over a TLS connection of its own from 127.0.0.1: the milliseconds to its handshake's end and
// to its answer's, from its connection; -1 for both when it failed.
std::array<double, 2> TimedAsk(int32_t port, const std::string& target);

}  // namespace bench
