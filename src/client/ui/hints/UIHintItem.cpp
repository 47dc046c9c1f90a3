/*
 * Runs a toast through its entry, its stay and its exit. `Show` resets what an earlier use left
 * and starts the timer that calls `Hid`, which the owner may also call sooner. The exit raises one
 * event as it starts and another as it ends, so that the owner can fill the place and then take
 * the toast back.
 */
#include "client/ui/hints/UIHintItem.h"

#include "engine/Ui.h"
#include "engine/tween/NodeTweens.h"

namespace client {
namespace {

constexpr float TweenSeconds = 0.45f;

}  // namespace

COMPONENT(UIHintItem, m_TextUI, m_DisplayTime, EndLocalY);

void UIHintItem::Show(const std::string& text, std::optional<float> y) { Show(text, y, {}); }

void UIHintItem::Show(const std::string& text, std::optional<float> y, Across across) {
  Node& node = GetNode();
  Tweens::KillAllOf(&node);
  m_hiding = false;
  // Read once, before the first overwrite: later the property may hold the width given to an
  // earlier toast.
  if (!m_ownWidest) m_ownWidest = node.Get("widest").AsNumber();
  node.Set("widest", across.Widest ? static_cast<double>(*across.Widest) : *m_ownWidest);
  m_TextUI->SetText(text);
  m_x = across.X;
  node.SetAnchors({0.5f, 1}, {0.5f, 1});
  node.SetAnchoredPosition({m_x, -40});
  node.SetScale(1.75f);
  node.SetAlpha(0);
  Tweens::Fade(node, 1, TweenSeconds).SetEase(Ease::OutCubic);
  Tweens::Scale(node, 1, TweenSeconds).SetEase(Ease::OutCubic);
  MoveTo(y.value_or(EndLocalY), Ease::OutCubic);
  CallAfter(m_DisplayTime, [this] { Hid(); });
}

std::string UIHintItem::Text() const { return m_TextUI->Text(); }

float UIHintItem::Height() const { return m_TextUI->GetNode().Parent()->Size().y; }

void UIHintItem::Hid() {
  // A second call would restart the exit and raise its events again.
  if (std::exchange(m_hiding, true)) return;
  Node& node = GetNode();
  CancelDelayedCalls();
  Tweens::KillAllOf(&node);
  node.SetScale(1);
  Tweens::Scale(node, 0.25f, TweenSeconds).SetEase(Ease::InCubic);
  MoveTo(node.AnchoredPosition().y - 140, Ease::InCubic);
  Tweens::Fade(node, 0, TweenSeconds)
      .SetEase(Ease::InCubic)
      .OnStart(this, [this] { OnHidStart(*this); })
      .OnComplete(this, [this] { OnHidComplete(*this); });
}

void UIHintItem::MoveTo(float y, Ease ease) {
  m_targetY = y;
  // Kills just the move, so that a toast shifted during its entry goes on fading and scaling.
  m_move.Kill();
  m_move = Tweens::MoveAnchored(this, {m_x, y}, TweenSeconds).SetEase(ease);
}

}  // namespace client
