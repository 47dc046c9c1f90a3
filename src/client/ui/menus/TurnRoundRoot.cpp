/*
 * Drags and clicks change only m_heading; OnUpdate eases m_turn towards it, places the items on a
 * ring as long as the node, and brings the largest to the front. Snap moves the heading to a whole
 * spacing when a drag ends. OnClickItem relies on the Index values, positions and m_front that the
 * last update left.
 */
#include "client/ui/menus/TurnRoundRoot.h"

#include "engine/Ui.h"

namespace client {

ENUM_NAMES(TurnRoundRoot::Direction, Horizontal, Vertical);
COMPONENT(TurnRoundItem, Text);
COMPONENT(TurnRoundRoot, _direction, _transforms, _textUI, _onOpenMode, OnClickItem, OnClickCurrentItem);

int TurnRoundRoot::Spacing() const {
  return _transforms.empty() ? 0 : TruncateToInt(Length()) / static_cast<int>(_transforms.size());
}

void TurnRoundRoot::OnCreated() {
  Pointer& pointer = GetNode().GetPointer();
  pointer.OnDrag.Add(this, [this](const PointerEvent& event) { m_heading += m_lastStep = Along(event.Delta); });
  pointer.OnEndDrag.Add(this, &TurnRoundRoot::Snap);
}

void TurnRoundRoot::Snap() {
  const int spacing = Spacing();
  // Zero without items, or when the length is less than one unit for each; std::div must not get
  // it.
  if (spacing == 0) return;
  const auto [steps, rest] = std::div(TruncateToInt(m_heading), spacing);
  // At spacing 100, a heading of 250 becomes 300 if the last drag step was positive, and otherwise
  // 200.
  m_heading = static_cast<float>((steps + (rest >= 1 && m_lastStep > 0)) * spacing);
}

void TurnRoundRoot::OnUpdate() {
  const float length = Length();
  if (length <= 0) return;
  m_turn = Lerp(m_turn, m_heading, std::min(2 * Frame::Delta(), 1.0f));
  // Whole lengths come off both values, so the distance left to ease is unchanged: at length 400,
  // turn 500 and heading 600 become 100 and 200.
  const float laps = m_turn - std::remainder(m_turn, length);
  m_turn -= laps;
  m_heading -= laps;

  Ref<TurnRoundItem> front;
  float largest = 0;
  for (int index = 0; const auto& item : _transforms) {
    item->Index = index++;
    const float place = std::remainder(m_turn + item->Index * Spacing(), length);
    const float scale = 0.5f + 0.75f * InverseLerp(length / 2, 0, std::abs(place));
    item->GetNode().SetLocalPosition(_direction == Direction::Horizontal ? Vec2{place, 0} : Vec2{0, place});
    item->GetNode().SetScale(scale);
    if (scale > largest) {
      largest = scale;
      front = item;
    }
  }
  if (front && front != m_front) BringToFront(*front);
}

void TurnRoundRoot::BringToFront(TurnRoundItem& item) {
  m_front = &item;
  item.GetNode().SetAsLastSibling();
  if (_textUI) _textUI->SetText(item.Text);
  _onOpenMode(item);
}

void TurnRoundRoot::OnClickItem(int index) {
  if (!m_front) return;
  int steps = index - m_front->Index;
  if (steps == 0) return OnClickCurrentItem();
  const int count = static_cast<int>(_transforms.size());
  const bool ahead = Along(_transforms.at(index)->GetNode().LocalPosition()) > 0;
  // With 5 items and number 4 in front, item 0 lying ahead turns -4 steps into 1.
  if (ahead != (steps > 0)) steps += ahead ? count : -count;
  m_heading -= static_cast<float>(Spacing() * steps);
}

void TurnRoundRoot::OnClickCurrentItem() {
  if (m_front) _onOpenMode(*m_front);
}

}  // namespace client
