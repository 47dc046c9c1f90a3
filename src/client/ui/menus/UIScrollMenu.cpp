/*
 * Dragging, flinging and the first layout all go through Turn, which shifts m_origin and lays the
 * entries out on a ring, fading and shrinking them away from the middle. Releasing a drag turns
 * its average speed into m_flingSpeed, which OnUpdate uses up until it is almost zero or another
 * drag begins.
 */
#include "client/ui/menus/UIScrollMenu.h"

#include "engine/Ui.h"

namespace client {

COMPONENT(UIScrollMenuItem, _id);
COMPONENT(UIScrollMenu, _showCount, _curItem, _items);

void UIScrollMenuItem::CopyTo(UIScrollMenuItem& other) const {
  other._id = _id;
  other.GetComponent<Image>()->SetSprite(GetComponent<Image>()->Sprite());
}

void UIScrollMenu::OnCreated() {
  Pointer& pointer = GetNode().GetPointer();
  pointer.OnBeginDrag.Add(this, [this](const PointerEvent& event) {
    m_flingSpeed = 0;
    m_dragStartY = event.Position.y;
    m_dragStartTime = Frame::Time();
  });
  pointer.OnDrag.Add(this, [this](const PointerEvent& event) { Turn(event.Delta.y); });
  pointer.OnEndDrag.Add(this, [this](const PointerEvent& event) {
    const auto seconds = static_cast<float>(Frame::Time() - m_dragStartTime);
    if (seconds > 0) m_flingSpeed = (event.Position.y - m_dragStartY) / seconds;
  });
}

void UIScrollMenu::OnUpdate() {
  if (std::abs(m_flingSpeed) < 0.01f) return;
  Turn(m_flingSpeed * Frame::Delta());
  m_flingSpeed *= 0.9f;
}

void UIScrollMenu::Turn(float distance) {
  const float height = GetNode().Size().y;
  const int count = static_cast<int>(_items.size());
  if (count == 0 || height <= 0) return;
  // std::clamp needs an upper bound of at least 1 here, which the return for an empty list
  // ensures. With height 500 and 5 shown, entries are 100 apart.
  const float spacing = height / std::clamp(_showCount, 1, count);
  // The result lies within half a ring of the middle: on a ring of 700, 400 becomes -300.
  const auto wrap = [ring = spacing * count](float y) { return std::remainder(y, ring); };

  m_origin = wrap(m_origin + distance);
  Ref<UIScrollMenuItem> current;
  float nearest = std::numeric_limits<float>::max();
  for (int i = 0; i < count; ++i) {
    const float y = wrap(m_origin + spacing * i);
    const float closeness = InverseLerp(height / 2, 0, std::abs(y));
    Node& node = _items[i]->GetNode();
    // A quarter of the height from the middle, closeness is 0.5: the entry sits at x -40, half
    // opaque, at scale 0.75.
    node.SetLocalPosition({(1 - closeness) * -80, y});
    node.SetAlpha(closeness);
    node.SetScale(0.5f + closeness / 2);
    node.SetActive(closeness > 0.01f);
    if (std::abs(y) < nearest) {
      nearest = std::abs(y);
      current = _items[i];
    }
  }
  current->GetNode().SetAsLastSibling();
  if (_curItem) current->CopyTo(*_curItem);
}

}  // namespace client
