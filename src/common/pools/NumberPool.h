#pragma once

#include <deque>
#include <functional>
#include <mutex>
#include <unordered_set>

namespace common {

// Hands out numbers that are not in use, reusing the one given back longest ago first. Safe on any thread.
template <class T>
class NumberPool {
 public:
  NumberPool(T seed, std::function<T(T)> nextSeed) : m_seed(seed), m_nextSeed(std::move(nextSeed)) {}

  T Rent() {
    const std::lock_guard lock(m_lock);
    if (m_freeItems.empty()) {
      m_freeItems.push_back(m_seed);
      m_seed = m_nextSeed(m_seed);
    }
    const T item = m_freeItems.front();
    m_freeItems.pop_front();
    m_usedItems.insert(item);
    return item;
  }

  // Ignores a number that is not out.
  void Return(T item) {
    const std::lock_guard lock(m_lock);
    if (m_usedItems.erase(item) != 0) m_freeItems.push_back(item);
  }

 private:
  std::mutex m_lock;
  std::deque<T> m_freeItems;
  std::unordered_set<T> m_usedItems;
  T m_seed;
  std::function<T(T)> m_nextSeed;
};

}  // namespace common
