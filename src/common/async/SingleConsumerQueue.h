#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace common {

// Hands items, posted from any thread, to one consumer on the queue's own thread, in order. A consumer that
// throws ends the queue and drops what waits. Every operation, the destructor too, may be called by the consumer.
template <class T>
class SingleConsumerQueue {
 public:
  using Consumer = std::function<void(T&)>;
  using FaultHandler = std::function<void(const std::exception&)>;

  // `onFault` hears of the consumer's failure, on the queue's thread, after the queue has ended.
  explicit SingleConsumerQueue(Consumer consumer, FaultHandler onFault = {})
      : m_thread([state = m_state, consumer = std::move(consumer), onFault = std::move(onFault)] {
          state->Consume(consumer, onFault);
        }),
        m_consumerId(m_thread.get_id()) {}

  // Drops what waits, then waits for the item in hand: unblock the consumer first, by closing its socket say.
  ~SingleConsumerQueue() {
    m_state->Abandon();
    OnConsumerThread() ? m_thread.detach() : m_thread.join();
  }

  SingleConsumerQueue(const SingleConsumerQueue&) = delete;
  SingleConsumerQueue& operator=(const SingleConsumerQueue&) = delete;

  // Never waits. False, dropping the item, once the queue is complete.
  bool Post(T item) {
    const std::lock_guard lock(m_state->Lock);
    if (m_state->Completed) return false;
    m_state->Items.push_back(std::move(item));
    m_state->Changed.notify_all();
    return true;
  }

  // Refuses further items; those that wait are still consumed.
  void Complete() {
    const std::lock_guard lock(m_state->Lock);
    m_state->Completed = true;
    m_state->Changed.notify_all();
  }

  // Completes the queue and waits until it has drained. The consumer does not wait for itself.
  void WaitComplete() {
    Complete();
    std::unique_lock lock(m_state->Lock);
    m_state->Changed.wait(lock, [this] { return m_state->Ended || OnConsumerThread(); });
  }

  // The same for at most that long, in real time.
  void WaitComplete(int64_t timeoutInMilliseconds) {
    Complete();
    std::unique_lock lock(m_state->Lock);
    m_state->Changed.wait_for(lock, std::chrono::milliseconds(timeoutInMilliseconds),
                              [this] { return m_state->Ended || OnConsumerThread(); });
  }

 private:
  // Shared with the thread, which outlives a queue that its own consumer destroys.
  struct State {
    std::mutex Lock;
    std::condition_variable Changed;
    std::deque<T> Items;
    bool Completed = false;
    bool Ended = false;

    void Consume(const Consumer& consumer, const FaultHandler& onFault) {
      try {
        while (std::optional<T> item = Take()) consumer(*item);
        End();
      } catch (const std::exception& failure) {
        End();
        if (onFault) onFault(failure);
      }
    }

    std::optional<T> Take() {
      std::unique_lock lock(Lock);
      Changed.wait(lock, [this] { return Completed || !Items.empty(); });
      if (Items.empty()) return std::nullopt;
      std::optional<T> item(std::move(Items.front()));
      Items.pop_front();
      return item;
    }

    void Abandon() {
      std::deque<T> dropped;
      const std::lock_guard lock(Lock);
      Completed = true;
      dropped.swap(Items);
      Changed.notify_all();
    }

    void End() {
      Abandon();
      const std::lock_guard lock(Lock);
      Ended = true;
      Changed.notify_all();
    }
  };

  bool OnConsumerThread() const { return std::this_thread::get_id() == m_consumerId; }

  std::shared_ptr<State> m_state = std::make_shared<State>();
  std::thread m_thread;
  std::thread::id m_consumerId;
};

}  // namespace common
