#pragma once

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "serialisation/account/SignInMessages.h"

namespace support {
class ServerProcess;
}  // namespace support

namespace bench {

// What honest newcomers meet beside the crowds that the gateway must let go before them, the server on two processors
// of its own and the crowd on the others (`GivingWayBench.cpp`, `InTheGameCrowdsBench.cpp`).
inline constexpr int32_t GivingWayServerCores = 2;

// As long as the row says, or as many seconds as TWINPATH_CROWD_SECONDS says, for a shorter try.
std::chrono::seconds CrowdTime(std::chrono::seconds row);

// The server's registrations are bounded by address, and every honest newcomer of a row may come from 127.0.0.1.
std::map<std::string, std::string> OpenRegistrations();

// What became of one honest player's try: in, refused by an answer, or his connection closed (or unanswered) while he
// registered, signed in or entered.
enum class Outcome { In, Refused, ClosedRegistering, ClosedSigningIn, ClosedEntering };

// Registers, signs in and enters from `host` on one connection, making the player when the account has none.
Outcome Enter(int32_t port, uint32_t host, const std::string& account, const std::string& nickName);

// One kind of honest player's tries: each one's time in milliseconds, and how many failed, of them how many because the
// connection was closed or went unanswered, and of those how many while registering, signing in and entering.
struct Tries {
  std::vector<double> Times;
  int32_t Failed = 0, Closed = 0;
  std::array<int32_t, 3> ClosedWhile{};

  void Add(Outcome outcome, double ms);
  double Worst();
};

struct Honest {
  Tries Newcomers, Elsewhere, Returning;
};

// Whence a round's newcomer comes.
using Hosts = std::function<uint32_t(int32_t round)>;

// Every half second until `done`: a newcomer from `newcomerHost`, another from `elsewhere` if there is one, and the
// returning player from 127.0.0.1 if there is one, each on a connection of his own. The rounds are counted from
// `firstRound`, which names the newcomers' accounts, so that two threads of newcomers name theirs apart.
Honest BesideACrowd(int32_t port, const Hosts& newcomerHost, const Hosts& elsewhere,
                    const std::optional<serialisation::LoginReqMsg>& returning, const std::atomic<bool>& done,
                    int32_t firstRound = 0);

// A player who has played before, and whose account knows his device: an id as long as the client's, as the server
// checks only such a device without the slow hash.
serialisation::LoginReqMsg MakeReturning(const support::ServerProcess& server);

// The tries' counters, under `name`.
void ReportTries(benchmark::State& state, const std::string& name, Tries& tries);

}  // namespace bench
