#pragma once

#include "engine/scene/Component.h"

namespace client {

// An entry of a wheel, on a `Sprite`.
class UIScrollMenuItem : public Component {
 public:
  int Id() const { return _id; }
  void CopyTo(UIScrollMenuItem& other) const;

 private:
  int _id = 0;
};

// A vertical wheel that the player drags and flings. `_curItem` mirrors the entry nearest its middle.
class UIScrollMenu : public Component {
  void OnCreated() override;
  void OnStarted() override { Turn(0); }
  void OnUpdate() override;
  void Turn(float distance);

  int _showCount = 5;
  Ref<UIScrollMenuItem> _curItem;
  std::vector<Ref<UIScrollMenuItem>> _items;

  float m_origin = 0;      // of the first entry
  float m_flingSpeed = 0;  // units a second
  float m_dragStartY = 0;
  double m_dragStartTime = 0;
};

}  // namespace client
