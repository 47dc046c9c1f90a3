// Scripts that only layouts name. Each gives the node that it is on one way of answering the pointer.

#include "client/ui/text/Language.h"
#include "client/ui/views/UIBaseView.h"
#include "engine/Ui.h"
#include "engine/input/Input.h"

namespace client {

// Locks its button after a click, and counts the seconds down on it.
class CountdownButton : public Component {
  void OnCreated() override { GetComponent<Button>()->OnClick.Add(this, &CountdownButton::Begin); }

  void Begin() {
    m_caption = GetNode().Get("text").AsText();
    Count(_time);
  }

  void Count(int seconds) {
    Button& button = *GetComponent<Button>();
    button.SetInteractable(seconds <= 0);
    button.SetText(seconds <= 0 ? m_caption : Format("{0}{1}", seconds, Language::Second()));
    if (seconds > 0) CallAfter(1, [this, seconds] { Count(seconds - 1); });
  }

  int _time = 60;
  std::string m_caption;
};

// Keeps a toggle on while it is pressed.
class PushButton : public Component {
  void OnCreated() override {
    Pointer& pointer = GetNode().GetPointer();
    pointer.OnDown.Add(this, [this] { m_Tog->SetIsOn(true); });
    for (auto* event : {&pointer.OnUp, &pointer.OnExit}) event->Add(this, [this] { m_Tog->SetIsOn(false); });
  }

  Ref<Toggle> m_Tog;
};

// Reports a release over its node, and lets it through to whatever lies below.
class PenetrableButton : public Component {
  void OnUpdate() override {
    if (Input::WasPointerReleased() && GetNode().WorldRect().Contains(Input::PointerPosition())) onClick();
  }

  Event<> onClick;
};

// Closes the view that it is in: `action: "OnClick"`.
class CloseButton : public Component {
  void OnClick() {
    if (const auto view = GetComponentInParent<UIBaseView>()) view->Close();
  }
};

// Gives the picture that it is on the shape of that picture as a button: its clear pixels let a press through.
class UIButtonEx : public Component {
  void OnStarted() override {
    if (const auto image = GetComponent<Image>()) image->SetAlphaHitThreshold(0.1f);
  }
};

// Follows a drag, and snaps back inside its parent when it is dropped.
class DragableRectTransform : public Component {
  void OnCreated() override {
    Pointer& pointer = GetNode().GetPointer();
    pointer.OnDrag.Add(this, [this](const PointerEvent& event) { MoveBy(event.Delta); });
    pointer.OnEndDrag.Add(this, &DragableRectTransform::SnapInside);
  }

  void MoveBy(Vec2 distance) { GetNode().SetPosition(GetNode().Position() + distance); }

  void SnapInside() {
    const Rect own = GetNode().WorldRect();
    const Rect room = GetNode().Parent()->WorldRect();
    const Vec2 under = room.Min - own.Min;
    const Vec2 over = room.Max - own.Max;
    MoveBy({std::max(under.x, 0.0f) + std::min(over.x, 0.0f), std::max(under.y, 0.0f) + std::min(over.y, 0.0f)});
  }
};

COMPONENT(CountdownButton, _time);
COMPONENT(PushButton, m_Tog);
COMPONENT(PenetrableButton, onClick);
COMPONENT(CloseButton, OnClick);
COMPONENT(UIButtonEx);
COMPONENT(DragableRectTransform);

}  // namespace client
