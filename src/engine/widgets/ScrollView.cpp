/*
 * Moves content behind a window through the item's `contentX` and `contentY`, and passes its
 * scroll and drag signals on as events. Setters and Reveal go through SetScrollOffset, which
 * limits the offset to Range.
 */
#include "engine/widgets/ScrollView.h"

#include "engine/input/Input.h"
#include "engine/scene/Binding.h"
#include "engine/scene/detail/QtBridge.h"

namespace engine {

COMPONENT(ScrollView);

void ScrollView::Connect() {
  for (const char* signal : {"contentXChanged()", "contentYChanged()"}) {
    Listen(signal, [this] {
      // Without handlers, the layout pass that the normalised position needs is spared.
      if (OnScrolled.HasHandlers()) OnScrolled(NormalizedPosition());
    });
  }
  Listen("dragStarted()", [this] {
    m_dragStart = Input::PointerPosition();
    OnBeginDrag();
  });
  Listen("dragEnded()", [this] { OnEndDrag(Input::PointerPosition() - m_dragStart); });
}

Vec2 ScrollView::ContentSize() const {
  FinishLayout(GetNode().Item());
  return {GetNumber("contentWidth"), GetNumber("contentHeight")};
}

Vec2 ScrollView::Range() const {
  const Vec2 excess = ContentSize() - GetNode().Size();
  return {std::max(excess.x, 0.0f), std::max(excess.y, 0.0f)};
}

void ScrollView::SetScrollOffset(Vec2 offset) {
  const Vec2 range = Range();
  Set("contentX", std::clamp(offset.x, 0.0f, range.x));
  Set("contentY", std::clamp(offset.y, 0.0f, range.y));
}

Vec2 ScrollView::NormalizedPosition() const {
  const Vec2 range = Range();
  const Vec2 offset = ScrollOffset();
  // Offsets grow downwards but the position upwards: 100 of 400 gives 0.75. Content that fits
  // counts as at the left and top.
  return {range.x > 0 ? offset.x / range.x : 0, range.y > 0 ? 1 - offset.y / range.y : 1};
}

void ScrollView::SetHorizontalPosition(float position) { SetScrollOffset({Range().x * position, ScrollOffset().y}); }
void ScrollView::SetVerticalPosition(float position) {
  SetScrollOffset({ScrollOffset().x, Range().y * (1 - position)});
}

void ScrollView::Reveal(NodeRef node) {
  const Rect view = GetNode().RectIn(this);
  const Rect wanted = node->RectIn(this);
  // A node sticking out by 30 on the right moves the view by 30, but never past the node's left
  // edge. One larger than the view is thus aligned at its left and top.
  const float right = std::min(std::max(wanted.Max.x - view.Max.x, 0.0f), wanted.Min.x - view.Min.x);
  const float down = std::min(std::max(view.Min.y - wanted.Min.y, 0.0f), view.Max.y - wanted.Max.y);
  SetScrollOffset(ScrollOffset() + Vec2{right, down});
}

}  // namespace engine
