/*
 * Turns a running time into positions within a loop and raises the handlers of a tween or
 * sequence. Seek is the single way in: it waits out the delay, calls Begin once, lets ShowLoops
 * pick the loop and the position for Show, then raises Update and Complete. Any handler may kill
 * the timeline, so IsOver is asked again between these steps.
 */
#include "engine/tween/Timeline.h"

#include "common/core/log/Logger.h"

namespace engine {
namespace {

// Durations are floats and frame times add up: a tween must not miss its last frame by a rounding error.
constexpr double Tolerance = 1e-5;

}  // namespace

double Timeline::TotalSeconds() const {
  // A zero-length timeline ends with its delay, even when Loops is negative.
  if (m_seconds <= 0) return Delay;
  return Loops < 0 ? std::numeric_limits<double>::infinity() : Delay + m_seconds * Loops;
}

void Timeline::Seek(double time) {
  m_time = time;
  const bool reached = time + Tolerance >= Delay;
  // The frame that falls back before the delay must still pass, as it shows -1 and clears
  // m_complete.
  const bool wasReached = std::exchange(m_reached, reached);
  if (IsOver() || (!reached && !wasReached)) return;
  if (!std::exchange(m_started, true)) {
    Raise(Tween::Moment::Start);
    if (IsOver()) return;
    Begin();
  }

  const bool finished = time + Tolerance >= TotalSeconds();
  // Within Tolerance of the delay the difference can be slightly negative, which ShowLoops would
  // take for a rewind.
  ShowLoops(reached ? std::max(0.0, time - Delay) : -1, finished);
  if (!IsOver()) Raise(Tween::Moment::Update);
  if (!std::exchange(m_complete, finished) && finished && !IsOver()) Raise(Tween::Moment::Complete);
}

void Timeline::ShowLoops(double time, bool finished) {
  if (m_seconds <= 0 || time < 0) {
    m_loop = 0;
    return Show(std::min(time, 0.0));
  }
  const auto isBackward = [this](int64_t loop) { return Looping == LoopType::Yoyo && loop % 2 == 1; };
  // At the end the division gives one loop too many: 3 loops of 2 s at time 6 give 3, but the last
  // index is 2.
  const int64_t loop = finished ? Loops - 1 : int64_t(time / m_seconds);
  if (loop > m_loop) {
    // A frame may jump past a loop's end, so that end is shown before the next loop begins.
    Show(isBackward(m_loop) ? 0 : m_seconds);
    if (Looping == LoopType::Restart && !IsOver()) Show(-1);
  }
  m_loop = loop;
  const double position = finished ? m_seconds : loop == 0 ? time : time - loop * m_seconds;
  // For Yoyo with loops of 2 s, time 2.5 is loop 1 at 0.5, shown as 1.5.
  if (!IsOver()) Show(isBackward(loop) ? m_seconds - position : position);
}

void Timeline::Kill() {
  // The flag is set before the handlers run, so a Kill handler that calls Kill again returns here.
  if (std::exchange(m_killed, true) || m_owner.IsOver()) return;
  Raise(Tween::Moment::Kill);
  KillParts();
}

void Timeline::Raise(Tween::Moment moment) {
  // By index and from a copy, because a handler may add others.
  for (size_t i = 0; i < Handlers.size(); ++i)
    if (Handlers[i].first == moment) TryAndLog(Action(Handlers[i].second));
}

}  // namespace engine
