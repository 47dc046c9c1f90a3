#pragma once

#include "engine/tween/Sequence.h"

// Tweens of any value. Those of nodes and widgets are in NodeTweens.h. Main thread only.
namespace engine::Tweens {

// Shows one frame of a tween, given the eased progress: 0 at the start, 1 at the end, beyond them in an overshoot.
using Step = std::function<void(float progress)>;

// `begin` runs when the tween starts, which is the moment to read start values.
Tween Custom(const Object* owner, float seconds, std::function<Step()> begin);
Tween Value(const Object* owner, float from, float to, float seconds, std::function<void(float)> set);

void KillAllOf(const Object* owner);

// The frame loop calls this.
void Update(double deltaSeconds);

}  // namespace engine::Tweens
