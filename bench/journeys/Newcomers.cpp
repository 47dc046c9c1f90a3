#include "Newcomers.h"

#include <algorithm>
#include <cstdlib>
#include <thread>

#include "Crowd.h"
#include "common/core/Format.h"
#include "models/player/Player.h"
#include "serialisation/account/EnterGameMessages.h"
#include "serialisation/economy/CosmeticMessages.h"
#include "support/network/ProtocolClient.h"
#include "support/network/ServerProcess.h"
#include "support/network/TableOverrides.h"

namespace bench {

using namespace common;
using namespace serialisation;
using namespace std::chrono;

seconds CrowdTime(seconds row) {
  const char* asked = std::getenv("TWINPATH_CROWD_SECONDS");
  return asked ? seconds(std::max(1, std::atoi(asked))) : row;
}

namespace {

double Milliseconds(steady_clock::time_point since) {
  return duration<double, std::milli>(steady_clock::now() - since).count();
}

constexpr auto Round = milliseconds(500);

}  // namespace

std::map<std::string, std::string> OpenRegistrations() {
  std::map<std::string, std::string> overrides;
  support::Patch(overrides, "Server/AccountTuning.json", R"({"HashesPerAddress": 100000})");
  return overrides;
}

Outcome Enter(int32_t port, uint32_t host, const std::string& account, const std::string& nickName) {
  Caller caller(port, host);
  const auto registered = caller.AskPast<RegistRspMsg>(RegistReqMsg{.Account = account, .Password = "a-password"});
  if (!registered) return Outcome::ClosedRegistering;
  if (registered->ErrorCode != 0) return Outcome::Refused;
  const auto signedIn = caller.AskPast<LoginRspMsg>(LoginReqMsg{.Account = account, .Password = "a-password"});
  if (!signedIn) return Outcome::ClosedSigningIn;
  if (signedIn->ErrorCode != 0) return Outcome::Refused;
  auto entered = caller.AskPast<EnterGameRspMsg>(EnterGameReqMsg{"Game1"});
  if (entered && entered->ErrorCode == 0 && !entered->Player) {
    const auto made = caller.AskPast<CreatePlayerRspMsg>(CreatePlayerReqMsg{nickName});
    if (!made) return Outcome::ClosedEntering;
    if (made->ErrorCode != 0) return Outcome::Refused;
    if (!caller.AskPast<TakeDefaultRoleRspMsg>(TakeDefaultRoleReqMsg{})) return Outcome::ClosedEntering;
    entered = caller.AskPast<EnterGameRspMsg>(EnterGameReqMsg{"Game1"});
  }
  if (!entered) return Outcome::ClosedEntering;
  return entered->ErrorCode == 0 && entered->Player ? Outcome::In : Outcome::Refused;
}

void Tries::Add(Outcome outcome, double ms) {
  Times.push_back(ms);
  Failed += outcome == Outcome::In ? 0 : 1;
  if (outcome < Outcome::ClosedRegistering) return;
  ++Closed;
  ++ClosedWhile[static_cast<size_t>(outcome) - static_cast<size_t>(Outcome::ClosedRegistering)];
}

double Tries::Worst() {
  std::ranges::sort(Times);
  return Times.empty() ? 0 : Times.back();
}

Honest BesideACrowd(int32_t port, const Hosts& newcomerHost, const Hosts& elsewhere,
                    const std::optional<LoginReqMsg>& returning, const std::atomic<bool>& done, int32_t firstRound) {
  Honest honest;
  for (int32_t round = firstRound; !done; ++round) {
    const auto began = steady_clock::now();
    const Outcome newcomer =
        Enter(port, newcomerHost(round), Format("newcomer-{0}", round), Format("Newcomer{0}", round));
    honest.Newcomers.Add(newcomer, Milliseconds(began));
    if (elsewhere) {
      const auto asked = steady_clock::now();
      const Outcome outcome =
          Enter(port, elsewhere(round), Format("elsewhere-{0}", round), Format("Elsewhere{0}", round));
      honest.Elsewhere.Add(outcome, Milliseconds(asked));
    }
    if (returning) {
      const auto asked = steady_clock::now();
      Caller caller(port, 1);
      const auto answer = caller.AskPast<LoginRspMsg>(*returning);
      const Outcome outcome = !answer                  ? Outcome::ClosedSigningIn
                              : answer->ErrorCode == 0 ? Outcome::In
                                                       : Outcome::Refused;
      honest.Returning.Add(outcome, Milliseconds(asked));
    }
    std::this_thread::sleep_until(began + Round);
  }
  return honest;
}

LoginReqMsg MakeReturning(const support::ServerProcess& server) {
  LoginReqMsg returning{
      .Account = "test-Returning", .Password = "secret-Returning", .Device = "9d4f2a7c1e8b3065f1a2b3c4d5e6f708"};
  support::ProtocolClient(server).EnterAs("Returning");
  if (support::ProtocolClient(server).Ask<LoginRspMsg>(returning).ErrorCode != 0)
    throw std::runtime_error("The returning player could not sign in.");
  return returning;
}

void ReportTries(benchmark::State& state, const std::string& name, Tries& tries) {
  state.counters[name] = static_cast<double>(tries.Times.size());
  state.counters["failed_" + name] = tries.Failed;
  state.counters["closed_" + name] = tries.Closed;
  if (tries.Closed > 0) {
    state.counters["closed_" + name + "_registering"] = tries.ClosedWhile[0];
    state.counters["closed_" + name + "_signing_in"] = tries.ClosedWhile[1];
    state.counters["closed_" + name + "_entering"] = tries.ClosedWhile[2];
  }
  state.counters["worst_" + name + "_ms"] = tries.Worst();
  state.counters[name + "_median_ms"] = tries.Times.empty() ? 0 : tries.Times[tries.Times.size() / 2];
}

}  // namespace bench
