#pragma once

#include <condition_variable>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <variant>
#include <vector>

#include "common/async/Cancellation.h"

namespace common {

// The result of work that ends later, on any thread. Copies share it, and the first outcome set is the one that counts.
template <class T = std::monostate>
class Task {
 public:
  using Continuation = std::function<void(const Task&)>;

  Task() = default;

  // Both are false when the task had ended already.
  bool SetResult(T result = {}) const { return End(std::move(result), nullptr); }
  bool SetFailure(std::exception_ptr failure) const { return End(std::nullopt, std::move(failure)); }

  bool IsCompleted() const {
    const std::lock_guard lock(m_state->Lock);
    return m_state->HasEnded();
  }

  // Waits for the end, then returns the result or throws the failure.
  T Get() const {
    std::unique_lock lock(m_state->Lock);
    m_state->Ended.wait(lock, [this] { return m_state->HasEnded(); });
    if (m_state->Failure) std::rethrow_exception(m_state->Failure);
    return *m_state->Result;
  }

  // Runs on the thread that ends the task, or here if it has ended.
  void Then(Continuation continuation) const {
    std::unique_lock lock(m_state->Lock);
    if (!m_state->HasEnded()) {
      m_state->Continuations.push_back(std::move(continuation));
      return;
    }
    lock.unlock();
    continuation(*this);
  }

  // A task for what `next(endedTask)` returns or throws.
  template <class Next>
  auto Map(Next next) const {
    Task<std::invoke_result_t<Next, const Task&>> mapped;
    Then([mapped, next = std::move(next)](const Task& ended) { mapped.SetFrom([&] { return next(ended); }); });
    return mapped;
  }

  // Ends the task with what `work()` returns or throws.
  template <class Work>
  void SetFrom(Work work) const {
    std::optional<T> result;
    std::exception_ptr failure;
    try {
      result.emplace(work());
    } catch (...) {
      failure = std::current_exception();
    }
    End(std::move(result), std::move(failure));
  }

  // Makes the task fail with OperationCancelled if the token is cancelled before it ends.
  void CancelOn(const CancellationToken& token) const {
    // Weak, because the task owns the registration.
    const auto cancel = [weak = std::weak_ptr(m_state)] {
      if (auto state = weak.lock()) Task(std::move(state)).SetFailure(std::make_exception_ptr(OperationCancelled()));
    };
    const auto registration = std::make_shared<std::stop_callback<std::function<void()>>>(token, cancel);
    Then([registration](const Task&) {});
  }

 private:
  struct State {
    std::mutex Lock;
    std::condition_variable Ended;
    std::optional<T> Result;
    std::exception_ptr Failure;
    std::vector<Continuation> Continuations;

    bool HasEnded() const { return Result || Failure; }
  };

  explicit Task(std::shared_ptr<State> state) : m_state(std::move(state)) {}

  bool End(std::optional<T> result, std::exception_ptr failure) const {
    std::vector<Continuation> continuations;
    {
      const std::lock_guard lock(m_state->Lock);
      if (m_state->HasEnded()) return false;
      m_state->Result = std::move(result);
      m_state->Failure = std::move(failure);
      continuations.swap(m_state->Continuations);
      m_state->Ended.notify_all();
    }
    for (const Continuation& continuation : continuations) continuation(*this);
    return true;
  }

  std::shared_ptr<State> m_state = std::make_shared<State>();
};

// Ends with `task`, or with OperationCancelled if the token is cancelled first; `task` itself goes on.
// A task without a result passes on only that it has ended, not its failure.
template <class T>
Task<T> WithCancellation(const Task<T>& task, const CancellationToken& token) {
  Task<T> first = task.Map([]([[maybe_unused]] const Task<T>& ended) {
    if constexpr (std::is_same_v<T, std::monostate>) {
      return T{};
    } else {
      return ended.Get();
    }
  });
  first.CancelOn(token);
  return first;
}

}  // namespace common
