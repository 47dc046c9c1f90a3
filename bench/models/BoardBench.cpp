#include <benchmark/benchmark.h>

#include <cstdlib>

#include "models/board/LineGrid.h"
#include "models/board/LineGridConfig.h"
#include "models/board/LinkChecker.h"

namespace {
thread_local int64_t allocations = 0;
}

[[gnu::noinline]] void* operator new(size_t size) {
  ++allocations;
  if (void* memory = std::malloc(size)) return memory;
  throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, size_t) noexcept { std::free(memory); }

namespace models {
namespace {

constexpr int32_t Rows = 12, Columns = 20;
constexpr double FrameSeconds = 1.0 / 60;

// `faceAt` gives a position its face, or -1 to leave it empty.
Shared<LineGrid> Deal(int32_t (*faceAt)(LinePoint)) {
  LineGridConfig layout;
  layout.Picture.Set(std::vector(Rows, std::string(Columns, '1')));
  auto grid = LineGrid::Create();
  int64_t lastId = 0;
  grid->Init(layout, [&](int64_t) { return ++lastId; });
  for (const auto& [id, cell] : grid->Cells) {
    const int32_t face = faceAt(cell->LinePoint());
    if (face < 0) continue;
    cell->CardDefineName.Set("Face" + std::to_string(100 + face));
    cell->CellConnectMethod.Set(LineCellConnectMethod::OnlyCardDefineName);
    cell->State.Set(LineCellState::IsBlock_Destroyable);
  }
  return grid;
}

int32_t Unique(LinePoint point) { return point.Row * Columns + point.Col; }
// Every cell has 119 partners, and none beside it.
int32_t Chequered(LinePoint point) { return (point.Row + point.Col) % 2; }
int32_t FullInsideARing(LinePoint point) {
  return point.Row % (Rows - 1) == 0 || point.Col % (Columns - 1) == 0 ? -1 : Unique(point);
}
// Not a full board, but the one on which paths reach furthest.
int32_t Scattered(LinePoint point) { return point.Row % 2 && point.Col % 2 ? Unique(point) : -1; }

void Stalemate(benchmark::State& state, int32_t (*faceAt)(LinePoint)) {
  const auto grid = Deal(faceAt);
  for (auto _ : state) {
    if (!grid->IsStalemate()) state.SkipWithError("the board has a move");
  }
  // The rate's inverse is the share of a frame, though it is printed with a unit of time.
  state.counters["percent_of_frame"] = {FrameSeconds / 100,
                                        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert};
  grid->Destroy();
}
BENCHMARK_CAPTURE(Stalemate, Chequered, Chequered);
BENCHMARK_CAPTURE(Stalemate, FullInsideARing, FullInsideARing);
BENCHMARK_CAPTURE(Stalemate, Scattered, Scattered);

// The two ends of a full row, linked round the edge.
void LinkCheck(benchmark::State& state) {
  const auto grid = Deal([](LinePoint point) { return std::min(FullInsideARing(point), 0); });
  LinkChecker::Corners path(4);
  int64_t made = 0;
  for (auto _ : state) {
    const int64_t before = allocations;
    if (!LinkChecker::Check(*grid, LinePoint{1, 1}, LinePoint{1, Columns - 2}, path)) state.SkipWithError("no link");
    made += allocations - before;
  }
  state.counters["allocations"] = static_cast<double>(made);
  grid->Destroy();
}
BENCHMARK(LinkCheck);

}  // namespace
}  // namespace models
