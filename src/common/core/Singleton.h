#pragma once

#include <new>

#include "common/core/Object.h"

namespace common {

// The base of every process-wide manager. The instance is made on first use and never destroyed, so no thread or
// destructor can outlive it at exit; what must be released is released in the manager's `Stop`.
template <class T>
class Singleton : public Object {
 public:
  static T& Instance() {
    alignas(T) static unsigned char storage[sizeof(T)];
    static T* const instance = ::new (storage) T();
    return *instance;
  }
};

// A line of a table of singletons that start in its order, and stop in the reverse one.
struct ManagerEntry {
  void (*Start)();
  void (*Stop)();
};

template <class T>
constexpr ManagerEntry EntryOf{[] { T::Instance().Start(); }, [] { T::Instance().Stop(); }};

}  // namespace common
