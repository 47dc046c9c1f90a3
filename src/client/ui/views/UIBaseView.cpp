/*
 * Carries a view through opening and closing: the state changes first, then the start hooks run,
 * then the tween, and the completion hooks when that ends. The immediate versions skip the tween
 * and complete at once. A view with `m_isLoadView` also registers with `UIViewManager` and has the
 * dialogs restacked when its state changes.
 */
#include "client/ui/views/UIBaseView.h"

#include "client/ui/views/UIViewManager.h"
#include "common/core/log/Logger.h"
#include "engine/scene/Binding.h"
#include "engine/tween/UITweenedCtrler.h"

namespace client {

COMPONENT(UIBaseView, _typeUI, OnClickClose);

UIFormType UIBaseView::FormType() const {
  UIFormType type{};
  engine::Read(GetNode().Get("formType"), type);
  return type;
}

void UIBaseView::Init() {
  if (!std::exchange(m_isInit, true)) DoInit();
}

void UIBaseView::Refresh() {
  const UIFormShowMode mode = _typeUI.UIForms_ShowMode;
  if (ActiveSelf() && (mode == UIFormShowMode::ReverseChange || mode == UIFormShowMode::HideRelatingLayer))
    GetNode().SetAsLastSibling();
}

void UIBaseView::OpenWith(Action onStart, Action onComplete) {
  if (IsShown()) return;
  // Set before any hook runs, so an `Open` from within one returns at once.
  m_showState = ShowState::Show;
  if (m_isLoadView) UIViewManager::AddDisplayerView(*this);
  Init();
  // A view that fails to put itself back or to fill itself still opens, so that it can be closed.
  TryAndLog([this] { DoResetOpening(); });
  TryAndLog([this] { DoOpenStart(); });
  // `DoOpenStart` or a listener of `OnOpenStart` may have closed the view again.
  if (!IsShown()) return;
  Display();
  if (m_isLoadView) UIViewManager::StackDialogs();
  Play(true, std::move(onStart), [this, onComplete = std::move(onComplete)] {
    if (onComplete) onComplete();
    DoOpenComplete();
  });
  // Does not wait for a tween; without one, `DoOpenComplete` has already run.
  OnChangedToTop();
}

void UIBaseView::CloseWith(Action onStart, Action onComplete) {
  if (!IsShown()) return;
  BeginClose();
  // A listener of `OnCloseStart` may have opened the view again; this close then ends here,
  // without its callbacks.
  if (IsShown()) return;
  Play(false, std::move(onStart), [this, onComplete = std::move(onComplete)] {
    Hiding();
    if (onComplete) onComplete();
    // A view that `onComplete` has opened again keeps its place among its siblings.
    if (!IsShown()) GetNode().SetAsFirstSibling();
    DoCloseComplete();
  });
}

void UIBaseView::ImmediateOpen() {
  if (IsShown()) return;
  m_showState = ShowState::Show;
  DoResetOpening();
  DoOpenStart();
  if (const auto tweens = GetComponent<UITweenedCtrler>()) tweens->JumpToOpen();
  Display();
  if (m_isLoadView) UIViewManager::StackDialogs();
  DoOpenComplete();
}

void UIBaseView::ImmediateClose() {
  if (!IsShown()) return;
  BeginClose();
  if (const auto tweens = GetComponent<UITweenedCtrler>()) tweens->JumpToOpen();
  Hiding();
  DoCloseComplete();
}

void UIBaseView::BeginClose() {
  m_showState = ShowState::Hide;
  if (m_isLoadView) UIViewManager::StackDialogs();
  m_whileOpen.Clear();
  m_polls.clear();
  TryAndLog([this] { DoCloseStart(); });
}

void UIBaseView::Play(bool forward, Action onStart, Action onComplete) {
  if (const auto tweens = GetComponent<UITweenedCtrler>())
    return tweens->Play(forward, std::move(onStart), Bind(this, std::move(onComplete)));
  if (onStart) onStart();
  onComplete();
}

void UIBaseView::DoOpenComplete() {
  OnOpenComplete();
  // Taken out before parsing, so one opening's parameters are parsed once.
  if (!m_openParams.empty()) DoParseOpenParams(std::exchange(m_openParams, {}));
}

void UIBaseView::Hiding() {
  CancelDelayedCalls();
  StopRoutines();
  m_showState = ShowState::Hide;
  m_openParams.clear();
  if (m_isLoadView) UIViewManager::RemoveDisplayerView(*this);
  if (!IsShown()) SetActive(false);  // whoever heard of the close may have opened it again
}

void UIBaseView::DoCloseComplete() {
  UIViewManager::NotifyViewCloseComplete();
  OnCloseComplete(*this);
}

void UIBaseView::StartPoll(int64_t milliseconds, Action poll) {
  // The timer is stored before the first call, so a poll that closes the view at once takes its
  // own timer with it.
  m_polls.emplace_back().Every(milliseconds, this, poll);
  poll();
}

}  // namespace client
