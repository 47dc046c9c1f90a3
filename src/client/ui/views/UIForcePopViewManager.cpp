/*
 * Keeps a queue of view names with the one on show in front, and moves on when `UIViewManager`
 * reports a queued view closed. The next is shown through a posted message, not within the close
 * event.
 */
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

void UIForcePopViewManager::AddPopView(const ViewName& name) {
  s_instance->m_names.push_back(name);
  // Only an entry that finds the queue empty is shown at once; the others wait for a close.
  if (s_instance->m_names.size() == 1) s_instance->ShowFirst();
}

void UIForcePopViewManager::PutNext(const ViewName& name) {
  if (!s_instance) return;
  auto& names = s_instance->m_names;
  // Putting C into [A, B] gives [A, C, B].
  names.insert(names.empty() ? names.end() : names.begin() + 1, name);
}

void UIForcePopViewManager::RemovePopView(const std::string& name) {
  if (!s_instance) return;
  auto& names = s_instance->m_names;
  const auto first = std::ranges::find_if(names, [&](const ViewName& queued) { return queued == name; });
  if (first != names.end()) names.erase(first);
}

bool UIForcePopViewManager::ExistPopView(const std::string& name) {
  return s_instance && std::ranges::any_of(s_instance->m_names, [&](const ViewName& queued) { return queued == name; });
}

void UIForcePopViewManager::OnCloseView(const std::string& name) {
  if (!ExistPopView(name)) return;
  RemovePopView(name);
  // Later, because the next entry may be the very view that is closing.
  if (!m_names.empty()) MessageLooper::Instance().Post(this, &UIForcePopViewManager::ShowFirst);
}

void UIForcePopViewManager::ShowFirst() {
  while (!m_names.empty()) {
    // A copy, since `RemovePopView` erases the entry it came from.
    const ViewName name = m_names.front();
    // A view that opens stays in front until it closes; otherwise the loop tries the next.
    if (UIViewManager::ShowView(name)) return;
    RemovePopView(name);
  }
}

}  // namespace client
