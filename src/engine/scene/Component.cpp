/*
 * Passes switching on and off to the lifecycle, and starts routines and delayed calls in separate
 * lists, so that clearing one leaves the other alone.
 */
#include "engine/scene/Component.h"

#include "engine/scene/detail/Lifecycle.h"

namespace engine {

// A null component gives an empty reference.
NodeRef::NodeRef(const Component* component) : m_node(component ? component->m_node.Get() : nullptr) {}

void Component::SetEnabled(bool enabled) {
  m_enabled = enabled;
  Lifecycle::Instance().Touch(GetNode());
  Lifecycle::Instance().Settle();
}

Ref<RunningRoutine> Component::StartRoutine(Routine routine) {
  return engine::StartRoutine(m_routines, std::move(routine));
}

Ref<RunningRoutine> Component::CallAfter(double seconds, Action action) {
  return engine::CallAfter(m_delayedCalls, seconds, std::move(action));
}

}  // namespace engine
