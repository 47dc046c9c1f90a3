#pragma once

#include <mutex>

#include "common/collections/OrderedMap.h"
#include "common/core/Event.h"
#include "common/core/time/DateTime.h"
#include "common/util/DictionaryExtensions.h"

namespace common {

// Entries with an expiry time, which only `CheckExpired` applies: until then an expired entry is still found.
// Safe on any thread; the events are raised under its lock, which a handler may enter again.
template <class TKey, class TValue>
class ExpiredCache {
 public:
  Event<ExpiredCache&, const TKey&, const TValue&> OnAdd;
  Event<ExpiredCache&, const TKey&, const TValue&> OnRemove;

  // An earlier entry of the key is removed first.
  void Add(const TKey& key, const TValue& value, TimeSpan duration) {
    const std::lock_guard guard(m_lock);
    Remove(key);
    m_items[key] = {value, DateTime::UtcNow() + duration};
    OnAdd(*this, key, value);
  }

  std::optional<TValue> TryGetValue(const TKey& key) const {
    const std::lock_guard guard(m_lock);
    const Item* item = m_items.Find(key);
    return item ? std::optional(item->Value) : std::nullopt;
  }

  // Returns the value that was removed.
  std::optional<TValue> Remove(const TKey& key) {
    const std::lock_guard guard(m_lock);
    std::optional<TValue> value = TryGetValue(key);
    if (m_items.erase(key)) OnRemove(*this, key, *value);
    return value;
  }

  void CheckExpired() {
    const std::lock_guard guard(m_lock);
    RemoveAll(
        m_items, [now = DateTime::UtcNow()](const TKey&, const Item& item) { return item.ExpiredTime <= now; },
        [this](const TKey& key, const Item& item) { OnRemove(*this, key, item.Value); });
  }

  void Clear() {
    const std::lock_guard guard(m_lock);
    for (const auto& [key, item] : OrderedMap(m_items)) OnRemove(*this, key, item.Value);
    m_items.clear();
  }

 private:
  struct Item {
    TValue Value;
    DateTime ExpiredTime;
  };

  mutable std::recursive_mutex m_lock;
  OrderedMap<TKey, Item> m_items;
};

}  // namespace common
