#pragma once

#include <QPointer>
#include <QQuickItem>

#include "engine/input/Pointer.h"

namespace engine {

// A picture that shapes an area: whether a press at a point of its own lands on what it draws.
class PressShape {
 public:
  virtual bool TakesPressAt(QPointF point) const = 0;

 protected:
  ~PressShape() = default;
};

// The item behind `Pointer`, and the base of the kit's controls. Qt turns the first touch into mouse events for it.
class PointerArea : public QQuickItem {
  Q_OBJECT
  Q_PROPERTY(QString widget MEMBER m_widget)
  Q_PROPERTY(QString action MEMBER m_action NOTIFY actionChanged)
  Q_PROPERTY(QString pressAction MEMBER m_pressAction)
  Q_PROPERTY(QString releaseAction MEMBER m_releaseAction)
  Q_PROPERTY(QVariant argument MEMBER m_argument)
  Q_PROPERTY(QQuickItem* target MEMBER m_target)
  Q_PROPERTY(bool interactable MEMBER m_interactable NOTIFY interactableChanged)
  Q_PROPERTY(bool pressed MEMBER m_pressed NOTIFY pressedChanged)
  Q_PROPERTY(bool hovered MEMBER m_hovered NOTIFY hoveredChanged)

 public:
  explicit PointerArea(QQuickItem* parent = nullptr);

  void ReportTo(Ref<Pointer> pointer) { m_pointer = std::move(pointer); }
  void ShowPressed(bool pressed) { setProperty("pressed", pressed); }
  // Takes presses only where this picture takes them, as an irregular button does.
  void ShapeBy(QQuickItem* face, const PressShape& shape);
  bool contains(const QPointF& point) const override;

 signals:
  void actionChanged();
  void interactableChanged();
  void pressedChanged();
  void hoveredChanged();
  void clicked();

 private:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent*) override {}  // its press has come already
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseUngrabEvent() override;
  void hoverEnterEvent(QHoverEvent* event) override;
  void hoverLeaveEvent(QHoverEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void itemChange(ItemChange change, const ItemChangeData& data) override;

  void Track(const QSinglePointEvent& event);
  void Report(PointerAction action);
  void SetHovered(bool hovered);
  void BeginDrag();
  // Invokable, so that a queued call can name it: queuing a pointer to it would make Qt allocate a call that clang's
  // analyser, not seeing Qt free it, reports as a leak.
  Q_INVOKABLE void EndPress();
  // A click whose press has not been drawn yet, as a click comes from the window system, press and release together:
  // the press is drawn first, and the click follows once the window has drawn it, so that its view's building never
  // keeps the player from seeing that the click was taken.
  void AwaitDrawingOfPress();
  void FinishClick();
  Q_INVOKABLE void DropFrameWait();

  QString m_widget = "Pointer";
  QString m_action;
  QString m_pressAction;
  QString m_releaseAction;
  QVariant m_argument;
  QQuickItem* m_target = nullptr;
  bool m_interactable = true;
  bool m_pressed = false;
  bool m_hovered = false;

  QPointer<QQuickItem> m_face;
  const PressShape* m_shape = nullptr;  // the face's, while it lives
  Ref<Pointer> m_pointer;
  Ref<Pointer> m_dragged;
  PointerEvent m_event;
  bool m_held = false;
  int64_t m_pressedInFrame = -1;
  bool m_clickWaits = false;
  QMetaObject::Connection m_drawn;
  std::unique_ptr<Object> m_waitingFrames;  // the frames' subscription while the click waits
};

}  // namespace engine
