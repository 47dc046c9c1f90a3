/*
 * Moves objects between the free and used lists of their class. Take files an object under the
 * type it is given, while Return looks it up by its dynamic type, so the two have to agree.
 */
#include "common/pools/ObjectPool.h"

#include "common/core/ScopeExit.h"
#include "common/core/log/Logger.h"

namespace common {

Shared<Object> ObjectPool::Take(const std::type_info& type, Maker make) {
  const std::lock_guard guard(m_lock);
  ObjectRepository& repository = m_repositories[type];
  Shared<Object> object;
  while (!object && !repository.FreeObjects.empty()) {
    object = std::move(repository.FreeObjects.back());
    repository.FreeObjects.pop_back();
    // A count above 1 means that someone besides this variable still holds it, so the pool drops
    // its share and tries the next.
    if (object.Std().use_count() > 1) object.Reset();
  }
  if (!object) object = make();
  object->EndLife();  // a `Ref` taken while it lay here must not follow it into its next use
  repository.UsedObjects.emplace(object.Get(), object);
  return object;
}

void ObjectPool::Return(Object* object) {
  if (!object) return;
  const std::lock_guard guard(m_lock);
  ObjectRepository& repository = m_repositories[typeid(*object)];
  auto entry = repository.UsedObjects.extract(object);
  if (!entry) return;

  // Set up before the hooks so that the object is freed after them, even when one throws. The
  // entry is already out of the used list, so a hook that returns the same object again changes
  // nothing.
  const ScopeExit release([&] {
    object->EndLife();
    repository.FreeObjects.push_back(std::move(entry.mapped()));
  });
  auto& hooks = dynamic_cast<Poolable&>(*object);
  hooks.DoBeforeDestroy();
  hooks.DoDestroy();
}

size_t ObjectPool::UsedCount() const {
  const std::lock_guard guard(m_lock);
  size_t count = 0;
  for (const auto& entry : m_repositories) count += entry.second.UsedObjects.size();
  return count;
}

void ObjectPool::DumpLeaks() const {
  const std::lock_guard guard(m_lock);
  for (const auto& entry : m_repositories) {
    const auto& used = entry.second.UsedObjects;
    if (used.empty()) continue;
    const Object& sample = *used.begin()->first;
    Logger::LogWarning("ObjectPool Leaks Type: {0}, UsedObjects: {1}", TypeName(typeid(sample)), used.size());
    for (const auto& leak : used) dynamic_cast<const Poolable&>(*leak.first).Dump();
  }
}

void ObjectPool::Dispose() {
  const std::lock_guard guard(m_lock);
  // The member is empty before the old map dies, so such a call meets an empty pool and not one
  // half torn down.
  std::exchange(m_repositories, {}).clear();  // destructors may call back into the pool
}

}  // namespace common
