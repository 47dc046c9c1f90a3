/*
 * Implements the handle through which callers configure, query and end a timeline. Each method
 * locks the weak pointer first and does nothing, or returns false or 0, once the timeline is gone.
 * The setters change the shared timeline itself and return another handle to it, so calls can be
 * chained and every copy sees the change.
 */
#include "engine/tween/Tween.h"

#include <cmath>

#include "engine/tween/Timeline.h"

namespace engine {

Tween Tween::SetEase(Ease ease) const {
  if (const auto timeline = m_timeline.lock()) timeline->Easing = ease;
  return *this;
}

Tween Tween::SetDelay(float seconds) const {
  if (const auto timeline = m_timeline.lock()) timeline->Delay = seconds;
  return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const {
  if (const auto timeline = m_timeline.lock()) {
    // With 0 loops, the last loop's index would be -1.
    timeline->Loops = count == 0 ? 1 : count;
    timeline->Looping = type;
  }
  return *this;
}

Tween Tween::On(Moment moment, Action handler) const {
  if (const auto timeline = m_timeline.lock()) timeline->Handlers.emplace_back(moment, std::move(handler));
  return *this;
}

bool Tween::IsPlaying() const {
  const auto timeline = m_timeline.lock();
  return timeline && !timeline->IsOver() && !timeline->IsComplete();
}

float Tween::Duration() const {
  const auto timeline = m_timeline.lock();
  // A delay of 0.5 s and 3 loops of 2 s give 6.5; an endless tween gives infinity.
  return timeline ? float(timeline->TotalSeconds()) : 0;
}

void Tween::Kill() const {
  if (const auto timeline = m_timeline.lock()) timeline->Kill();
}

void Tween::Complete() const {
  // This shared pointer keeps the timeline alive while its handlers run.
  const auto timeline = m_timeline.lock();
  if (!timeline) return;
  if (!timeline->IsComplete() && std::isfinite(timeline->TotalSeconds())) timeline->Seek(timeline->TotalSeconds());
  timeline->Kill();
}

}  // namespace engine
