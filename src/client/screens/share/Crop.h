#pragma once

#include "engine/scene/Component.h"
#include "engine/services/Picture.h"

namespace client {

// A rectangle that the player moves and zooms within its bounds, keeping the shape it was given.
class CropAreaCtrler : public Component {
 public:
  void Init(float width, float height);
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
};

// Takes what the screen shows between two corners, and lets a drag or the wheel move and zoom the area.
class CropTextureHandler : public Component {
 public:
  Event<const Picture&> OnCropEvent;

  // A picture of the screen between the corners, at the window's resolution, taken afresh each time.
  Picture GetCropTexture() const;
  void OnClickCrop() { OnCropEvent(GetCropTexture()); }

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
