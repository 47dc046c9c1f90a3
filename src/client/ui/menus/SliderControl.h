#pragma once

#include <optional>

#include "engine/scene/Component.h"

namespace client {

// Makes the horizontal scroll view that it is on come to rest on whole pages.
class SliderControl : public Component {
 public:
  Event<int> m_OnPageChanged;

  void OnButtonClick(int page);

 private:
  void OnCreated() override;
  void OnEnabled() override { OnButtonClick(m_page); }
  void OnUpdate() override;
  void Arrive();
  float Step() const { return 1.0f / static_cast<float>(std::max(m_PageCount, 2) - 1); }

  int m_PageCount = 2;
  std::vector<Ref<Toggle>> m_ToggleGroup;  // one for each page, if any

  Ref<ScrollView> m_view;
  std::optional<int> m_targetPage;
  float m_speed = 0;
  int m_page = 0;
};

}  // namespace client
