#include "server/fight/pvp/Replay.h"

#include <deque>

#include "common/bytes/TextCodes.h"
#include "common/records/Describe.h"
#include "common/records/Json.h"
#include "models/general/EC.h"
#include "serialisation/codec/MessagePackSerializer.h"
#include "server/fight/core/FightTuning.h"

namespace server {

namespace {

// What the web answers with.
struct ReplayAnswer {
  int32_t ErrorCode{};
  int64_t FightId{};
  std::string Data;
};
JSON_RECORD(ReplayAnswer, ErrorCode, FightId, Data);

using KeptReplay = std::pair<int64_t, Shared<Replay>>;

std::deque<KeptReplay>& Kept() {
  static std::deque<KeptReplay> replays;
  return replays;
}

// A copy that belongs to no pool.
Shared<LineGrid> SnapshotOf(const Shared<LineGrid>& grid) {
  return MessagePackSerializer::Deserialize<Shared<LineGrid>>(MessagePackSerializer::Serialize(grid));
}

}  // namespace

Shared<Replay> Replay::Begin(int64_t fightId) {
  while (!Kept().empty() && std::ssize(Kept()) >= FightTuning::Get().KeptReplays) Kept().pop_front();
  return Kept().emplace_back(fightId, New<Replay>(fightId)).second;
}

Shared<Replay> Replay::Find(int64_t fightId) {
  const auto found = std::ranges::find(Kept(), fightId, &KeptReplay::first);
  return found == Kept().end() ? nullptr : found->second;
}

void Replay::Record(ReplayRecord record) {
  record.Sequence = m_clock.Elapsed().Ticks;
  m_records.push_back(std::move(record));
}

void Replay::Follow(const Side& side) {
  const Shared<LineGrid>& grid = side.Board().Grid();
  Record({.RecordType = ReplayRecordType::InitChessboard, .Union = side.Union(), .LineGrid = SnapshotOf(grid)});
  m_recorders.emplace_back(New<LineGridCellsStatusRecorder>(this, side.Union()))->StartRecord(*grid);
  side.Board().OnPieceChanged.Add(this, [this, gridId = grid->Id()](LineCell& cell) {
    Record({.RecordType = ReplayRecordType::CellReborn, .GridCellReBornInfo = {gridId, cell.Snapshot()}});
  });
}

Bytes Replay::Encode() const {
  List<ReplayRecord> records = m_records;
  const int64_t end = records.empty() ? 0 : records.back().Sequence;
  records.push_back({.Sequence = end, .RecordType = ReplayRecordType::BattleOver});
  return MessagePackSerializer::Serialize(records);
}

std::shared_ptr<const std::string> Replay::Answer() {
  // Records are only ever added, so their count tells the state of the recording. A live fight's changes with each
  // move: its answer is made again at most once a `Remade`, however many ask, and one that has ended is made once more.
  const int64_t now = Clock::MonotonicMilliseconds();
  if (!m_answer || (m_answered != m_records.size() && now - m_answeredAt >= Remade)) {
    m_answer =
        std::make_shared<const std::string>(ToJsonText(ReplayAnswer{EC::Success, m_fightId, Base64::Encode(Encode())}));
    m_answered = m_records.size();
    m_answeredAt = now;
  }
  return m_answer;
}

std::string Replay::Missing(int64_t fightId) { return ToJsonText(ReplayAnswer{EC::FightReplayDataNotFound, fightId}); }

}  // namespace server
