// Our table-driven codec beside msgpack-cxx with equivalent structs. Neither side compresses.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <string_view>

#include <unistd.h>

#include <valgrind/callgrind.h>

#define MSGPACK_USE_BOOST
#include <msgpack.hpp>

#include "models/board/LineGrid.h"
#include "serialisation/account/ClientSyncMessages.h"
#include "serialisation/codec/MessagePackSerializer.h"
#include "serialisation/fight/BoardMessages.h"
#include "serialisation/fight/RestoreMessages.h"

namespace serialisation {
namespace {

namespace peer {

// MSGPACK_DEFINE packs the members as an array in the order it lists them, and fills them by
// position when reading. Unpack feeds these structs with our codec's bytes, so each list must keep
// the order in which the codec writes the matching message.
struct SyncUpdate {
  int64_t SyncId;
  std::string PropertyName;
  // Takes whichever type the bytes hold, such as the integer 66 of the sample. It needs
  // MSGPACK_USE_BOOST to be defined before msgpack.hpp is included.
  msgpack::type::variant Value;
  int32_t Index;
  MSGPACK_DEFINE(SyncId, PropertyName, Value, Index);
};

struct Point {
  int32_t Row, Col;
  MSGPACK_DEFINE(Row, Col);
};

struct LinkNotice {
  int32_t OperatorId, Union;
  std::vector<Point> Path;
  int64_t StartCellId, EndCellId;
  MSGPACK_DEFINE(OperatorId, Union, Path, StartCellId, EndCellId);
};

struct Cell {
  int64_t SyncId;
  int32_t UserId;
  std::string DefineName, CardDefineName;
  int32_t MaxHP, HP, State;
  Point Position;
  int32_t ConnectMethod;
  MSGPACK_DEFINE(SyncId, UserId, DefineName, CardDefineName, MaxHP, HP, State, Position, ConnectMethod);
};

struct Board {
  int64_t SyncId;
  int32_t UserId, RowCount, ColCount;
  std::tuple<int32_t, int32_t, std::vector<int64_t>> Layout;
  std::unordered_map<int64_t, std::shared_ptr<Cell>> Cells;
  int32_t MaxCount, DestroyedCount;
  MSGPACK_DEFINE(SyncId, UserId, RowCount, ColCount, Layout, Cells, MaxCount, DestroyedCount);
};

// The keys after the boards hold a few bytes, and are left out.
struct Snapshot {
  // Elements beyond the listed members are ignored when reading, which is why keys can be dropped
  // from the end. Dropping one from the middle would shift each later member onto the wrong
  // element.
  int32_t StateId;
  int64_t RemainingTime;
  std::string LineGridName;
  std::map<int32_t, Board> Boards;
  MSGPACK_DEFINE(StateId, RemainingTime, LineGridName, Boards);
};

using Restore = std::tuple<Snapshot>;

}  // namespace peer

ClientSyncUpdateMsg SyncUpdate() { return {120'345, "State", 66, -1}; }

NotifyConnectLineCellMsg LinkNotice() { return {10'000, 1, {{1, 2}, {0, 2}, {0, 9}, {3, 9}}, 120'345, 120'399}; }

// Builds the large sample: 6 boards of 240 cells, 1,440 in all. The ids run on from one board to
// the next, from 100,001 to 101,440, so none repeats.
PVPRestoreSyncDataMsg SixBoards() {
  constexpr int32_t rows = 12, columns = 20;
  const auto data = New<PVPRestoreFightSyncData>();
  data->LineGridName = "Board";
  int64_t id = 100'000;
  for (int32_t team = 0; team < 6; ++team) {
    LineGrid& board = *(data->LineGrids[team] = New<LineGrid>());
    board.GridLayout = {rows, columns};
    for (int32_t position = 0; position < rows * columns; ++position) {
      LineCell& cell = *board.Cells.Add(++id, New<LineCell>());
      cell.SyncId.Set(id);
      cell.DefineName.Set("1");
      cell.CardDefineName.Set("Card_" + std::to_string(position % 24));
      // Cells are laid out row by row: position 47 falls on row 2, column 7. The layout holds the
      // cell's id at the same spot.
      cell.LinePoint.Set({position / columns, position % columns});
      board.GridLayout(position / columns, position % columns) = id;
    }
  }
  return {data};
}

// The handle that unpack returns dies at the end of the statement, so the result must own all it
// holds; the peer structs do, with their own strings and vectors. A value of the wrong type throws
// msgpack::type_error.
template <class Peer>
Peer Unpack(const Bytes& bytes) {
  return msgpack::unpack(AsText(bytes).data(), bytes.size())->as<Peer>();
}

template <class Message>
void Write(benchmark::State& state, Message (*make)()) {
  const Message message = make();
  for (auto _ : state)
    benchmark::DoNotOptimize(MessagePackSerializer::Serialize(TypeOf<Message>, &message, Uncompressed));
}

template <class Message>
void Read(benchmark::State& state, Message (*make)()) {
  const Bytes bytes = MessagePackSerializer::Serialize(make(), Uncompressed);
  for (auto _ : state) benchmark::DoNotOptimize(MessagePackSerializer::Deserialize<Message>(bytes, Uncompressed));
}

// The peer's message is unpacked from our codec's own bytes, so both sides write the same values
// without a second set of samples. The unnamed last argument serves just to deduce Peer.
template <class Message, class Peer>
void PeerWrite(benchmark::State& state, Message (*make)(), Peer) {
  const Peer message = Unpack<Peer>(MessagePackSerializer::Serialize(make(), Uncompressed));
  msgpack::sbuffer buffer;
  for (auto _ : state) {
    // Clearing keeps the allocated memory, so later rounds write into a buffer that has already
    // grown.
    buffer.clear();
    msgpack::pack(buffer, message);
    benchmark::DoNotOptimize(buffer.data());
  }
}

template <class Message, class Peer>
void PeerRead(benchmark::State& state, Message (*make)(), Peer) {
  const Bytes bytes = MessagePackSerializer::Serialize(make(), Uncompressed);
  for (auto _ : state) benchmark::DoNotOptimize(Unpack<Peer>(bytes));
}

// Registers four benchmarks under names such as Write/SyncUpdate and PeerWrite/SyncUpdate.
// RatioReporter::Finalize puts the same names together to find its pairs, so a function or sample
// renamed here must be renamed there too.
#define COMPARE(make, Peer)                         \
  BENCHMARK_CAPTURE(Write, make, make);             \
  BENCHMARK_CAPTURE(PeerWrite, make, make, Peer{}); \
  BENCHMARK_CAPTURE(Read, make, make);              \
  BENCHMARK_CAPTURE(PeerRead, make, make, Peer{})

COMPARE(SyncUpdate, peer::SyncUpdate);
COMPARE(LinkNotice, peer::LinkNotice);
COMPARE(SixBoards, peer::Restore);

// Under callgrind, each figure is counted in instructions instead, which do not change with the machine's load: every
// operation runs once to warm its caches and pools, then a fixed number of times between a reset of the counters and a
// dump named after it. The dumps are read back from the files that `--callgrind-out-file` names.
constexpr int countedRounds = 200;

// The message is made along with the closure and lives in it, so calling the operation runs the
// serialising and none of the set-up.
template <class Message>
std::function<void()> CountedWrite(Message (*make)()) {
  return [message = make()] {
    benchmark::DoNotOptimize(MessagePackSerializer::Serialize(TypeOf<Message>, &message, Uncompressed));
  };
}

template <class Message>
std::function<void()> CountedRead(Message (*make)()) {
  return [bytes = MessagePackSerializer::Serialize(make(), Uncompressed)] {
    benchmark::DoNotOptimize(MessagePackSerializer::Deserialize<Message>(bytes, Uncompressed));
  };
}

// The buffer sits behind a shared_ptr because std::function needs a copyable callable, which an
// sbuffer held by value would prevent, and because the lambda's call operator is const. Copies of
// one operation therefore write to the same buffer.
template <class Message, class Peer>
std::function<void()> CountedPeerWrite(Message (*make)(), Peer) {
  return [message = Unpack<Peer>(MessagePackSerializer::Serialize(make(), Uncompressed)),
          buffer = std::make_shared<msgpack::sbuffer>()] {
    buffer->clear();
    msgpack::pack(*buffer, message);
    benchmark::DoNotOptimize(buffer->data());
  };
}

template <class Message, class Peer>
std::function<void()> CountedPeerRead(Message (*make)(), Peer) {
  return [bytes = MessagePackSerializer::Serialize(make(), Uncompressed)] {
    benchmark::DoNotOptimize(Unpack<Peer>(bytes));
  };
}

struct Counted {
  const char* figure;
  const char* label;
  std::function<void()> ours, peer;
};

#define COUNTED(make, Peer)                                                                \
  Counted{#make, "written", CountedWrite(make), CountedPeerWrite(make, Peer{})}, Counted { \
#make, "read", CountedRead(make), CountedPeerRead(make, Peer{})                        \
  }

// The instructions of one dump: the "summary:" line of the file that callgrind wrote for it.
uint64_t DumpedInstructions(const std::string& file) {
  std::FILE* dump = std::fopen(file.c_str(), "r");
  // Zero stands for no figure, whether the file is absent or holds no summary line, and
  // CountInstructions stops on it.
  if (dump == nullptr) return 0;
  uint64_t instructions = 0;
  char line[512];
  while (std::fgets(line, sizeof line, dump) != nullptr)
    if (std::sscanf(line, "summary: %lu", &instructions) == 1) break;
  std::fclose(dump);
  return instructions;
}

int CountInstructions(const std::string& outFile) {
  const std::vector<Counted> figures = {COUNTED(SyncUpdate, peer::SyncUpdate), COUNTED(LinkNotice, peer::LinkNotice),
                                        COUNTED(SixBoards, peer::Restore)};
  int dumps = 0;
  // Callgrind numbers its dumps from 1, and the counter keeps step with it: the first row reads .1
  // for ours and .2 for msgpack-cxx, the sixth .11 and .12. Another dump requested in between
  // would make each later row read the wrong file.
  const auto count = [&](const std::function<void()>& operation) {
    operation();
    CALLGRIND_ZERO_STATS;
    for (int round = 0; round < countedRounds; ++round) operation();
    CALLGRIND_DUMP_STATS;
    // The division is of integers: 50,100 instructions over 200 rounds give 250.
    return DumpedInstructions(outFile + "." + std::to_string(++dumps)) / countedRounds;
  };
  constexpr double target = 1.0;
  std::printf("Codec, ours / msgpack-cxx, instructions per operation (callgrind; target: at most %.2f)\n", target);
  for (const Counted& figure : figures) {
    const uint64_t ours = count(figure.ours), peer = count(figure.peer);
    // Outside valgrind the callgrind macros do nothing, so no dump appears and the first row ends
    // the run with exit code 1.
    if (ours == 0 || peer == 0) {
      std::fprintf(stderr, "no callgrind dump in %s.N: run under valgrind --tool=callgrind --callgrind-out-file=%s\n",
                   outFile.c_str(), outFile.c_str());
      return 1;
    }
    const double ratio = static_cast<double>(ours) / static_cast<double>(peer);
    std::printf("  %-12s %-8s %9lu / %9lu  %5.2f  %s\n", figure.figure, figure.label, ours, peer, ratio,
                ratio <= target ? "met" : "missed");
  }
  return 0;
}

// The usual table, then each figure as a ratio to msgpack-cxx.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  // Colour codes go to a terminal, but not into a file or a pipe.
  RatioReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Defaults : OO_Tabular) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      // Each repetition arrives as an iteration run, and the library adds a median of its own when
      // there are several. Either may be missing, as when only aggregates are reported, so both
      // are kept and Median prefers the library's.
      if (run.run_type == Run::RT_Iteration) m_samples[run.run_name.str()].push_back(run.GetAdjustedCPUTime());
      if (run.aggregate_name == "median") m_medians[run.run_name.str()] = run.GetAdjustedCPUTime();
    }
  }

  void Finalize() override {
    ConsoleReporter::Finalize();
    // Times move with the machine's load, so the verdict is the instruction count's (`--instructions`).
    std::printf("\nCodec, ours / msgpack-cxx, median CPU time\n");
    for (const char* figure : {"SyncUpdate", "LinkNotice", "SixBoards"}) {
      for (const auto& [ours, label] : {std::pair("Write", "written"), {"Read", "read"}}) {
        const std::string name = std::string(ours) + "/" + figure, peer = "Peer" + name;
        // A benchmark filter may have left out one side, and then there is no ratio to give.
        if (!Has(name) || !Has(peer)) continue;
        const double ratio = Median(name) / Median(peer);
        std::printf("  %-12s %-8s %5.2f\n", figure, label, ratio);
      }
    }
  }

 private:
  bool Has(const std::string& name) const { return m_medians.contains(name) || m_samples.contains(name); }
  // Call it only for a name that Has accepts: the lookup in m_samples would otherwise add an empty
  // list, which has no middle.
  double Median(const std::string& name) {
    if (const auto found = m_medians.find(name); found != m_medians.end()) return found->second;
    std::vector<double>& samples = m_samples[name];
    // A partial sort is enough to put the middle sample in its place. An even count takes the
    // upper of the two middle ones: of 4 samples, the third smallest.
    std::ranges::nth_element(samples, samples.begin() + static_cast<ptrdiff_t>(samples.size() / 2));
    return samples[samples.size() / 2];
  }

  std::map<std::string, double> m_medians;
  std::map<std::string, std::vector<double>> m_samples;
};

}  // namespace
}  // namespace serialisation

// `--instructions=FILE` counts instead of timing; FILE is callgrind's `--callgrind-out-file`.
int main(int argc, char** argv) {
  constexpr std::string_view counting = "--instructions=";
  // "--instructions=out.cg" hands "out.cg" to CountInstructions. Beside any other argument the
  // option goes to the benchmark library instead, which reports it as unrecognised.
  if (argc == 2 && std::string_view(argv[1]).starts_with(counting))
    return serialisation::CountInstructions(std::string(std::string_view(argv[1]).substr(counting.size())));
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  serialisation::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
}
