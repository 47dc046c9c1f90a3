#pragma once

#include <memory>
#include <type_traits>
#include <utility>

#include "common/core/Namespaces.h"

namespace common {

template <class Signature>
class FunctionRef;

// A callable borrowed for the length of a call: a parameter type that never allocates. Do not store it.
template <class Result, class... Args>
class FunctionRef<Result(Args...)> {
 public:
  // The constraint keeps copies and moves away from this constructor; the forwarding-reference check misses it.
  template <class Callable>
  requires(std::is_invocable_r_v<Result, Callable&, Args...> &&
           !std::is_same_v<std::remove_cvref_t<Callable>, FunctionRef>) FunctionRef(Callable&& callable)  // NOLINT
      : m_callable(const_cast<void*>(static_cast<const void*>(std::addressof(callable)))),
        m_call([](void* stored, Args... args) -> Result {
          return (*static_cast<std::remove_reference_t<Callable>*>(stored))(std::forward<Args>(args)...);
        }) {}

  Result operator()(Args... args) const { return m_call(m_callable, std::forward<Args>(args)...); }

 private:
  void* m_callable;
  Result (*m_call)(void*, Args...);
};

}  // namespace common
