/*
 * Runs coroutines by polling. Each wait stores a condition in the promise of the waiting routine,
 * and `Advance` resumes it once the condition holds. Awaiting another routine makes that routine's
 * `Advance` the condition, so a chain is driven from its outermost routine. `ResumeAll` goes
 * through the started routines and tells `Frame` when to wake next.
 */
#include "engine/scene/Routine.h"

#include "common/core/log/Logger.h"
#include "engine/scene/Frame.h"

namespace engine {
namespace {

// Deltas are single precision: without this, sixty of 1/60 s might fall just short of a second.
constexpr double TimeTolerance = 1e-5;

struct Running : Singleton<Running> {
  std::vector<Shared<RunningRoutine>> All;
};

// The action is taken by value, so it lives in the coroutine's frame during the wait.
Routine WaitAndCall(double seconds, Action action) {
  co_await Seconds(seconds);
  action();
}

}  // namespace

Routine::~Routine() {
  if (m_handle) m_handle.destroy();
}

bool Routine::Advance() {
  auto& mayGoOn = m_handle.promise().MayGoOn;
  if (mayGoOn && !mayGoOn()) return false;
  // Cleared before the resume, because the next `co_await` fills these fields again while `resume`
  // runs. The routine must not have ended yet.
  mayGoOn = nullptr;
  m_handle.promise().Inner = nullptr;
  m_handle.promise().LookAt.reset();
  m_handle.resume();
  return m_handle.done();
}

void Routine::await_suspend(Handle caller) {
  caller.promise().MayGoOn = [this] { return Advance(); };
  caller.promise().Inner = &m_handle.promise();
}

// Rethrows a failure of the inner routine inside the one that awaits it.
void Routine::await_resume() const {
  if (m_handle.promise().Failure) std::rethrow_exception(m_handle.promise().Failure);
}

void Until::await_suspend(Routine::Handle caller) {
  // Awaited in frame 10, the condition is first called in frame 11.
  caller.promise().MayGoOn = [this, since = Frame::Count()] { return Frame::Count() > since && m_condition(); };
  caller.promise().LookAt = m_lookAt;
}

Until NextFrame() {
  return Until([] { return true; });
}

Until Seconds(double seconds) {
  const double end = Frame::Time() + seconds - TimeTolerance;
  return Until([end] { return Frame::Time() >= end; }, end);
}

void RunningRoutine::Stop() {
  m_stopped = true;
  EndLife();
}

void RunningRoutine::Resume() {
  const auto pin = m_owner.Pin();
  bool waiting = false;
  TryAndLog([&] {
    waiting = !IsOver() && !m_routine.Advance();
    // Brings a stored failure out here, where it is logged.
    if (!waiting) m_routine.await_resume();
  });
  if (!waiting) Stop();
}

void RunningRoutine::ResumeAll() {
  auto& all = Running::Instance().All;
  // A copy, since a resumed routine may start another and so grow the list during the loop.
  const auto snapshot = all;
  for (const auto& routine : snapshot) routine->Resume();
  std::erase_if(all, [](const auto& routine) { return routine->IsOver(); });
  // The loop sleeps until the first that waits for a time, unless one looks at every frame.
  for (const auto& routine : all) {
    if (const auto lookAt = routine->m_routine.NextLook()) {
      Frame::WakeAt(*lookAt);
    } else {
      Frame::Wake();
    }
  }
}

Ref<RunningRoutine> StartRoutine(const Object& owner, Routine routine) {
  const auto running = New<RunningRoutine>(owner, std::move(routine));
  // Taken before the first run, in which the routine may already end.
  Ref<RunningRoutine> handle = running;
  Running::Instance().All.push_back(running);
  Frame::Wake();
  running->Resume();
  return handle;
}

Ref<RunningRoutine> CallAfter(const Object& owner, double seconds, Action action) {
  return StartRoutine(owner, WaitAndCall(seconds, std::move(action)));
}

}  // namespace engine
