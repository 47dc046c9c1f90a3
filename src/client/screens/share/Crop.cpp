/*
 * Moves and zooms a rectangle within its bounds, and captures what the screen shows between two
 * corner nodes. CropTextureHandler passes drag and wheel events to CropAreaCtrler, which clamps
 * the rectangle after each of them. CropScreenMonitor works apart from both: it listens for the
 * crop view opening and closing, and hides or restores its own node.
 */
#include "client/screens/share/Crop.h"

#include "client/ui/Views.h"
#include "engine/input/Pointer.h"
#include "views/Share.h"

namespace client {

void CropAreaCtrler::Init(float width, float height) {
  _size = {width, height};
  _moveRect->SetSize(_size);
  _moveRect->SetAnchoredPosition({0, 0});
}

void CropAreaCtrler::InitWithinBounds() {
  // Measured once and then kept: after Init or a zoom, the node's size is no longer the one that
  // the layout drew.
  if (m_drawn.x <= 0 || m_drawn.y <= 0) m_drawn = _moveRect->Size();
  const Vec2 bounds = Bounds();
  if (m_drawn.x <= 0 || m_drawn.y <= 0 || bounds.x <= 0 || bounds.y <= 0) return;
  const float largest = std::max(_maxScale, 1.0f);
  // Drawn 800 by 400 in bounds of 600 by 600 with a largest zoom of 1, the fit is min(1, 0.75,
  // 1.5) = 0.75, so the area becomes 600 by 300.
  const float fit = std::min({1.0f, bounds.x / (m_drawn.x * largest), bounds.y / (m_drawn.y * largest)});
  Init(m_drawn.x * fit, m_drawn.y * fit);
}

void CropAreaCtrler::Zoom(float delta) {
  _moveRect->SetSize(_moveRect->Size() * (1 + delta));
  LimitedScale();
  LimitedPosition();
}

void CropAreaCtrler::Move(float dx, float dy) {
  _moveRect->SetAnchoredPosition(_moveRect->AnchoredPosition() + Vec2{dx, dy});
  LimitedPosition();
}

// The shape stays that of `_size`.
void CropAreaCtrler::LimitedScale() {
  // Before Init there is no width to divide by, so the size is left alone.
  if (_size.x <= 0) return;
  const float scale = std::clamp(_moveRect->Size().x / _size.x, _minScale, _maxScale);
  _moveRect->SetSize(_size * scale);
}

void CropAreaCtrler::LimitedPosition() {
  // Bounds 600 wide and a rectangle of 400 let x run from -100 to 100. The absolute value keeps
  // the clamp's limits in order when the rectangle is the larger of the two.
  const Vec2 room = (Bounds() - _moveRect->Size()) / 2;
  const Vec2 half{std::abs(room.x), std::abs(room.y)};
  const Vec2 at = _moveRect->AnchoredPosition();
  _moveRect->SetAnchoredPosition({std::clamp(at.x, -half.x, half.x), std::clamp(at.y, -half.y, half.y)});
}

Vec2 CropAreaCtrler::Bounds() const { return _boundsRect->Size(); }

Picture CropTextureHandler::GetCropTexture() const {
  const Vec2 lower = _leftBottom->Position(), upper = _rightTop->Position();
  return Picture::CaptureScreen({lower, upper});
}

void CropTextureHandler::OnStarted() {
  Pointer& pointer = GetNode().GetPointer();
  pointer.OnDrag.Add(this, [this](const PointerEvent& event) { _cropAreaCtrler->Move(event.Delta.x, event.Delta.y); });
  // A wheel delta of 1 with a factor of 1 enlarges the area by a quarter, before the limits apply.
  pointer.OnWheel.Add(
      this, [this](const PointerEvent& event) { _cropAreaCtrler->Zoom(event.Delta.y * 0.25f * _zoomFactor); });
}

void CropScreenMonitor::OnStarted() {
  m_bActiveState = GetNode().ActiveSelf();
  UIViewManager::OnOpenView.Add(this, [this](const std::string& name) { OnOpenView(name); });
  UIViewManager::OnCloseView.Add(this, [this](const std::string& name) { OnCloseView(name); });
}

void CropScreenMonitor::OnOpenView(const std::string& name) {
  if (name != views::UICropScreenView.Text()) return;
  m_bActiveState = GetNode().ActiveSelf();
  if (m_bActiveState) GetNode().SetActive(false);
}

void CropScreenMonitor::OnCloseView(const std::string& name) {
  if (name == views::UICropScreenView.Text()) GetNode().SetActive(m_bActiveState);
}

COMPONENT(CropAreaCtrler, _minScale, _maxScale, _moveRect, _boundsRect);
COMPONENT(CropTextureHandler, _zoomFactor, _cropAreaCtrler, _leftBottom, _rightTop);
COMPONENT(CropScreenMonitor);

}  // namespace client
