#pragma once

#include "engine/scene/Component.h"

namespace client {

// One value shared out over a row of bars, like hearts that fill one after another.
class SliderGroup : public Component {
 public:
  float Value() const { return m_value; }
  void SetValue(float value);
  void SetMinValue(float min) { m_min = std::max(min, 0.0f); }
  void SetMaxValue(float max);
  float HeartMaxValue() const { return sliders.empty() ? 0 : m_max / static_cast<float>(sliders.size()); }

 private:
  void Redistribute();

  std::vector<Ref<Slider>> sliders;
  float m_min = 0;
  float m_max = 0;
  float m_value = 0;
};

// A picture that shrinks with its value, and gives way to a warning one at the threshold.
class ScaleSlider : public Component {
 public:
  void SetValue(float percent);

 private:
  Ref<Node> normal;
  Ref<Node> warn;
  float warnThreshold = 0.7f;
};

// A mark along its parent's width. Its height stays as the layout has it.
class UISilderHandle : public Component {
 public:
  float GetValue() const { return m_value; }
  // 0 at the left end, 1 at the right one.
  void SetValue(float share);

 private:
  float m_value = 0;
};

// Marks at fixed places along a bar.
class UIProcessEx : public Component {
 public:
  void Refresh();

 private:
  std::vector<float> m_Values;
  std::vector<Ref<UISilderHandle>> m_Handles;
};

// A bar with a line of text, for a download.
class SimpleProgressBar : public Component {
 public:
  void Refresh(float progress, const std::string& progressText);
  void Show();
  void Hide() { SetActive(false); }

 private:
  Ref<Label> _progress;
  Ref<Slider> _downloadedProgressBar;
};

}  // namespace client
