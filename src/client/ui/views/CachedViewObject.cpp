/*
 * Works through a queue of views, one layout per update, and hands each layout that loads to the
 * callback; one that fails is logged and passed over.
 */
#include "client/ui/views/CachedViewObject.h"

#include "appcore/resources/pools/ResourcePool.h"
#include "client/ui/views/UIViewManager.h"
#include "common/core/log/Logger.h"
#include "engine/Ui.h"

namespace client {

COMPONENT(CachedViewObject);

void CachedViewObject::StartLoadView(const std::vector<ViewManagerTemplatesData>& views, Loaded onLoaded) {
  // Replaces whatever an earlier call left waiting.
  m_views.assign(views.begin(), views.end());
  m_onLoaded = std::move(onLoaded);
  SetActive(true);
}

void CachedViewObject::OnUpdate() {
  if (m_views.empty()) return SetActive(false);
  const ViewManagerTemplatesData view = std::move(m_views.front());
  // Taken out before the load, so a failed one is not tried again.
  m_views.pop_front();
  const std::string& path = UIViewManager::IsVerticalScreen() ? view.Vertical : view.Horizontal;
  if (const auto layout = ResourcePool::LoadResource<TemplateAsset>(path)) {
    m_onLoaded(view, *layout);
  } else {
    Logger::LogError("ViewManager load resouce is null:{0}", path);
  }
}

}  // namespace client
