#pragma once

#include "common/core/time/Clock.h"
#include "models/replay/LineGridCellsStatusRecorder.h"
#include "server/fight/core/Fighter.h"

namespace server {

// The recording of one fight.
class Replay : public Object, public IReplayRecorder {
 public:
  // Starts a recording. Only the latest few are kept, and only while the server runs.
  static Shared<Replay> Begin(int64_t fightId);
  // Empty for a fight that is not kept.
  static Shared<Replay> Find(int64_t fightId);

  void Record(ReplayRecord record) override;
  // Records the side's present board, and from now on what happens on it.
  void Follow(const Side& side);
  // All that has happened so far, and an end.
  Bytes Encode() const;

 private:
  Stopwatch m_clock;
  List<ReplayRecord> m_records;
  std::vector<Shared<LineGridCellsStatusRecorder>> m_recorders;
};

}  // namespace server
