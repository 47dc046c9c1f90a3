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

void UISilderHandle::SetValue(float share) {
  m_value = std::clamp(share, 0.0f, 1.0f);
  OnLateUpdate();
}

// In every frame, because the bar may get its width after the mark got its value.
void UISilderHandle::OnLateUpdate() {
  Node& node = GetNode();
  node.Set("x", m_value * node.Parent()->Size().x - node.Size().x / 2);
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
