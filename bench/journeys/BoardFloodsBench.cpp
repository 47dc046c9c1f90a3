// Thirty players in the game ask for the score board again and again, over TCP or KCP, while a fighter links: how many
// answers a second the server makes, what each costs its main thread, and what the fighter's links wait meanwhile.

#include <unistd.h>

#include <fstream>
#include <sstream>
#include <thread>

#include "Crowd.h"
#include "common/core/Format.h"
#include "serialisation/progression/RankMessages.h"
#include "support/models/ShippedTables.h"
#include "support/network/FightFollower.h"
#include "support/network/ServerProcess.h"
#include "support/network/TableOverrides.h"

namespace bench {
namespace {

using namespace common;
using namespace serialisation;
using namespace std::chrono;

constexpr int32_t Askers = 30;
constexpr seconds Flooded{20};

// The processor time that a process's main thread has spent, in seconds.
double MainThreadSeconds(pid_t process) {
  std::ifstream file(Format("/proc/{0}/task/{0}/stat", process));
  std::string line;
  std::getline(file, line);
  // The fields after the command's name, which is in parentheses and may hold spaces.
  std::istringstream fields(line.substr(line.rfind(')') + 2));
  std::string field;
  double ticks = 0;
  for (int32_t i = 3; fields >> field; ++i) {
    if (i == 14 || i == 15) ticks += std::stod(field);  // user and system time
    if (i == 15) break;
  }
  return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// Each asker asks as soon as his last answer has come, or 200 times a second at most where `paced`, over the gateway of
// that scheme.
void BoardFlood(benchmark::State& state, bool paced, const char* scheme) {
  for (auto _ : state) {
    std::vector<double> times;
    double perSecond = 0, mainMsPerAnswer = 0;
    try {
      support::ShippedTables tables;
      auto overrides = support::BriskFights("Board_Picnic", 3'600'000, R"({"SeriousDuration": 300})");
      overrides["Server/AccountTuning.json"] = R"({"HashesPerConnection": 100000, "HashesPerAddress": 100000})";
      support::ServerProcess server(overrides);
      support::FightFollower fighter(server, "Fighter");
      std::vector<std::unique_ptr<support::ProtocolClient>> askers;
      askers.reserve(Askers);
      for (int32_t i = 0; i < Askers; ++i) {
        askers.push_back(std::make_unique<support::ProtocolClient>(server, scheme));
        askers.back()->EnterAs(Format("Asker{0}", i));
      }
      std::atomic<bool> done = false;
      std::atomic<int64_t> answered = 0;
      std::vector<std::jthread> asking;
      asking.reserve(Askers);
      for (auto& asker : askers) {
        asking.emplace_back([&, &asker = *asker] {
          auto next = steady_clock::now();
          try {
            while (!done) {
              asker.Ask<GetScoreRanksRspMsg>(GetScoreRanksReqMsg{ScoreRankType::ThisWeek, 0});
              ++answered;
              if (!paced) continue;
              next = std::max(next + 5ms, steady_clock::now() - 5ms);
              std::this_thread::sleep_until(next);
            }
          } catch (const std::exception&) {
            // a connection that the server closed asks no more
          }
        });
      }
      std::this_thread::sleep_for(1s);  // the flood under way
      const auto start = steady_clock::now();
      const int64_t answeredBefore = answered;
      const double mainBefore = MainThreadSeconds(server.ProcessId());
      times = LinkTimes(fighter, start + Flooded, 100'000, 50ms);
      const double elapsed = duration<double>(steady_clock::now() - start).count();
      const auto answers = static_cast<double>(answered - answeredBefore);
      mainMsPerAnswer = (MainThreadSeconds(server.ProcessId()) - mainBefore) * 1000 / std::max(answers, 1.0);
      perSecond = answers / elapsed;
      done = true;
    } catch (const std::exception& failure) {
      state.SkipWithError(failure.what());
      break;
    }
    std::ranges::sort(times);
    state.SetIterationTime(0);
    state.counters["answers_per_s"] = perSecond;
    state.counters["main_us_per_answer"] = mainMsPerAnswer * 1000;
    state.counters["links"] = static_cast<double>(times.size());
    if (times.empty()) continue;
    state.counters["median_ms"] = times[times.size() / 2];
    state.counters["p99_ms"] = times[times.size() * 99 / 100];
    state.counters["worst_ms"] = times.back();
  }
}
BENCHMARK_CAPTURE(BoardFlood, Paced, true, "tcp")->Iterations(1)->UseManualTime();
BENCHMARK_CAPTURE(BoardFlood, AsFastAsAnswered, false, "tcp")->Iterations(1)->UseManualTime();
BENCHMARK_CAPTURE(BoardFlood, KcpPaced, true, "kcp")->Iterations(1)->UseManualTime();

}  // namespace
}  // namespace bench
