/*
 * The end of a drag, a button or enabling sets m_targetPage, and OnUpdate then moves the view
 * there until Arrive clears the target and reports the page. Beginning a drag also clears it,
 * which leaves the view to the player.
 */
#include "client/ui/menus/SliderControl.h"

#include "engine/Ui.h"

namespace client {

COMPONENT(SliderControl, m_OnPageChanged, m_PageCount, m_ToggleGroup, OnButtonClick);

void SliderControl::OnCreated() {
  m_view = GetComponent<ScrollView>();
  m_view->OnBeginDrag.Add(this, [this] { m_targetPage.reset(); });
  m_view->OnEndDrag.Add(this, [this] {
    m_speed = 0;
    // With 5 pages a step is 0.25, so a position of 0.6 gives 2.4 and goes to page 2.
    OnButtonClick(RoundToInt(m_view->NormalizedPosition().x / Step()));
  });
}

// The lower bound is applied last, so a page count of 0 gives page 0, not -1.
void SliderControl::OnButtonClick(int page) { m_targetPage = std::max(std::min(page, m_PageCount - 1), 0); }

void SliderControl::OnUpdate() {
  if (!m_targetPage) return;
  m_view->StopMovement();
  const float target = Step() * static_cast<float>(*m_targetPage);
  const float gap = m_view->NormalizedPosition().x - target;
  if (std::abs(gap) < 0.01f) {
    m_view->SetHorizontalPosition(target);
    return Arrive();
  }
  // A critically damped spring with a smoothing time of 0.2 s.
  constexpr float Rate = 2 / 0.2f;
  const float decay = std::exp(-Rate * Frame::Delta());
  const float pull = (m_speed + Rate * gap) * Frame::Delta();
  m_speed = (m_speed - Rate * pull) * decay;
  m_view->SetHorizontalPosition(target + (gap + pull) * decay);
}

void SliderControl::Arrive() {
  const int page = *std::exchange(m_targetPage, std::nullopt);
  // Settling on the same page again reports nothing, but its toggle is still set.
  if (std::exchange(m_page, page) != page) m_OnPageChanged(page);
  if (page < std::ssize(m_ToggleGroup)) m_ToggleGroup[page]->SetIsOn(true);
}

}  // namespace client
