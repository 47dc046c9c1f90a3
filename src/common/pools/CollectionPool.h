#pragma once

#include <deque>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "common/core/Singleton.h"

namespace common {

// Lends empty collections that keep their grown storage from one use to the next. Worth it on a hot path;
// elsewhere a local variable is plainer. Safe on any thread.
template <class T>
class CollectionPool : public Singleton<CollectionPool<T>> {
  struct Returner {
    CollectionPool* Pool = nullptr;
    void operator()(T* collection) const { Pool->Return(std::unique_ptr<T>(collection)); }
  };

 public:
  // Goes back to the pool, emptied, when it dies.
  using Lease = std::unique_ptr<T, Returner>;

  Lease Rent() {
    const std::lock_guard lock(m_lock);
    if (m_freeCollections.empty()) m_freeCollections.push_back(std::make_unique<T>());
    Lease lease(m_freeCollections.back().release(), Returner{this});
    m_freeCollections.pop_back();
    return lease;
  }

 private:
  void Return(std::unique_ptr<T> collection) {
    collection->clear();
    const std::lock_guard lock(m_lock);
    m_freeCollections.push_back(std::move(collection));
  }

  std::mutex m_lock;
  std::vector<std::unique_ptr<T>> m_freeCollections;
};

template <class T>
using ListPool = CollectionPool<std::vector<T>>;
template <class TKey, class TValue>
using DictionaryPool = CollectionPool<std::unordered_map<TKey, TValue>>;
template <class T>
using HashSetPool = CollectionPool<std::unordered_set<T>>;
template <class T>
using QueuePool = CollectionPool<std::deque<T>>;
template <class T>
using StackPool = ListPool<T>;
template <class TKey, class TValue>
using SortedDictionaryPool = CollectionPool<std::map<TKey, TValue>>;
template <class TKey, class TValue>
using SortedListPool = SortedDictionaryPool<TKey, TValue>;
template <class T>
using SortedSetPool = CollectionPool<std::set<T>>;
template <class T>
using LinkedListPool = CollectionPool<std::list<T>>;

}  // namespace common
