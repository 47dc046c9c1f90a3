#pragma once

#include <deque>

#include "client/ui/views/ViewManagerData.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace client {

// Loads the layouts of some views ahead of their use, one in each frame. Its node is active only meanwhile.
class CachedViewObject : public Component {
 public:
  using Loaded = std::function<void(const ViewManagerTemplatesData&, const Template&)>;

  void StartLoadView(const std::vector<ViewManagerTemplatesData>& views, Loaded onLoaded);
  // The next to load, if any.
  const ViewManagerTemplatesData* CurrentView() const { return m_views.empty() ? nullptr : &m_views.front(); }

 private:
  void OnUpdate() override;

  std::deque<ViewManagerTemplatesData> m_views;
  Loaded m_onLoaded;
};

}  // namespace client
