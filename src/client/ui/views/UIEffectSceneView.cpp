/*
 * Runs queued actions once the curtain has opened, then closes it after a delay if one was asked
 * for. `Show` may be called again meanwhile: its action joins the queue, or runs at once if the
 * scene is already covered. While open, it checks at each view's opening or closing whether a
 * dialog lies over it.
 */
#include "client/ui/views/UIEffectSceneView.h"

#include <algorithm>

#include "client/ui/views/UIViewManager.h"
#include "common/core/log/Logger.h"
#include "engine/scene/Binding.h"
#include "views/Common.h"

namespace client {

COMPONENT(UIEffectSceneView);

void UIEffectSceneView::Show(Action whenCovered, float closeAfterSeconds) {
  const auto view = UIViewManager::ShowView<UIEffectSceneView>();
  if (!view) return;
  if (whenCovered) view->m_actions.push_back(std::move(whenCovered));
  view->m_seconds = closeAfterSeconds;
  if (view->m_covering) view->RunActions();
}

void UIEffectSceneView::Hide() { UIViewManager::HidView(views::UIEffectSceneView); }

void UIEffectSceneView::DoOpenStart() {
  UIBaseView::DoOpenStart();
  WhileOpen(UIViewManager::OnOpenView, this, [this](const std::string&, UIBaseView&) { RestUnderDialogs(); });
  WhileOpen(UIViewManager::OnCloseView, this, [this](const std::string&, UIBaseView&) { RestUnderDialogs(); });
  RestUnderDialogs();
}

void UIEffectSceneView::DoOpenComplete() {
  UIBaseView::DoOpenComplete();
  m_covering = true;
  RunActions();
}

void UIEffectSceneView::DoCloseStart() {
  UIBaseView::DoCloseStart();
  m_covering = false;
  // Actions still waiting when the curtain closes are dropped, not run.
  m_actions.clear();
  CancelDelayedCalls();
  GetNode().Set("resting", false);
}

void UIEffectSceneView::RunActions() {
  for (const Action& action : std::exchange(m_actions, {})) TryAndLog(action);
  // Restarts the countdown: `Show(a, 2)` and then `Show(b)` while covered cancels the pending
  // close, as the second call sets `m_seconds` to -1.
  CancelDelayedCalls();
  if (m_covering && m_seconds > 0) CallAfter(m_seconds, [this] { Close(); });
}

void UIEffectSceneView::RestUnderDialogs() {
  bool under = false;
  if (const Ref<Node> layer = GetNode().Parent()) {
    const auto siblings = layer->Children();
    const auto self = std::ranges::find(siblings, &GetNode(), [](const Ref<Node>& node) { return node.Get(); });
    // Looks only at later siblings, and at none if this node is not found.
    for (auto above = self == siblings.end() ? self : std::next(self); above != siblings.end() && !under; ++above) {
      const auto view = (*above)->GetComponent<UIBaseView>();
      under = view && view->IsShown() && (*above)->Has("covered");
    }
  }
  GetNode().Set("resting", under);
}

}  // namespace client
