#pragma once

#include "engine/tween/Tween.h"

namespace engine {

// What a `Tween` refers to: the delay, loops and callbacks that single tweens and sequences share.
class Timeline {
 public:
  Timeline(const Object& owner, double seconds) : m_seconds(seconds), m_owner(owner.CurrentLife()) {}
  virtual ~Timeline() = default;

  Ease Easing = Ease::OutQuad;
  double Delay = 0;
  int Loops = 1;
  LoopType Looping = LoopType::Restart;
  std::vector<std::pair<Tween::Moment, Action>> Handlers;
  bool IsNested = false;  // a sequence drives it, not the frame loop

  double TotalSeconds() const;
  double Time() const { return m_time; }
  bool IsComplete() const { return m_complete; }
  bool IsOver() const { return m_killed || m_owner.IsOver(); }
  bool BelongsTo(const Object& owner) const { return m_owner == owner.CurrentLife(); }

  // Shows the state at `time` since the beginning of the delay. Before that beginning, it is ready to play again.
  void Seek(double time);
  void Kill();

 protected:
  virtual void Begin() {}
  // `position` lies within one loop, or below 0 to rewind.
  virtual void Show(double position) = 0;
  virtual void KillParts() {}

  double m_seconds;  // of one loop

 private:
  void ShowLoops(double time, bool finished);
  void Raise(Tween::Moment moment);

  Life m_owner;
  double m_time = 0;
  int64_t m_loop = 0;
  bool m_reached = false;  // the time lies past the delay
  bool m_started = false, m_complete = false, m_killed = false;
};

// Hands a new timeline to the frame loop.
std::weak_ptr<Timeline> Launch(std::shared_ptr<Timeline> timeline);

}  // namespace engine
