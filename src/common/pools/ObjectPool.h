#pragma once

#include <mutex>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "common/core/Singleton.h"

namespace common {

// What a pooled class implements, beside being an `Object` with a default constructor and a public `DoInit` that takes
// the arguments of the rent. One use runs `DoInit`, `DoAfterInit`, the renter's work, `DoBeforeDestroy`, `DoDestroy`.
class Poolable {
 public:
  virtual void DoAfterInit() {}
  virtual void DoBeforeDestroy() {}
  virtual void DoDestroy() {}
  // Says in the log which object this is, when it is reported as a leak.
  virtual void Dump() const {}

 protected:
  ~Poolable() = default;
};

// Keeps objects for reuse, by exact class, last in first out. Returning an object ends its life, so its subscriptions
// end and every `Ref` to it is empty. An object that someone still holds by `Shared` is never handed out again.
class ObjectPool : public Singleton<ObjectPool> {
 public:
  using Maker = Shared<Object> (*)();

  template <class T, class... Args>
  Shared<T> Rent(Args&&... args) {
    return RentAs<T>(
        typeid(T), [] { return Shared<Object>(New<T>()); }, std::forward<Args>(args)...);
  }

  // Rents an object of a class that is known only at run time, and initialises it as its base T.
  template <class T, class... Args>
  Shared<T> RentAs(const std::type_info& type, Maker make, Args&&... args) {
    Shared<T> object = std::static_pointer_cast<T>(Take(type, make).Std());
    if constexpr (sizeof...(Args) > 0 || requires { object->DoInit(); }) object->DoInit(std::forward<Args>(args)...);
    static_cast<Poolable&>(*object).DoAfterInit();
    return object;
  }

  // Does nothing for an object that is not out: none, one that was never rented, or one returned already.
  void Return(Object* object);
  template <class T>
  void Return(const Shared<T>& object) {
    Return(object.Get());
  }

  size_t UsedCount() const;
  void DumpLeaks() const;
  // Lets go of every object, free or out, without running any hook.
  void Dispose();

 private:
  struct ObjectRepository {
    std::vector<Shared<Object>> FreeObjects;
    std::unordered_map<Object*, Shared<Object>> UsedObjects;
  };

  Shared<Object> Take(const std::type_info& type, Maker make);

  // Re-entrant, because a destroy hook may return further objects.
  mutable std::recursive_mutex m_lock;
  std::unordered_map<std::type_index, ObjectRepository> m_repositories;
};

}  // namespace common
