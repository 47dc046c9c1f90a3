#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <type_traits>
#include <vector>

#include "common/core/Object.h"

namespace common {

namespace detail {

template <class Handler, class Sender, class... Rest>
void CallWithFewer(Handler& handler, Sender& sender, Rest&... rest) {
  if constexpr (std::is_invocable_v<Handler&, Rest&...>) {
    handler(rest...);
  } else if constexpr (std::is_invocable_v<Handler&>) {
    handler();
  } else {
    static_assert(std::is_invocable_v<Handler&, Sender&>,
                  "A handler takes all of the event's arguments, all but the first, only the first, or none.");
    handler(sender);
  }
}

template <class Handler, class... Args>
void CallHandler(Handler& handler, Args&... args) {
  if constexpr (std::is_invocable_v<Handler&, Args&...>) {
    handler(args...);
  } else {
    CallWithFewer(handler, args...);
  }
}

template <class Owner, class Method>
struct BoundMethod {
  Owner* Target;
  Method Pointer;

  template <class... Args>
  auto operator()(Args&... args) const -> decltype((Target->*Pointer)(args...)) {
    return (Target->*Pointer)(args...);
  }
};

// The handler list behind every `Event`, compiled once.
class EventBase {
 public:
  // Takes out every handler of that owner.
  void Remove(const Object* owner);
  void Clear() { m_handlers.reset(); }
  bool HasHandlers() const;

 protected:
  using MethodKey = std::array<unsigned char, 16>;  // the bytes of a method pointer; all zero for a lambda

  struct Handler {
    Life OwnerLife;
    Life ScopeLife;  // the owner's own, unless `Subscriptions` holds the handler
    MethodKey Key;
    std::shared_ptr<void> Callable;
    void (*Call)();  // cast back to its true signature by `Event`

    bool IsOver() const { return OwnerLife.IsOver() || ScopeLife.IsOver(); }
  };

  template <class Method>
  static MethodKey KeyOf([[maybe_unused]] const Method& method) {
    MethodKey key{};
    if constexpr (std::is_member_function_pointer_v<Method>) std::memcpy(key.data(), &method, sizeof method);
    return key;
  }

  void Append(Handler handler);
  void RemoveMethod(const Object* owner, const MethodKey& key);

  // Replaced, never changed in place: raising takes its snapshot without allocating.
  std::shared_ptr<const std::vector<Handler>> m_handlers;

 private:
  std::vector<Handler> HandlersExcept(const Life& owner, const MethodKey* key) const;
};

}  // namespace detail

// The one event type. Handlers run in subscription order over a snapshot, so they may subscribe, unsubscribe or destroy
// the event's holder. A subscription ends with the life of its owner.
//
// A handler is a method of the owner or a lambda. It takes all of the arguments, all but the first (the sender), only
// the first, or none. Adding the same method of the same owner twice adds it once.
//
// Several threads may raise an event at once, but not while another changes its handlers.
template <class... Args>
class Event : public detail::EventBase {
 public:
  template <class Owner, class Callable>
  void Add(Owner* owner, Callable handler) {
    AddWithin(*owner, owner, std::move(handler));
  }

  // Replaces all handlers.
  template <class Owner, class Callable>
  void Set(Owner* owner, Callable handler) {
    Clear();
    Add(owner, std::move(handler));
  }

  using EventBase::Remove;
  template <class Method>
  requires std::is_member_function_pointer_v<Method>
  void Remove(const Object* owner, Method method) { RemoveMethod(owner, KeyOf(method)); }

  void operator()(Args... args) const {
    if (!m_handlers) return;
    const auto snapshot = m_handlers;
    for (const Handler& handler : *snapshot) {
      if (handler.IsOver()) continue;
      const auto pin = handler.OwnerLife.Pin();
      reinterpret_cast<void (*)(void*, Args&...)>(handler.Call)(handler.Callable.get(), args...);
    }
  }

 private:
  friend class Subscriptions;

  template <class Owner, class Callable>
  void AddWithin(const Object& scope, Owner* owner, Callable handler) {
    if constexpr (std::is_member_function_pointer_v<Callable>) {
      Store(scope, *owner, KeyOf(handler), detail::BoundMethod<Owner, Callable>{owner, handler});
    } else {
      Store(scope, *owner, {}, std::move(handler));
    }
  }

  template <class Callable>
  void Store(const Object& scope, const Object& owner, const MethodKey& key, Callable callable) {
    void (*call)(void*, Args&...) = [](void* stored, Args&... args) {
      detail::CallHandler(*static_cast<Callable*>(stored), args...);
    };
    // One control-block type for all handlers keeps the thousands of subscriptions cheap to compile.
    void (*destroy)(void*) = [](void* stored) { delete static_cast<Callable*>(stored); };
    std::shared_ptr<void> stored(static_cast<void*>(new Callable(std::move(callable))), destroy);
    Append({owner.CurrentLife(), scope.CurrentLife(), key, std::move(stored), reinterpret_cast<void (*)()>(call)});
  }
};

// A group of subscriptions that end together, earlier than their owner: while a view is open, or a manager started.
// It can also own timers, tweens and delayed calls, which `Clear` then ends too.
class Subscriptions : public Object {
 public:
  template <class Owner, class Callable, class... Args>
  void Add(Event<Args...>& event, Owner* owner, Callable handler) {
    event.AddWithin(*this, owner, std::move(handler));
  }

  void Clear() { EndLife(); }
};

// A callback that does nothing once the life of its owner is over.
template <class Owner, class Callable>
auto Bind(Owner* owner, Callable callable) {
  return [life = owner->CurrentLife(), owner, callable = std::move(callable)](auto&&... args) mutable {
    if (life.IsOver()) return;
    const auto pin = life.Pin();
    if constexpr (std::is_member_function_pointer_v<Callable>) {
      (owner->*callable)(std::forward<decltype(args)>(args)...);
    } else {
      (void)owner;
      callable(std::forward<decltype(args)>(args)...);
    }
  };
}

using Action = std::function<void()>;

}  // namespace common
