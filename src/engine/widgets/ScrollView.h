#pragma once

#include "engine/scene/Widget.h"

namespace engine {

// A window on content that is larger than it, moved by dragging or with the wheel.
class ScrollView : public Widget {
 public:
  // Passes the normalised position.
  Event<Vec2> OnScrolled;
  Event<> OnBeginDrag;
  // Passes how far the pointer has come from where the drag began.
  Event<Vec2> OnEndDrag;

  // The node that moves, and holds the view's children.
  Node& Content() const { return *Get("contentItem").AsNode(); }
  Vec2 ContentSize() const;
  // How far the content has moved left and up from its start.
  Vec2 ScrollOffset() const { return {GetNumber("contentX"), GetNumber("contentY")}; }
  void SetScrollOffset(Vec2 offset);

  // 0 at the left end and 1 at the right one; 0 at the bottom and 1 at the top. Beyond these while it is pulled
  // further.
  Vec2 NormalizedPosition() const;
  void SetHorizontalPosition(float position);
  void SetVerticalPosition(float position);
  // Moves as little as brings the whole node into view.
  void Reveal(NodeRef node);

  void StopMovement() { Call("cancelFlick"); }
  void SetInteractable(bool interactable) { Set("interactive", interactable); }

  void Connect() override;

 protected:
  // The largest offset.
  Vec2 Range() const;

 private:
  Vec2 m_dragStart;
};

}  // namespace engine
