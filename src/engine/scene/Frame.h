#pragma once

#include "common/core/Event.h"

namespace engine {

// The frame loop. One frame starts new components, updates all, resumes routines and delayed calls, raises `OnUpdate`,
// runs the late updates, raises `OnEnd`, and then destroys what was marked and changes the scene.
class Frame {
 public:
  // Seconds since the frame before.
  static float Delta();
  // Seconds of game time: the sum of all deltas.
  static double Time();
  static int64_t Count();

  // Passes the delta.
  static Event<float>& OnUpdate();
  static Event<>& OnEnd();

 private:
  friend class Application;

  static void Run(float delta);
};

}  // namespace engine
