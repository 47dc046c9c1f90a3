#pragma once

#include "engine/scene/Component.h"

namespace client {

class TurnRoundItem : public Component {
 public:
  std::string Text;  // shown while it is in front
  int Index = 0;
};

// A looping carousel: the item nearest its centre is the largest, and in front.
class TurnRoundRoot : public Component {
 public:
  enum class Direction : int32_t { Horizontal, Vertical };

  // Another item has come to the front, or the one in front was clicked.
  Event<TurnRoundItem&> _onOpenMode;

  const std::vector<Ref<TurnRoundItem>>& Items() const { return _transforms; }
  void AddItem(Ref<TurnRoundItem> item) { _transforms.push_back(item); }
  void RemoveItem(Ref<TurnRoundItem> item) { std::erase(_transforms, item); }
  void ClearItems() { _transforms.clear(); }

  // Turns that item to the front, the shorter way.
  void OnClickItem(int index);
  void OnClickCurrentItem();

 private:
  void OnCreated() override;
  void OnUpdate() override;
  void Snap();
  void BringToFront(TurnRoundItem& item);

  float Along(Vec2 vector) const { return _direction == Direction::Horizontal ? vector.x : vector.y; }
  float Length() const { return Along(GetNode().Size()); }
  int Spacing() const;

  Direction _direction = Direction::Horizontal;
  std::vector<Ref<TurnRoundItem>> _transforms;
  Ref<Label> _textUI;

  Ref<TurnRoundItem> m_front;
  float m_turn = 0;
  float m_heading = 0;  // which the turn eases towards
  float m_lastStep = 0;
};

}  // namespace client
