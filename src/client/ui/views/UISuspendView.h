#pragma once

#include "client/ui/views/UIBaseView.h"

namespace client {

// A view whose content floats beside a point of the world, on its side towards the centre of the screen.
class UISuspendView : public UIBaseView {
 public:
  void SetTargetPos(Vec2 point);

 protected:
  virtual Vec2 PivotFor(Vec2 point) const;

 private:
  float _posOffset = 48;
  Ref<Node> _contentRectTransform;
};

// Says what a prop does, while the player holds it.
class UIPropsSuspendIntroduceView : public UISuspendView {
 public:
  static void ShowText(Vec2 point, const std::string& text);
  static void Hide();

 private:
  Vec2 PivotFor(Vec2 point) const override { return {UISuspendView::PivotFor(point).x, 0.5f}; }

  Ref<Label> _text;
};

}  // namespace client
