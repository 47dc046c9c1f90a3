#pragma once

#include "common/core/Event.h"
#include "engine/tween/Ease.h"

namespace engine {

class Timeline;

enum class LoopType { Restart, Yoyo };

// A handle to a running animation; an empty or finished one ignores everything. Dropping the handle does not stop the
// tween. It starts with the next update, takes its start values then, and ends silently with its owner.
class Tween {
 public:
  static constexpr int Forever = -1;

  Tween() = default;
  explicit Tween(std::weak_ptr<Timeline> timeline) : m_timeline(std::move(timeline)) {}

  // The default is OutQuad. A sequence has no ease of its own.
  Tween SetEase(Ease ease) const;
  Tween SetDelay(float seconds) const;
  Tween SetLoops(int count, LoopType type = LoopType::Restart) const;

  // A handler is a method of the owner or a lambda, and is dropped with its owner.
  Tween OnStart(auto* owner, auto handler) const { return On(Moment::Start, Bind(owner, std::move(handler))); }
  Tween OnUpdate(auto* owner, auto handler) const { return On(Moment::Update, Bind(owner, std::move(handler))); }
  Tween OnComplete(auto* owner, auto handler) const { return On(Moment::Complete, Bind(owner, std::move(handler))); }
  // After `Kill` and after completing; for a part of a sequence, when that sequence ends.
  Tween OnKill(auto* owner, auto handler) const { return On(Moment::Kill, Bind(owner, std::move(handler))); }

  // Neither completed nor killed.
  bool IsPlaying() const;
  // In seconds, with the delay and all loops.
  float Duration() const;

  // Stops it where it is.
  void Kill() const;
  // Jumps to the end, running every callback on the way. An endless tween is killed.
  void Complete() const;

  enum class Moment { Start, Update, Complete, Kill };

 protected:
  friend class Sequence;

  Tween On(Moment moment, Action handler) const;

  std::weak_ptr<Timeline> m_timeline;
};

}  // namespace engine
