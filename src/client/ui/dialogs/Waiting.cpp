/*
 * Shows the waiting view and takes it down by hand or by time-out. `ShowForm` is the one way to
 * show it: it withdraws a pending time-out first, then sets whether the shade and the spinner are
 * seen. A new time-out is armed only after that, as `ShowForm` would cancel it.
 */
#include "client/ui/dialogs/Waiting.h"

#include "client/ui/views/UIViewManager.h"
#include "common/async/MessageLooper.h"
#include "engine/scene/Binding.h"
#include "views/Common.h"

namespace client {

class UIWaitingView : public UIBaseView {
 public:
  void SetEmpty(bool empty) { m_Effect->SetActive(!empty); }
  void HideAfter(int64_t milliseconds) {
    MessageLooper::Instance().DelayPost(milliseconds, &m_timeout, Waiting::HideLoading);
  }
  void CancelTimeout() { m_timeout.Clear(); }

 private:
  // However early the view closes, its time-out must go with it, or it would take down the view of
  // the next wait.
  void DoCloseStart() override {
    UIBaseView::DoCloseStart();
    CancelTimeout();
  }

  Ref<Node> m_Effect;  // the shade and the spinner
  Subscriptions m_timeout;
};

COMPONENT(UIWaitingView, m_Effect);

namespace {

Ref<UIWaitingView> ShowForm(bool empty) {
  Waiting::CancelShow();
  auto view = UIViewManager::ShowView<UIWaitingView>(views::PFBWaitingView);
  if (view) view->SetEmpty(empty);
  return view;
}

}  // namespace

void Waiting::Show() { ShowForm(false); }

void Waiting::Hide() { UIViewManager::HidView(views::PFBWaitingView); }

void Waiting::ShowWhileLoading() { ShowForm(false); }

void Waiting::ShowWhileLoading(int64_t timeoutMs) {
  if (const auto view = ShowForm(false)) view->HideAfter(timeoutMs);
}

void Waiting::BlockWhileLoading() { ShowForm(true); }

void Waiting::HideLoading() { Hide(); }

void Waiting::CancelShow() {
  if (const auto view = UIViewManager::GetView<UIWaitingView>(views::PFBWaitingView)) view->CancelTimeout();
}

}  // namespace client
