#include <benchmark/benchmark.h>

#include "common/config/ConfigManager.h"
#include "common/config/DefineManager.h"
#include "models/data/boards/LineGridFileDefine.h"
#include "server/core/SyncPublisher.h"
#include "server/fight/board/FightBoard.h"
#include "support/models/ShippedTables.h"

namespace server {
namespace {

// A fight's stalemate checks come many to a link: the fight looks at every tick, and a player links about once a
// second. Every shipped layout is played out, so that the checks meet full and nearly empty boards, reshuffles and
// stalemates.
constexpr int32_t ChecksPerLink = 20;

void StalemateChecksOverFights(benchmark::State& state) {
  const support::ShippedTables tables;
  std::vector<std::pair<Shared<LineGridConfig>, Shared<ChessboardDefine>>> layouts;
  for (const auto& define : DefineManager::Instance().GetDefines<LineGridFileDefine>()) {
    for (const std::string& file : define->FileNames) {
      layouts.emplace_back(ConfigManager::Instance().Get<LineGridConfig>(file),
                           DefineManager::Instance().GetDefine<ChessboardDefine>(define->ChessboardDefineName));
    }
  }
  int64_t checks = 0;
  for (auto _ : state) {
    for (int32_t seed = 0; const auto& [layout, rules] : layouts) {
      FightBoard board(layout, rules, ++seed, [](int64_t) { return NextSyncId(); });
      for (int32_t link = 0; link < 500 && board.PieceCount() > 0; ++link) {
        bool stuck = false;
        for (int32_t check = 0; check < ChecksPerLink; ++check, ++checks) stuck = board.IsStuck();
        board.Advance(1000);
        if (stuck) board.Reshuffle();
        LineGrid::PairList moves;
        if (board.Grid()->DetectConnectCellPair(1, &moves)) board.Hit({moves[0].StartCell, moves[0].EndCell});
      }
    }
  }
  state.counters["checks"] = benchmark::Counter(static_cast<double>(checks), benchmark::Counter::kIsRate);
}
BENCHMARK(StalemateChecksOverFights)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace server
