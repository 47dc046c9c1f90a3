#include "engine/input/detail/PointerArea.h"

#include <QQuickWindow>

#include "engine/scene/Frame.h"
#include "engine/scene/detail/QtBridge.h"

namespace engine {
namespace {

// Less than a scroll view needs, so that a slider inside one gets the drag first.
constexpr float DragThreshold = 6;
constexpr float WheelNotch = 120;
// A window that draws nothing, as a headless one, still delivers the click, at the end of a tenth of a second of
// frames. A real window draws far sooner: after a sleep the first frames follow each other at once, so two were not
// enough to see it drawn.
constexpr int64_t MostFramesWithoutDrawing = 6;

}  // namespace

PointerArea::PointerArea(QQuickItem* parent) : QQuickItem(parent) {
  setAcceptedMouseButtons(Qt::LeftButton);
  setAcceptHoverEvents(true);
}

void PointerArea::ShapeBy(QQuickItem* face, const PressShape& shape) {
  m_face = face;
  m_shape = &shape;
}

bool PointerArea::contains(const QPointF& point) const {
  if (!QQuickItem::contains(point)) return false;
  return !m_face || m_shape->TakesPressAt(mapToItem(m_face, point));
}

void PointerArea::Track(const QSinglePointEvent& event) {
  const Vec2 position = ToWorld(*this, event.position());
  m_event.Delta = position - std::exchange(m_event.Position, position);
}

void PointerArea::Report(PointerAction action) {
  if (!m_pointer && !IsHelper(*this)) Node::Of(*this);  // a repeater made it after its layout was built
  if (m_pointer) m_pointer->Deliver(action, m_event);
}

void PointerArea::mousePressEvent(QMouseEvent* event) {
  Track(*event);
  m_event = {.Position = m_event.Position, .PressPosition = m_event.Position};
  m_held = true;
  m_pressedInFrame = Frame::Count();
  Report(PointerAction::Down);
}

void PointerArea::mouseMoveEvent(QMouseEvent* event) {
  Track(*event);
  SetHovered(contains(event->position()));
  if (m_held && (m_event.Position - m_event.PressPosition).Length() > DragThreshold) BeginDrag();
  if (m_dragged) m_dragged->Deliver(PointerAction::Drag, m_event);
}

void PointerArea::BeginDrag() {
  m_dragged = Pointer::FindReceiver(m_pointer, PointerAction::Drag);
  if (!m_dragged) return;
  setKeepMouseGrab(true);
  setKeepTouchGrab(true);
  m_held = false;
  Report(PointerAction::Up);
  if (m_dragged) m_dragged->Deliver(PointerAction::BeginDrag, m_event);
}

void PointerArea::mouseReleaseEvent(QMouseEvent* event) {
  Track(*event);
  const bool click = m_held && contains(event->position());
  if (click && m_pressedInFrame == Frame::Count() && window()) return AwaitDrawingOfPress();
  EndPress();
  if (click) Report(PointerAction::Click);
}

void PointerArea::AwaitDrawingOfPress() {
  m_clickWaits = true;
  m_drawn = connect(window(), &QQuickWindow::frameSwapped, this, &PointerArea::FinishClick, Qt::QueuedConnection);
  const int64_t last = Frame::Count() + MostFramesWithoutDrawing;
  m_waitingFrames = std::make_unique<Object>();
  Frame::OnEnd().Add(m_waitingFrames.get(), [this, last] {
    if (m_clickWaits && Frame::Count() >= last) FinishClick();
  });
}

void PointerArea::FinishClick() {
  if (!std::exchange(m_clickWaits, false)) return;
  disconnect(m_drawn);
  QMetaObject::invokeMethod(this, "DropFrameWait", Qt::QueuedConnection);  // not from inside its own handler
  const bool takesIt = isVisible() && isEnabled() && m_held;
  EndPress();
  if (takesIt) Report(PointerAction::Click);
}

void PointerArea::DropFrameWait() {
  if (!m_clickWaits) m_waitingFrames.reset();
}

// Qt may be in the middle of hiding the item, which is no time for handlers.
void PointerArea::mouseUngrabEvent() {
  if (m_clickWaits) return;  // the click that waits ends the press
  if (m_held || m_dragged) QMetaObject::invokeMethod(this, "EndPress", Qt::QueuedConnection);
}

void PointerArea::EndPress() {
  setKeepMouseGrab(false);
  setKeepTouchGrab(false);
  if (std::exchange(m_held, false)) Report(PointerAction::Up);
  if (const auto dragged = std::exchange(m_dragged, nullptr)) dragged->Deliver(PointerAction::EndDrag, m_event);
}

void PointerArea::hoverEnterEvent(QHoverEvent* event) {
  if (!m_held && !m_dragged) Track(*event);
  SetHovered(true);
}

void PointerArea::hoverLeaveEvent(QHoverEvent*) { SetHovered(false); }

void PointerArea::SetHovered(bool hovered) {
  if (hovered == m_hovered) return;
  setProperty("hovered", hovered);
  if (isVisible()) Report(hovered ? PointerAction::Enter : PointerAction::Exit);
}

void PointerArea::wheelEvent(QWheelEvent* event) {
  Track(*event);
  m_event.Delta = Vec2{float(event->angleDelta().x()), float(event->angleDelta().y())} / WheelNotch;
  if (Pointer::Send(m_pointer, PointerAction::Wheel, m_event)) return;
  // A scroll view around the area may have the wheel, but not one that merely lies behind it.
  for (const QQuickItem* above = parentItem(); above; above = above->parentItem()) {
    if (above->inherits("QQuickFlickable")) return event->ignore();
  }
}

void PointerArea::itemChange(ItemChange change, const ItemChangeData& data) {
  QQuickItem::itemChange(change, data);
  if (change != ItemVisibleHasChanged || data.boolValue) return;
  ShowPressed(false);
  setProperty("hovered", false);
}

}  // namespace engine
