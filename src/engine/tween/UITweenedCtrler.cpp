#include "engine/tween/UITweenedCtrler.h"

#include "common/core/log/Logger.h"
#include "engine/scene/Binding.h"

namespace engine {

COMPONENT(UITweenedCtrler, m_bFreeze, _inAimArg, _outAimArg, _actions, PlayForward, PlayFallback);

void Read(const Setting& value, UITweenedCtrler::AimArg& field) {
  const auto readIfSet = [&](std::string_view name, auto& member) {
    if (!value[name].IsNull()) Read(value[name], member);
  };
  readIfSet("Ease", field.Ease);
  readIfSet("Duration", field.Duration);
  readIfSet("OnStart", field.OnStart);
  readIfSet("OnComplete", field.OnComplete);
}

Event<bool>& UITweenedCtrler::OnFreeze() {
  static Event<bool> event;
  return event;
}

void UITweenedCtrler::AddAction(Ref<UIBaseTweened> action) {
  if (std::ranges::find(_actions, action) == _actions.end()) _actions.push_back(action);
}

void UITweenedCtrler::UpdateComponents() {
  for (const auto& action : GetNode().GetComponents<UIBaseTweened>()) AddAction(action);
}

void UITweenedCtrler::Play(bool forward, TweenedAction onStart, TweenedAction onComplete) {
  UpdateComponents();  // a view may play before its node has ever been active
  std::erase_if(_actions, [](const auto& action) { return !action; });
  m_forward = forward;
  m_onStart = std::move(onStart);
  m_onComplete = std::move(onComplete);
  m_started = false;
  m_unfinished = std::max<size_t>(_actions.size(), 1);
  // At once: the tweens start only with the next frame, and until then the view stands at its start values, where a
  // click would land on a button that is about to move from under it.
  SetFrozen(true);
  if (_actions.empty()) {
    StartTween();
    CompleteTween();
    return;
  }
  for (const auto& action : _actions) {
    action->Play(forward, CurrentArg().Ease, CurrentArg().Duration, Bind(this, &UITweenedCtrler::StartTween),
                 Bind(this, &UITweenedCtrler::CompleteTween));
  }
}

void UITweenedCtrler::JumpToOpen() {
  UpdateComponents();
  if (std::exchange(m_unfinished, 0) > 0) SetFrozen(false);
  for (const auto& action : _actions)
    if (action) action->JumpToOpen();
}

void UITweenedCtrler::StartTween() {
  if (std::exchange(m_started, true)) return;
  const bool forward = m_forward;
  SetFrozen(true);
  Announce(CurrentArg().OnStart, CurrentArg().OnStartCallback);
  if (const auto onStart = std::exchange(m_onStart, {})) TryAndLog(onStart);
  for (const auto& listener : GetComponentsInChildren<ITweenedStart>()) listener->OnStartPlay(forward);
}

void UITweenedCtrler::CompleteTween() {
  if (m_unfinished == 0 || --m_unfinished > 0) return;
  const bool forward = m_forward;
  SetFrozen(false);
  if (ActiveInHierarchy()) Announce(CurrentArg().OnComplete, CurrentArg().OnCompleteCallback);
  if (const auto onComplete = std::exchange(m_onComplete, {})) TryAndLog(onComplete);
  for (const auto& listener : GetComponentsInChildren<ITweeComplete>()) listener->OnCompletePlay(forward);
}

// A play can be asked for between the node's being hidden and its destruction, and would then never complete.
void UITweenedCtrler::OnDestroyed() {
  if (m_unfinished > 0) SetFrozen(false);
}

void UITweenedCtrler::Announce(const std::string& handler, Event<>& callbacks) {
  TryAndLog([&] {
    if (!handler.empty()) binding::FindHandler(GetNode(), handler)({});
    std::exchange(callbacks, {})();
  });
}

void UITweenedCtrler::SetFrozen(bool frozen) const {
  if (m_bFreeze) OnFreeze()(frozen);
}

}  // namespace engine
