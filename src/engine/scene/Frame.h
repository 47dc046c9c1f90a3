#pragma once

#include "common/core/Event.h"

namespace engine {

// The frame loop. One frame starts new components, updates all, resumes routines and delayed calls, raises `OnUpdate`,
// runs the late updates, raises `OnEnd`, and then destroys what was marked and changes the scene.
//
// A still screen costs nothing: after a frame that nothing woke, the loop sleeps until something does. Whatever needs
// the next frame wakes it: a queued message, input, a change of the scene, a routine, a tween, or a component that
// updates itself at every frame (one that overrides `OnUpdate` or `OnLateUpdate`).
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

  // Asks for the next frame soon. Any thread may call it.
  static void Wake();
  // Asks for a frame once `Time` has reached that. The main thread only.
  static void WakeAt(double time);
  // Whether nothing woke the loop during the last frame, so that it may sleep; and until when, in game time.
  static bool IsStill();
  static double StillUntil();

 private:
  friend class Application;

  // `slept` is the time that the loop slept before this frame: it counts in `Time`, not in `Delta`, so that what starts
  // after a sleep starts from its beginning.
  static void Run(float delta, double slept = 0);
  // The loop's way to be woken from its sleep, called on the thread that wakes it; or none.
  static void SetWaker(void (*waker)());
};

}  // namespace engine
