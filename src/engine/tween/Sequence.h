#pragma once

#include "engine/tween/Tween.h"

namespace engine {

// Tweens, pauses and calls on one time line. Set a tween's delay and loops before adding it. Sequences nest.
class Sequence : public Tween {
 public:
  Sequence() = default;
  explicit Sequence(const Object* owner);

  // After everything so far.
  Sequence Append(const Tween& tween) const;
  // Together with the last thing appended.
  Sequence Join(const Tween& tween) const;
  Sequence Insert(float atSeconds, const Tween& tween) const;

  Sequence AppendInterval(float seconds) const;
  // The call ends with the sequence's owner, so a lambda may capture that.
  Sequence AppendCallback(Action call) const;
  Sequence InsertCallback(float atSeconds, Action call) const;
};

}  // namespace engine
