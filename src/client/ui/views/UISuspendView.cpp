/*
 * Places a content box beside a target point, with a pivot chosen for that point; the text version
 * opens its view first, then fills and places it.
 */
#include "client/ui/views/UISuspendView.h"

#include "client/ui/effects/Pointing.h"
#include "client/ui/views/UIViewManager.h"
#include "engine/Ui.h"
#include "views/Common.h"

namespace client {

COMPONENT(UISuspendView, _posOffset, _contentRectTransform);
COMPONENT(UIPropsSuspendIntroduceView, _text);

Vec2 UISuspendView::PivotFor(Vec2 point) const { return PivotFacing(point); }

void UISuspendView::SetTargetPos(Vec2 point) {
  _contentRectTransform->SetPivot(PivotFor(point));
  // Moves from the point towards the view's own position: with the point at (300, 0), the view at
  // (0, 0) and an offset of 20, the box lands at (280, 0).
  _contentRectTransform->SetPosition(point + (GetNode().Position() - point).Normalized() * _posOffset);
}

void UIPropsSuspendIntroduceView::ShowText(Vec2 point, const std::string& text) {
  const auto view = UIViewManager::ShowView<UIPropsSuspendIntroduceView>();
  if (!view) return;
  view->_text->SetText(text);
  view->SetTargetPos(point);
}

void UIPropsSuspendIntroduceView::Hide() { UIViewManager::HidView(views::UIPropsSuspendIntroduceView); }

}  // namespace client
