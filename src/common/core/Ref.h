#pragma once

#include "common/core/Object.h"

namespace common {

// A weak pointer to an `Object`: empty once its target is destroyed or back in its pool, and throwing when it is
// dereferenced empty. T may also be an interface that the object implements.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}

  template <class U>
  requires std::convertible_to<U*, T*> Ref(U* target) : m_target(target), m_life(target ? LifeOf(*target) : Life()) {}

  template <class U>
  requires std::convertible_to<U*, T*> Ref(const Shared<U>& target) : Ref(target.Get()) {}

  template <class U>
  requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : m_target(other.Get()), m_life(other.m_life) {}

  T& operator*() const { return *operator->(); }
  T* operator->() const {
    if (m_life.IsOver()) ThrowEmptyReference();
    return m_target;
  }
  explicit operator bool() const { return !m_life.IsOver(); }

  T* Get() const { return m_life.IsOver() ? nullptr : m_target; }
  void Reset() { *this = Ref(); }

  // An owning pointer to the target; empty when the target is gone or no `Shared` owns it.
  Shared<T> Lock() const {
    auto memory = *this ? m_life.Pin() : nullptr;
    return memory ? std::shared_ptr<T>(std::move(memory), m_target) : nullptr;
  }

  // The same object as a U, or empty when it is none.
  template <class U>
  Ref<U> As() const {
    return dynamic_cast<U*>(Get());
  }

  template <class U>
  bool operator==(const Ref<U>& other) const {
    return Get() == other.Get();
  }
  template <class U>
  bool operator==(const Shared<U>& other) const {
    return Get() == other.Get();
  }
  bool operator==(const T* other) const { return Get() == other; }

 private:
  template <class>
  friend class Ref;

  template <class U>
  static const Life& LifeOf(U& target) {
    if constexpr (std::is_base_of_v<Object, U>) {
      return target.CurrentLife();
    } else {
      return dynamic_cast<const Object&>(target).CurrentLife();
    }
  }

  T* m_target = nullptr;
  Life m_life;
};

}  // namespace common
