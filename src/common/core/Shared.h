#pragma once

#include <concepts>
#include <memory>
#include <utility>

#include "common/core/Errors.h"

namespace common {

// An owning pointer that throws, instead of crashing, when it is dereferenced empty.
template <class T>
class Shared {
 public:
  Shared() = default;
  Shared(std::nullptr_t) {}
  Shared(std::shared_ptr<T> pointer) : m_pointer(std::move(pointer)) {}

  template <class U>
  requires std::convertible_to<U*, T*> Shared(Shared<U> other) : m_pointer(std::move(other.m_pointer)) {}

  T& operator*() const { return *operator->(); }
  T* operator->() const {
    if (!m_pointer) ThrowEmptyReference();
    return m_pointer.get();
  }
  explicit operator bool() const { return m_pointer != nullptr; }

  T* Get() const { return m_pointer.get(); }
  const std::shared_ptr<T>& Std() const { return m_pointer; }
  void Reset() { m_pointer.reset(); }

  // The same object as a U, or empty when it is none.
  template <class U>
  Shared<U> As() const {
    return std::dynamic_pointer_cast<U>(m_pointer);
  }

  template <class U>
  bool operator==(const Shared<U>& other) const {
    return Get() == other.Get();
  }
  bool operator==(const T* other) const { return Get() == other; }

 private:
  template <class>
  friend class Shared;

  std::shared_ptr<T> m_pointer;
};

template <class T, class... Args>
Shared<T> New(Args&&... args) {
  return std::make_shared<T>(std::forward<Args>(args)...);
}

}  // namespace common
