#include "common/core/Event.h"

#include <algorithm>

namespace common::detail {

bool EventBase::HasHandlers() const {
  return m_handlers && !std::all_of(m_handlers->begin(), m_handlers->end(), std::mem_fn(&Handler::IsOver));
}

void EventBase::Append(Handler handler) {
  std::vector<Handler> handlers = HandlersExcept({}, nullptr);
  const auto same = [&](const Handler& other) {
    return other.Key == handler.Key && other.OwnerLife == handler.OwnerLife && other.ScopeLife == handler.ScopeLife;
  };
  if (handler.Key != MethodKey{} && std::any_of(handlers.begin(), handlers.end(), same)) return;
  handlers.push_back(std::move(handler));
  m_handlers = std::make_shared<std::vector<Handler>>(std::move(handlers));
}

void EventBase::Remove(const Object* owner) {
  if (m_handlers) m_handlers = std::make_shared<std::vector<Handler>>(HandlersExcept(owner->CurrentLife(), nullptr));
}

void EventBase::RemoveMethod(const Object* owner, const MethodKey& key) {
  if (m_handlers) m_handlers = std::make_shared<std::vector<Handler>>(HandlersExcept(owner->CurrentLife(), &key));
}

std::vector<EventBase::Handler> EventBase::HandlersExcept(const Life& owner, const MethodKey* key) const {
  std::vector<Handler> kept;
  if (!m_handlers) return kept;
  for (const Handler& handler : *m_handlers) {
    const bool removed = handler.OwnerLife == owner && (!key || handler.Key == *key);
    if (!removed && !handler.IsOver()) kept.push_back(handler);
  }
  return kept;
}

}  // namespace common::detail
