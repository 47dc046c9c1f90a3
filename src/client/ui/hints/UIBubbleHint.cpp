#include "client/ui/hints/UIBubbleHint.h"

#include "client/ui/effects/Pointing.h"
#include "client/ui/effects/SpriteAtlasHelper.h"
#include "engine/Ui.h"
#include "engine/input/Input.h"
#include "engine/scene/Canvas.h"

namespace client {

COMPONENT(UIBubbleHint, _pointTransform, _bubbleTransform, _guideText, _icon, _bHideOnClickAnywhere);

void UIBubbleHint::ShowBubble(NodeRef target, const std::string& text, int autoCloseMs, const std::string& atlasName,
                              const std::string& spriteName) {
  SetActive(true);
  _icon->SetActive(!atlasName.empty());
  if (!atlasName.empty()) _icon->SetSprite(SpriteAtlasHelper::GetSprite(atlasName, spriteName));
  _guideText->SetText(text);
  m_target = target.Get();
  RefreshPos();
  CancelDelayedCalls();
  if (autoCloseMs > 0) CallAfter(autoCloseMs / 1000.0, [this] { HideBubble(); });
}

// The box lies above or below the target and reaches towards the centre; the tail sits on its edge, near one corner.
void UIBubbleHint::RefreshPos() {
  constexpr float TailLength = 16;
  constexpr float TailInset = 40;
  if (!m_target) return;
  const Rect target = m_target->WorldRect();
  const Vec2 pivot = PivotFacing(target.Center());
  const Vec2 inwards = Vec2{1, 1} - pivot * 2;
  const Vec2 scale = GetNode().WorldScale();
  const Vec2 tail = target.Center() + Vec2{0, inwards.y * (target.Size().y / 2 + TailLength * scale.y)};
  _pointTransform->SetPosition(tail);
  _bubbleTransform->SetPivot(pivot);
  _bubbleTransform->SetPosition(tail - Vec2{inwards.x * TailInset * scale.x, 0});
}

// It is placed when it is shown and when the canvas changes, not at every frame, so a still screen stays still. A press
// is seen before the control under it acts, so the press that asks for a bubble does not hide it.
void UIBubbleHint::OnEnabled() {
  WhileEnabled(Canvas::OnResized(), this, &UIBubbleHint::RefreshPos);
  WhileEnabled(Input::OnPointerPressed(), this, &UIBubbleHint::OnPressedAnywhere);
  CallAfter(0, [this] { RefreshPos(); });  // once the layout around the target has settled
}

void UIBubbleHint::OnPressedAnywhere() {
  if (!_bHideOnClickAnywhere) return;
  HideBubble();
  OnDismissed();
}

}  // namespace client
