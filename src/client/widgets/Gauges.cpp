#include "client/widgets/Gauges.h"

#include "engine/Ui.h"

namespace client {

COMPONENT(SliderGroup, sliders);
COMPONENT(ScaleSlider, normal, warn, warnThreshold);
COMPONENT(UISilderHandle);
COMPONENT(UIProcessEx, m_Values, m_Handles, Refresh);
COMPONENT(SimpleProgressBar, _progress, _downloadedProgressBar);

void SliderGroup::SetValue(float value) {
  m_value = std::min(std::max(value, m_min), m_max);
  Redistribute();
}

void SliderGroup::SetMaxValue(float max) {
  m_max = max;
  Redistribute();
}

void SliderGroup::Redistribute() {
  float rest = m_value;
  for (const auto& slider : sliders) {
    slider->SetRange(0, HeartMaxValue());
    slider->SetValue(rest);
    rest -= HeartMaxValue();
  }
}

void ScaleSlider::SetValue(float percent) {
  percent = std::clamp(percent, 0.0f, 1.0f);
  const bool well = percent > warnThreshold;
  normal->SetActive(well);
  warn->SetActive(!well);
  (well ? normal : warn)->SetScale(percent);
}

// Anchored at its share of the parent's width, so that it follows the bar's width, which may come after the value,
// without looking at every frame. Its distance from the parent's top stays.
void UISilderHandle::SetValue(float share) {
  m_value = std::clamp(share, 0.0f, 1.0f);
  Node& node = GetNode();
  node.SetAnchors({m_value, 1}, {m_value, 1});
  node.SetAnchoredPosition({0, node.AnchoredPosition().y});
}

void UIProcessEx::Refresh() {
  for (size_t i = 0; i < m_Handles.size(); ++i) m_Handles[i]->SetValue(m_Values.at(i));
}

void SimpleProgressBar::Refresh(float progress, const std::string& progressText) {
  _progress->SetText(progressText);
  _downloadedProgressBar->SetValue(progress);
}

void SimpleProgressBar::Show() {
  Refresh(0, "");
  SetActive(true);
}

}  // namespace client
