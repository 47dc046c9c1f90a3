#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

namespace common {

// Starts several operations that each report through a callback taking `Args`, and tells when all have.
template <class... Args>
struct ConcurrentInvoker {
  using Completion = std::function<void(Args...)>;
  using Action = std::function<void(Completion)>;

  // A report counts unless `onceCompleted` refuses it; `allCompleted` gets the last one's arguments.
  // Either may be empty.
  static void Invoke(std::function<bool(Args...)> onceCompleted, Completion allCompleted,
                     const std::vector<Action>& actions) {
    const auto count = std::make_shared<std::atomic<ptrdiff_t>>(std::ssize(actions));
    const Completion report = [count, once = std::move(onceCompleted), all = std::move(allCompleted)](Args... args) {
      if (once && !once(args...)) return;
      if (--*count == 0 && all) all(args...);
    };
    for (const Action& action : actions) action(report);
  }
};

}  // namespace common
