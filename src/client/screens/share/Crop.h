#pragma once

#include "engine/scene/Component.h"
#include "engine/services/Picture.h"

namespace client {

// A rectangle that the player moves and zooms within its bounds, keeping the shape it was given.
class CropAreaCtrler : public Component {
 public:
  void Init(float width, float height);
  // Init with the shape that the layout gave the area, at the largest size, up to the layout's, that its bounds hold
  // even at the largest zoom: the bounds follow the screen, which may be narrower than the area was drawn for.
  void InitWithinBounds();
  void Zoom(float delta);
  void Move(float dx, float dy);

 private:
  void LimitedScale();
  void LimitedPosition();
  Vec2 Bounds() const;

  float _minScale = 0.5f;
  float _maxScale = 1;
  Ref<Node> _moveRect;
  Ref<Node> _boundsRect;
  Vec2 _size;
  Vec2 m_drawn;  // the size that the layout gave the area, taken before the first Init
};

// Takes what the screen shows between two corners, and lets a drag or the wheel move and zoom the area.
class CropTextureHandler : public Component {
 public:
  Event<const Picture&> OnCropEvent;

  // A picture of the screen between the corners, at the window's resolution, taken afresh each time.
  Picture GetCropTexture() const;
  void OnClickCrop() { OnCropEvent(GetCropTexture()); }
  // Puts the area back in the middle, at a size that the screen holds.
  void ResetArea() { _cropAreaCtrler->InitWithinBounds(); }

 private:
  void OnStarted() override;

  float _zoomFactor = 1;
  Ref<CropAreaCtrler> _cropAreaCtrler;
  Ref<Node> _leftBottom;
  Ref<Node> _rightTop;
};

// Keeps its node out of the crop view's pictures: hidden while that view is open, then as it was.
class CropScreenMonitor : public Component {
 private:
  void OnStarted() override;
  void OnOpenView(const std::string& name);
  void OnCloseView(const std::string& name);

  bool m_bActiveState = true;
};

}  // namespace client
