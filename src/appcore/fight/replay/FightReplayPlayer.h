#pragma once

#include "common/timers/Timer.h"
#include "models/replay/ReplayRecord.h"

namespace appcore {

// A clock for a recorded fight: it hands out each record once its time has come, at most one on each tick.
class FightReplayPlayer : public Object {
 public:
  static constexpr int32_t TickInterval = 100;  // milliseconds
  static constexpr int32_t MaxPlayMultiple = 4;

  Event<FightReplayPlayer&, const ReplayRecord&> OnTick;
  Event<FightReplayPlayer&, int32_t> OnPlayMultipleChanged;
  // Also on the tick after the last record.
  Event<FightReplayPlayer&> OnStop;

  FightReplayPlayer(int64_t fightId, std::vector<ReplayRecord> records)
      : m_fightId(fightId), m_records(std::move(records)) {}

  int64_t FightId() const { return m_fightId; }
  ReplayPlayerStatus Status() const { return m_status; }

  void Play();
  void Pause();
  // Rewinds, and goes back to the normal speed.
  void Stop();

  int32_t PlayMultiple() const { return m_playMultiple; }
  // Ignores a speed that it does not have.
  void SetPlayMultiple(int32_t multiple);
  void IncSpeed() { SetPlayMultiple(m_playMultiple + 1); }
  void DecSpeed() { SetPlayMultiple(m_playMultiple - 1); }

 private:
  void DoTick();

  const int64_t m_fightId;
  const std::vector<ReplayRecord> m_records;
  ReplayPlayerStatus m_status = ReplayPlayerStatus::Stoped;
  int32_t m_playMultiple = 1;
  size_t m_playingFrameIndex = 0;
  int64_t m_elapsedMs = 0;
  Timer m_timer{TimerType::Frame, "FightReplayPlayer"};
};

using IReplayPlayer = FightReplayPlayer;

}  // namespace appcore
