#pragma once

#include "engine/scene/Widget.h"

namespace engine {

enum class PointerAction { Down, Up, Click, Enter, Exit, BeginDrag, Drag, EndDrag, Wheel };

// In the world's coordinates.
struct PointerEvent {
  Vec2 Position;
  Vec2 PressPosition;
  Vec2 Delta;  // since the last move; for the wheel, in notches
};

// The pointer's events on a node: a `PointerArea` of the layout, a control, or what `Node::GetPointer` adds. The area
// in front takes a press, and hides it from all behind. A drag goes to the nearest node above that has handlers for it,
// and then no click follows.
//
// Layouts name handlers with `action` (the click), `pressAction` and `releaseAction`.
class Pointer : public Widget {
 public:
  Event<const PointerEvent&> OnDown;
  Event<const PointerEvent&> OnUp;
  Event<const PointerEvent&> OnClick;
  Event<const PointerEvent&> OnEnter;
  Event<const PointerEvent&> OnExit;
  Event<const PointerEvent&> OnBeginDrag;
  Event<const PointerEvent&> OnDrag;
  Event<const PointerEvent&> OnEndDrag;
  Event<const PointerEvent&> OnWheel;

  // When not interactable, the area looks disabled and raises nothing, but still hides what is behind it.
  bool IsInteractable() const;
  void SetInteractable(bool interactable);

  // The nodes that take the pointer at that point of the world, front first.
  static std::vector<Ref<Node>> HitTest(Vec2 point);
  // Gives the event to the node, or to the nearest one above it, that handles its kind. Returns whether one did.
  static bool Send(NodeRef node, PointerAction action, const PointerEvent& event);

  void Connect() override;
  void BindActions() override;

 protected:
  virtual bool Handles(PointerAction action) const;
  virtual void Handle(PointerAction action, const PointerEvent& event);

 private:
  friend class PointerArea;

  static Ref<Pointer> FindReceiver(NodeRef node, PointerAction action);
  void Deliver(PointerAction action, const PointerEvent& event);

  class PointerArea* m_area = nullptr;  // the node's item, or a child of it
};

}  // namespace engine
