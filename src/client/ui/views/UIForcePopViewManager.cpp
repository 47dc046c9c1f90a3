#include "client/ui/views/UIForcePopViewManager.h"

#include "client/ui/views/UIViewManager.h"
#include "common/async/MessageLooper.h"
#include "engine/scene/Binding.h"

namespace client {

COMPONENT(UIForcePopViewManager);

void UIForcePopViewManager::OnCreated() {
  s_instance = this;
  UIViewManager::OnCloseView.Add(this, &UIForcePopViewManager::OnCloseView);
}

void UIForcePopViewManager::AddPopView(const std::string& name) {
  s_instance->m_names.push_back(name);
  if (s_instance->m_names.size() == 1) s_instance->ShowFirst();
}

void UIForcePopViewManager::RemovePopView(const std::string& name) {
  if (ExistPopView(name)) s_instance->m_names.erase(std::ranges::find(s_instance->m_names, name));
}

bool UIForcePopViewManager::ExistPopView(const std::string& name) {
  return s_instance && std::ranges::count(s_instance->m_names, name) > 0;
}

void UIForcePopViewManager::OnCloseView(const std::string& name) {
  if (!ExistPopView(name)) return;
  RemovePopView(name);
  // Later, because the next entry may be the very view that is closing.
  if (!m_names.empty()) MessageLooper::Instance().Post(this, &UIForcePopViewManager::ShowFirst);
}

void UIForcePopViewManager::ShowFirst() {
  while (!m_names.empty()) {
    const std::string name = m_names.front();
    if (UIViewManager::ShowView(ViewName(name))) return;
    RemovePopView(name);
  }
}

}  // namespace client
