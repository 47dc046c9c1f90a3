#include "engine/Ui.h"

namespace client {

// Two arrows that show whether a horizontal list goes on to the left and to the right.
class UIScrollHint : public Component {
  // In every frame, because the content may grow without scrolling.
  void OnLateUpdate() override {
    const float offset = m_SR->ScrollOffset().x;
    m_imgLeft->SetActive(offset > 0.5f);
    m_imgRight->SetActive(offset < m_SR->ContentSize().x - m_SR->GetNode().Size().x - 0.5f);
  }

  Ref<Node> m_imgLeft;
  Ref<Node> m_imgRight;
  Ref<ScrollView> m_SR;
};

COMPONENT(UIScrollHint, m_imgLeft, m_imgRight, m_SR);

}  // namespace client
