#include "client/ui/hints/UIBubbleHint.h"

#include "client/widgets/Pointing.h"
#include "client/widgets/SpriteAtlasHelper.h"
#include "engine/Ui.h"
#include "engine/input/Input.h"

namespace client {

COMPONENT(UIBubbleHint, _pointTransform, _bubbleTransform, _guideText, _icon, _bHideOnClickAnywhere);

void UIBubbleHint::ShowBubble(NodeRef target, const std::string& text, int autoCloseMs, const std::string& atlasName,
                              const std::string& spriteName) {
  SetActive(true);
  _icon->SetActive(!atlasName.empty());
  if (!atlasName.empty()) _icon->SetSprite(SpriteAtlasHelper::GetSprite(atlasName, spriteName));
  _guideText->SetText(text);
  m_target = target.Get();
  m_fresh = true;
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

void UIBubbleHint::OnLateUpdate() {
  RefreshPos();
  if (std::exchange(m_fresh, false) || !_bHideOnClickAnywhere || !Input::WasPointerPressed()) return;
  HideBubble();
  OnDismissed();
}

}  // namespace client
