/*
 * Keeps the list of running timelines and moves them on with each frame. Launch adds to the list,
 * Update seeks every timeline that is not nested, kills the completed and failed ones, and then
 * drops what is over. Custom and Value wrap a step function in a StepTimeline, whose progress
 * comes from the easing.
 */
#include "engine/tween/Tweens.h"

#include <cmath>

#include "common/core/log/Logger.h"
#include "engine/scene/Frame.h"
#include "engine/tween/Timeline.h"

namespace engine {
namespace {

struct Runner : Singleton<Runner> {
  Runner() {
    Frame::OnUpdate().Add(this, [](float delta) { Tweens::Update(delta); });
  }

  std::vector<std::shared_ptr<Timeline>> Running;
};

auto& RunningTweens() { return Runner::Instance().Running; }

class StepTimeline : public Timeline {
 public:
  StepTimeline(const Object& owner, float seconds, std::function<Tweens::Step()> begin)
      : Timeline(owner, std::max(0.0f, seconds)), m_begin(std::move(begin)) {}

 private:
  // Seek calls this before the first Show, because calling an empty m_step would throw. Loops and
  // rewinds reuse the same step, and so its start values.
  void Begin() override { m_step = m_begin(); }
  void Show(double position) override {
    // Without a length there is nothing to divide by: position 0 gives progress 1, and -1 gives 0.
    m_step(Evaluate(Easing, m_seconds > 0 ? float(position / m_seconds) : position >= 0));
  }

  std::function<Tweens::Step()> m_begin;
  Tweens::Step m_step;
};

}  // namespace

std::weak_ptr<Timeline> Launch(std::shared_ptr<Timeline> timeline) {
  Frame::Wake();
  return RunningTweens().emplace_back(std::move(timeline));
}

Tween Tweens::Custom(const Object* owner, float seconds, std::function<Step()> begin) {
  return Tween(Launch(std::make_shared<StepTimeline>(*owner, seconds, std::move(begin))));
}

Tween Tweens::Value(const Object* owner, float from, float to, float seconds, std::function<void(float)> set) {
  // From 10 to 20, progress 0.25 sets 12.5, and an overshoot of 1.1 sets 21.
  return Custom(owner, seconds, [=] { return [=](float progress) { set(std::lerp(from, to, progress)); }; });
}

void Tweens::KillAllOf(const Object* owner) {
  // Kill handlers may launch tweens, which would invalidate iterators into the list itself; hence
  // the copy.
  for (const auto& timeline : std::vector(RunningTweens()))
    if (timeline->BelongsTo(*owner)) timeline->Kill();
}

void Tweens::Update(double deltaSeconds) {
  if (RunningTweens().empty()) return;
  // Tweens launched by a handler are not in this copy, so they get their first time step in the
  // next update.
  for (const auto& timeline : std::vector(RunningTweens())) {
    if (timeline->IsNested) continue;
    const bool sound = TryAndLog([&] { timeline->Seek(timeline->Time() + deltaSeconds); });
    // A timeline whose seek failed is killed, or it would fail again in each frame.
    if (!sound || timeline->IsComplete()) timeline->Kill();
  }
  std::erase_if(RunningTweens(), [](const auto& timeline) { return timeline->IsNested || timeline->IsOver(); });
  if (!RunningTweens().empty()) Frame::Wake();
}

}  // namespace engine
