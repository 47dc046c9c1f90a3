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
  explicit Replay(int64_t fightId) : m_fightId(fightId) {}
  // Empty for a fight that is not kept.
  static Shared<Replay> Find(int64_t fightId);

  void Record(ReplayRecord record) override;
  // Records the side's present board, and from now on what happens on it.
  void Follow(const Side& side);
  // All that has happened so far, and an end.
  Bytes Encode() const;
  // The web's answer to those who ask for the recording, in JSON: made once for each state of the recording and kept
  // as bytes until it changes, so that each reader is given the same bytes and asking costs the main thread nothing.
  // While the fight goes on it is kept for a second at least, so that it shows the fight up to a second before.
  std::shared_ptr<const std::string> Answer();
  static constexpr int64_t Remade = 1000;  // milliseconds
  // The answer for a fight whose recording is not kept.
  static std::string Missing(int64_t fightId);

 private:
  int64_t m_fightId;
  Stopwatch m_clock;
  List<ReplayRecord> m_records;
  std::shared_ptr<const std::string> m_answer;
  size_t m_answered = 0;  // records in the answer
  int64_t m_answeredAt = 0;
  std::vector<Shared<LineGridCellsStatusRecorder>> m_recorders;
};

}  // namespace server
