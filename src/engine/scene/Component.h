#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/Routine.h"

namespace engine {

// The widgets, so that the header of a view can have fields of these kinds without including them.
class Button;
class Dropdown;
class Image;
class Label;
class Polyline;
class RecyclingList;
class ScrollView;
class Slider;
class TextField;
class Toggle;
class ToggleGroup;

// Behaviour on a node. A layout adds one with `Script { type: "Name" }`; `COMPONENT` (Binding.h) makes the class known.
// A failure in any hook is logged, and the frame goes on.
class Component : public Object {
 public:
  Node& GetNode() const { return *m_node; }

  // A component that is switched off gets no updates, as if its node were inactive.
  bool IsEnabled() const { return m_enabled; }
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const { return m_running; }

  // These act on the node.
  void SetActive(bool active) { GetNode().SetActive(active); }
  bool ActiveSelf() const { return GetNode().ActiveSelf(); }
  bool ActiveInHierarchy() const { return GetNode().ActiveInHierarchy(); }
  template <class T>
  Ref<T> GetComponent() const {
    return GetNode().GetComponent<T>();
  }
  template <class T>
  Ref<T> GetComponentInParent() const {
    return GetNode().GetComponentInParent<T>();
  }
  template <class T>
  Ref<T> GetComponentInChildren(bool includeInactive = false) const {
    return GetNode().GetComponentInChildren<T>(includeInactive);
  }
  template <class T>
  std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const {
    return GetNode().GetComponentsInChildren<T>(includeInactive);
  }

  // A routine ends when the node becomes inactive; a delayed call only with the component.
  Ref<RunningRoutine> StartRoutine(Routine routine);
  Ref<RunningRoutine> CallAfter(double seconds, Action action);
  void StopRoutines() { m_routines.Clear(); }
  void CancelDelayedCalls() { m_delayedCalls.Clear(); }

 protected:
  // Once, when the node is first active. The fields are bound by then. Children come before their parents.
  virtual void OnCreated() {}
  virtual void OnEnabled() {}
  // Once, before the first update.
  virtual void OnStarted() {}
  virtual void OnDisabled() {}
  // Only after `OnCreated`.
  virtual void OnDestroyed() {}

  // Subscribes until the component is next disabled. Call it in `OnEnabled`.
  template <class Owner, class Callable, class... Args>
  void WhileEnabled(Event<Args...>& event, Owner* owner, Callable handler) {
    m_whileEnabled.Add(event, owner, std::move(handler));
  }
  // An owner for what ends when the component is next disabled.
  Subscriptions& EnabledScope() { return m_whileEnabled; }

 private:
  friend class Lifecycle;
  friend class NodeRef;

  // At every frame. The loop sleeps only while no running component has its own: these mark the class as having none,
  // so they are private, and an override that calls its base's calls an override.
  virtual void OnUpdate() { m_ownUpdate = false; }
  virtual void OnLateUpdate() { m_ownLateUpdate = false; }

  Ref<Node> m_node;
  Subscriptions m_routines;
  Subscriptions m_delayedCalls;
  Subscriptions m_whileEnabled;
  bool m_enabled = true;
  bool m_created = false;
  bool m_started = false;
  bool m_running = false;   // between `OnEnabled` and `OnDisabled`
  bool m_listed = false;    // among those that the frame loop updates
  bool m_ownUpdate = true;  // until the base's hook has run
  bool m_ownLateUpdate = true;
};

}  // namespace engine
