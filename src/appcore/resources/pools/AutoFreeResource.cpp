/*
 * Two components that return their node to the pool after a wait. One is driven by the pool
 * through `Init` and `Destroy` and also listens for the end of a fight; the other starts its wait
 * whenever it is enabled.
 */
#include "appcore/resources/pools/AutoFreeResource.h"

#include "appcore/resources/pools/SceneObjectPool.h"
#include "common/core/log/Logger.h"
#include "engine/scene/Binding.h"

namespace appcore {

COMPONENT(AutoFreeResource, WaitSeconds, FreeOnFightStop, onFree, Free);
COMPONENT(AutoFreeResouce, ResName, WaitSeconds, onFreeEvent, m_bEnableAutoFree);

namespace {

Event<> onFightStop;

}  // namespace

// A listener that frees its node removes itself from this event while it is being raised.
void AutoFreeResource::BeforeNotifyQuitFight() { onFightStop(); }

void AutoFreeResource::Init() {
  onFightStop.Add(this, [this] {
    if (FreeOnFightStop) Free();
  });
  m_timer.Every(TruncateToInt(WaitSeconds * 1000), this, &AutoFreeResource::Free);
}

void AutoFreeResource::Destroy() {
  onFightStop.Remove(this);
  m_timer.Stop();
}

void AutoFreeResource::Free() {
  if (!m_timer) return;
  // Stopping the timer first turns a further `Free` into a no-op. The pool calls `Destroy` once
  // more on its way.
  Destroy();
  SceneObjectPool::Free(this);
  onFree(*this);
}

void AutoFreeResouce::SetEnableAutoFree(bool enable) {
  m_bEnableAutoFree = enable;
  if (!enable) CancelDelayedCalls();
}

void AutoFreeResouce::OnEnabled() {
  CancelDelayedCalls();  // the wait of an earlier use would cut this one short
  if (m_bEnableAutoFree) CallAfter(WaitSeconds, [this] { OnTimerEvent(); });
}

void AutoFreeResouce::OnTimerEvent() {
  // The name only decides whether to free; the pool finds the node by its own record.
  if (!ResName.empty()) {
    SceneObjectPool::Free(this);
    onFreeEvent();
    return;
  }
  std::string path;
  // Runs from the node up to the root, so C under B under A reads `C/B/A/`.
  for (Ref<Node> node = &GetNode(); node; node = node->Parent()) path += node->Name() + '/';
  Logger::LogError("AutoFreeResouce.OnTimerEvent ResName is empty: {0}|||name:{1} :{2}", path, GetNode().Name(), s_id);
}

}  // namespace appcore
