/*
 * Runs one event loop on a detached thread, started when the loop is first asked for. `Post`
 * queues work on it, `Invoke` also waits for the result, and the timers call back on it.
 */
#include "network/transports/link/NetThread.h"

#include <future>
#include <thread>

#include "common/core/log/Logger.h"
#include "network/detail/Asio.h"

namespace network {
namespace detail {
namespace {

struct NetLoop : Singleton<NetLoop> {
  NetLoop() { std::thread(&NetLoop::Run, this).detach(); }

  // An exception from a handler leaves `Io.run`, is logged, and the loop is run again.
  [[noreturn]] void Run() {
    // The guard keeps the loop from returning when it has nothing to do.
    const auto keepRunning = asio::make_work_guard(Io);  // NOLINT(clang-analyzer-deadcode.DeadStores)
    while (true) TryAndLog([this] { Io.run(); });
  }

  asio::io_context Io{1};
};

}  // namespace

asio::io_context& NetIo() { return NetLoop::Instance().Io; }

}  // namespace detail

bool NetThread::IsCurrent() { return detail::NetIo().get_executor().running_in_this_thread(); }

void NetThread::Post(Action work) { boost::asio::post(detail::NetIo(), std::move(work)); }

void NetThread::Invoke(FunctionRef<void()> work) {
  // Waiting here for work queued on the same thread would never finish.
  if (IsCurrent()) return work();
  std::exception_ptr failure;
  // Shared with the work, as the waiter may wake and return while `set_value` is still finishing.
  // `failure` can stay on the stack, being written before that.
  const auto done = New<std::promise<void>>();
  const std::future<void> finished = done->get_future();
  Post([work, done, &failure] {
    try {
      work();
    } catch (...) {
      failure = std::current_exception();
    }
    done->set_value();
  });
  finished.wait();
  if (failure) std::rethrow_exception(failure);
}

struct NetTimer::Wait {
  boost::asio::steady_timer Timer{detail::NetIo()};
};

NetTimer::NetTimer() : m_wait(std::make_unique<Wait>()) {}

// Defined here, where `Wait` is complete, as `unique_ptr` needs to delete it.
NetTimer::~NetTimer() = default;

void NetTimer::After(std::chrono::milliseconds delay, Action onDue) {
  m_wait->Timer.expires_after(delay);
  m_wait->Timer.async_wait([onDue = std::move(onDue)](detail::ErrorCode cancelled) {
    if (!cancelled) onDue();
  });
}

void NetTimer::Cancel() { m_wait->Timer.cancel(); }

}  // namespace network
