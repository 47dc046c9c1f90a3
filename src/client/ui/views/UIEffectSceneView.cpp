#include "client/ui/views/UIEffectSceneView.h"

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

void UIEffectSceneView::DoOpenComplete() {
  UIBaseView::DoOpenComplete();
  m_covering = true;
  RunActions();
}

void UIEffectSceneView::DoCloseStart() {
  UIBaseView::DoCloseStart();
  m_covering = false;
  m_actions.clear();
  CancelDelayedCalls();
}

void UIEffectSceneView::RunActions() {
  for (const Action& action : std::exchange(m_actions, {})) TryAndLog(action);
  CancelDelayedCalls();
  if (m_covering && m_seconds > 0) CallAfter(m_seconds, [this] { Close(); });
}

}  // namespace client
