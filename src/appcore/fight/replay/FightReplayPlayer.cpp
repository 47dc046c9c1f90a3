/*
 * Plays records from a repeating timer, whose ticks advance the elapsed time and hand out the next
 * record when it is due.
 */
#include "appcore/fight/replay/FightReplayPlayer.h"

namespace appcore {

void FightReplayPlayer::Play() {
  m_status = ReplayPlayerStatus::Playing;
  if (!m_timer.Active()) m_timer.Every(TickInterval, this, &FightReplayPlayer::DoTick);
}

void FightReplayPlayer::Pause() {
  // Pausing a stopped player leaves its status alone.
  if (m_status == ReplayPlayerStatus::Playing) m_status = ReplayPlayerStatus::Paused;
  m_timer.Stop();
}

void FightReplayPlayer::Stop() {
  m_timer.Stop();
  m_status = ReplayPlayerStatus::Stoped;
  m_playingFrameIndex = 0;
  m_elapsedMs = 0;
  SetPlayMultiple(1);
  OnStop(*this);
}

void FightReplayPlayer::SetPlayMultiple(int32_t multiple) {
  if (multiple < 1 || multiple > MaxPlayMultiple || multiple == m_playMultiple) return;
  m_playMultiple = multiple;
  OnPlayMultipleChanged(*this, multiple);
}

void FightReplayPlayer::DoTick() {
  if (m_playingFrameIndex >= m_records.size()) return Stop();
  m_elapsedMs += m_playMultiple * TickInterval;
  // Sequence is in TimeSpan ticks, 10,000 to the millisecond: 2,500,000 is 250 ms, reached on the
  // third tick at normal speed.
  if (m_records[m_playingFrameIndex].Sequence / TimeSpan::TicksPerMillisecond <= m_elapsedMs)
    OnTick(*this, m_records[m_playingFrameIndex++]);
}

}  // namespace appcore
