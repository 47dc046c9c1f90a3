#pragma once

#include <atomic>
#include <memory>

#include "common/core/Shared.h"

namespace common {

// One life of an `Object`: from its creation, or its rent from a pool, to its destruction or return.
// Any thread may ask whether it is over.
class Life {
 public:
  Life() = default;

  bool IsOver() const { return !m_state || m_state->Over.load(std::memory_order_acquire); }
  // Keeps the object in memory while the result is held, provided that a `Shared` owns it.
  std::shared_ptr<void> Pin() const { return m_state ? m_state->Memory.lock() : nullptr; }

  bool operator==(const Life&) const = default;

 private:
  friend class Object;

  struct State {
    std::atomic<bool> Over{false};
    std::weak_ptr<void> Memory;
  };

  std::shared_ptr<State> m_state;
};

// The base of whatever owns subscriptions, timers or tweens, or is the target of a `Ref`: all of those end with its
// life. It has an identity and is never copied. It may live on the stack, inside another object or behind a `Shared`.
class Object : public std::enable_shared_from_this<Object> {
 public:
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  // Not thread-safe: take it on the owning thread, then hand it over.
  const Life& CurrentLife() const;
  // Empties every `Ref` to this object and ends all that it owns. What is bound afterwards belongs to a new life.
  void EndLife();

 private:
  mutable Life m_life;
};

// An owning pointer to an object that a `Shared` already owns; empty for any other.
template <class T>
Shared<T> Share(T* object) {
  auto owner = object ? object->weak_from_this().lock() : nullptr;
  return owner ? std::shared_ptr<T>(std::const_pointer_cast<Object>(std::move(owner)), object) : nullptr;
}

}  // namespace common
