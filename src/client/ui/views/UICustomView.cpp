/*
 * Moves hosted views between its containers: opening puts a view in `m_CurrentRoot` and the former
 * one in `m_EnableRoot`, where a closed view also returns once its close completes.
 */
#include "client/ui/views/UICustomView.h"

#include "engine/scene/Binding.h"

namespace client {

COMPONENT(UICustomView, m_EnableRoot, m_CurrentRoot);

void UICustomView::OpenView(UIBaseView& view, Action onStart, Action onComplete) {
  if (m_current) m_current->SetParent(m_EnableRoot, true);
  view.OpenWith(std::move(onStart), std::move(onComplete));
  m_current = &view.GetNode();
  m_current->SetParent(m_CurrentRoot, true);
}

void UICustomView::CloseView(UIBaseView& view, Action onStart, Action onComplete) {
  // Forgotten at once, so an `OpenView` during the close does not move it.
  if (m_current == &view.GetNode()) m_current.Reset();
  view.CloseWith(std::move(onStart), Bind(this, [this, &view, onComplete] {
                   view.GetNode().SetParent(m_EnableRoot, true);
                   if (onComplete) onComplete();
                 }));
}

}  // namespace client
