#include "client/ui/hints/UIBubbleHint.h"

#include "client/ui/effects/Pointing.h"
#include "client/ui/effects/SpriteAtlasHelper.h"
#include "client/ui/views/UIBaseView.h"
#include "client/ui/views/UIViewManager.h"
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
  Cover(IsCovered());
  RefreshPos();
  CancelDelayedCalls();
  if (autoCloseMs > 0) CallAfter(autoCloseMs / 1000.0, [this] { HideBubble(); });
}

// The box lies above or below the target and reaches towards the centre; the tail sits on its edge, near one corner.
// It takes the other side when that covers fewer of the controls of the target's view, and stays on the screen: a
// reward's description lay over its dialog's only button, under the pointer that had just tapped the reward.
void UIBubbleHint::RefreshPos() {
  if (!m_target) return;
  const Rect target = m_target->WorldRect();
  const Vec2 towards = PivotFacing(target.Center());
  PlaceAt(target, towards);
  const int32_t covered = CoveredControls();
  if (covered == 0) return;
  PlaceAt(target, {towards.x, 1 - towards.y});
  if (CoveredControls() >= covered) PlaceAt(target, towards);
}

void UIBubbleHint::PlaceAt(const Rect& target, Vec2 pivot) {
  constexpr float TailLength = 16;
  constexpr float TailInset = 40;
  const Vec2 inwards = Vec2{1, 1} - pivot * 2;
  const Vec2 scale = GetNode().WorldScale();
  const Vec2 tail = target.Center() + Vec2{0, inwards.y * (target.Size().y / 2 + TailLength * scale.y)};
  _pointTransform->SetPosition(tail);
  _bubbleTransform->SetPivot(pivot);
  _bubbleTransform->SetPosition(tail - Vec2{inwards.x * TailInset * scale.x, 0});
}

// Of the controls of the view that holds the target, those that the box lies over, and a box that leaves the screen
// as though it covered all of them.
int32_t UIBubbleHint::CoveredControls() const {
  const Rect box = _bubbleTransform->WorldRect();
  const Vec2 target = m_target->WorldRect().Center();
  const Rect screen{Canvas::Size() / -2, Canvas::Size() / 2};
  const auto view = m_target->GetComponentInParent<UIBaseView>();
  if (!view) return 0;
  const auto controls = view->GetComponentsInChildren<Pointer>();
  if (!screen.Contains(box.Min) || !screen.Contains(box.Max)) return static_cast<int32_t>(controls.size()) + 1;
  int32_t covered = 0;
  for (const auto& control : controls) {
    const Node& node = control->GetNode();
    const Rect area = node.WorldRect();
    // Its scrim, its panel and a row that holds the target lie under either side alike.
    if (area.Contains(target) || !node.ActiveInHierarchy()) continue;
    covered += area.Overlaps(box) ? 1 : 0;
  }
  return covered;
}

// It is placed when it is shown and when the canvas changes, not at every frame, so a still screen stays still. A press
// is seen before the control under it acts, so the press that asks for a bubble does not hide it.
void UIBubbleHint::OnEnabled() {
  WhileEnabled(Canvas::OnResized(), this, &UIBubbleHint::RefreshPos);
  WhileEnabled(Input::OnPointerPressed(), this, &UIBubbleHint::OnPressedAnywhere);
  WhileEnabled(UIViewManager::OnDialogsChanged, this, &UIBubbleHint::FollowDialogs);
  CallAfter(0, [this] { RefreshPos(); });  // once the layout around the target has settled
}

// A dialog over the result of a race, as the card of a feature unlocked, had the share button's bubble lie over its
// own button. A press on the dialog leaves the bubble for when the dialog has gone.
void UIBubbleHint::FollowDialogs() {
  if (IsCovered()) {
    if (!m_covered) Cover(true);
  } else if (m_covered) {
    // Once the dialog's closing has played, as that still covers the target.
    CallAfter(DialogClosing, [this] {
      if (!m_covered || IsCovered()) return;
      Cover(false);
      RefreshPos();
    });
  }
}

bool UIBubbleHint::IsCovered() const { return m_target && UIViewManager::IsUnderADialog(*m_target); }

void UIBubbleHint::Cover(bool covered) {
  m_covered = covered;
  for (const Ref<Node>& part : GetNode().Children()) part->SetActive(!covered);
}

void UIBubbleHint::OnPressedAnywhere() {
  if (!_bHideOnClickAnywhere || m_covered) return;
  HideBubble();
  OnDismissed();
}

}  // namespace client
