#include "engine/scene/Frame.h"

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
};

}  // namespace

float Frame::Delta() { return FrameState::Instance().Delta; }
double Frame::Time() { return FrameState::Instance().Time; }
int64_t Frame::Count() { return FrameState::Instance().Count; }
Event<float>& Frame::OnUpdate() { return FrameState::Instance().OnUpdate; }
Event<>& Frame::OnEnd() { return FrameState::Instance().OnEnd; }

void Frame::Run(float delta) {
  auto& state = FrameState::Instance();
  state.Delta = delta;
  state.Time += delta;
  ++state.Count;

  auto& lifecycle = Lifecycle::Instance();
  lifecycle.Update();
  RunningRoutine::ResumeAll();
  TryAndLog([&] { state.OnUpdate(delta); });
  lifecycle.LateUpdate();
  TryAndLog([&] { state.OnEnd(); });
  lifecycle.DestroyMarked();
  Scenes::LoadRequested();
}

}  // namespace engine
