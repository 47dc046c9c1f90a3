/*
 * Drives clips that are played by the node's QML item: Play and Stop call its functions, and its
 * clipEnded signal comes back to Finish. The item's `current` is the one record of what is
 * playing.
 */
#include "engine/tween/Animator.h"

#include "engine/scene/Binding.h"
#include "engine/scene/detail/QtBridge.h"

namespace engine {

COMPONENT(Animator);

void Animator::Connect() {
  Listen("clipEnded()", [this] { Finish(); });
}

void Animator::BindActions() {
  const Setting actions = Get("actions");
  for (const auto& [clip, action] : actions.AsMembers()) {
    CheckLayout(GetNode().Item(), clip, [&] { m_endActions[clip] = binding::FindHandler(GetNode(), action.AsText()); });
  }
}

void Animator::OnEnabled() {
  // A clip that is already playing is not cut off by the initial one.
  if (const std::string initial = Get("initial").AsText(); !initial.empty() && Current().empty()) Play(initial);
}

void Animator::Play(const std::string& name, int times) {
  QVariant found;
  QMetaObject::invokeMethod(&GetNode().Item(), "play", Q_RETURN_ARG(QVariant, found), Q_ARG(QVariant, ToQt(name)),
                            Q_ARG(QVariant, times));
  if (!found.toBool()) throw std::invalid_argument(SourceOf(GetNode().Item()) + ": there is no clip \"" + name + '"');
}

void Animator::Stop() { Call("stop"); }

void Animator::Finish() {
  const std::string name = Current();
  // Cleared before the handlers run, so that a clip which one of them starts keeps its name.
  Set("current", "");
  React([&] {
    if (const auto action = m_endActions.find(name); action != m_endActions.end()) action->second(name);
    OnComplete(name);
  });
}

}  // namespace engine
