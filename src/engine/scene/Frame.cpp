/*
 * Runs one frame in a fixed order and records whether the loop may sleep after it. The state
 * belongs to the main thread; only the wake flag and the waker are atomic, because `Wake` may come
 * from any thread.
 */
#include "engine/scene/Frame.h"

#include <atomic>
#include <limits>

#include "common/core/log/Logger.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/detail/Lifecycle.h"

namespace engine {
namespace {

struct FrameState : Singleton<FrameState> {
  float Delta = 0;
  double Time = 0;
  int64_t Count = 0;
  Event<float> OnUpdate;
  Event<> OnEnd;
  bool Still = false;
  double StillUntil = 0;
};

// Outside the state, which belongs to the main thread.
std::atomic<bool> woken{false};
std::atomic<void (*)()> wakeLoop{nullptr};

}  // namespace

float Frame::Delta() { return FrameState::Instance().Delta; }
double Frame::Time() { return FrameState::Instance().Time; }
int64_t Frame::Count() { return FrameState::Instance().Count; }
Event<float>& Frame::OnUpdate() { return FrameState::Instance().OnUpdate; }
Event<>& Frame::OnEnd() { return FrameState::Instance().OnEnd; }

bool Frame::IsStill() { return FrameState::Instance().Still; }
double Frame::StillUntil() { return FrameState::Instance().StillUntil; }

void Frame::WakeAt(double time) {
  // The earliest request wins: each frame starts from infinity, and a later time never replaces an
  // earlier one.
  auto& state = FrameState::Instance();
  state.StillUntil = std::min(state.StillUntil, time);
}
void Frame::SetWaker(void (*waker)()) { wakeLoop = waker; }

void Frame::Wake() {
  // Only the first wake since the flag was cleared calls the waker.
  if (woken.exchange(true)) return;
  if (const auto waker = wakeLoop.load()) waker();
}

void Frame::Run(float delta, double slept) {
  auto& state = FrameState::Instance();
  // Cleared before any hook runs, so that a wake during the frame still counts at the end.
  woken = false;
  state.StillUntil = std::numeric_limits<double>::infinity();
  state.Delta = delta;
  // After a sleep of 2 s and a delta of 0.016, `Time` grows by 2.016 while `Delta` stays 0.016.
  state.Time += delta + slept;
  ++state.Count;

  auto& lifecycle = Lifecycle::Instance();
  lifecycle.Update();
  RunningRoutine::ResumeAll();
  TryAndLog([&] { state.OnUpdate(delta); });
  lifecycle.LateUpdate();
  TryAndLog([&] { state.OnEnd(); });
  lifecycle.DestroyMarked();
  Scenes::LoadRequested();
  state.Still = !woken;
}

}  // namespace engine
