#include <gmock/gmock.h>

#include <future>
#include <latch>
#include <set>

#include "common/async/AsyncAutoResetEvent.h"
#include "common/async/ConcurrentInvoker.h"
#include "common/async/SingleConsumerQueue.h"
#include "common/async/ThreadPool.h"
#include "common/pools/ByteArrayPool.h"
#include "support/common/LogCapture.h"

namespace common {
namespace {

TEST(SingleConsumerQueueTest, KeepsEachProducersOrderAndReturnsEveryBuffer) {
  constexpr uint8_t Count = 200;
  const int32_t rented = ByteArrayPool::Instance().RentCount();
  constexpr uint8_t Producers = 4;
  std::array<int, Producers> next{};
  SingleConsumerQueue<PooledBytes> queue([&](PooledBytes& item) { EXPECT_EQ(item.Span()[1], next[item.Span()[0]]++); });
  std::vector<std::jthread> producers;
  for (uint8_t producer = 0; producer < Producers; ++producer) {
    producers.emplace_back([&, producer] {
      for (uint8_t i = 0; i < Count; ++i) queue.Post(ToArrayByPool(Bytes{producer, i}));
    });
  }
  producers.clear();
  queue.WaitComplete();

  EXPECT_THAT(next, testing::Each(Count));
  EXPECT_FALSE(queue.Post({}));
  EXPECT_EQ(ByteArrayPool::Instance().RentCount(), rented);
}

TEST(SingleConsumerQueueTest, AStuckConsumerHoldsALimitedWaitNoLonger) {
  const Task<> release;
  SingleConsumerQueue<int> queue([&](int) { release.Get(); });
  queue.Post(1);
  queue.WaitComplete(10);
  EXPECT_FALSE(queue.Post(2));
  release.SetResult();
}

TEST(SingleConsumerQueueTest, AFailureEndsTheQueueAndItsHandlerMayDestroyIt) {
  const Task<> posted;
  const Task<std::string> fault;
  int consumed = 0;
  std::optional<SingleConsumerQueue<int>> queue;
  const auto consume = [&](int) {
    posted.Get();
    ++consumed;
    throw std::runtime_error("broken");
  };
  queue.emplace(consume, [&queue, fault](const std::exception& failure) {
    EXPECT_FALSE(queue->Post(3));
    queue->WaitComplete();
    queue.reset();
    fault.SetResult(failure.what());
  });
  queue->Post(1);
  queue->Post(2);
  posted.SetResult();
  EXPECT_EQ(fault.Get(), "broken");
  EXPECT_EQ(consumed, 1);
}

TEST(TaskTest, WithCancellationEndsWithWhicheverComesFirst) {
  CancellationSource source;
  const Task<int> slow, quick, failing;
  const Task<> failingQuietly;
  const auto token = source.get_token();
  const auto cancelled = WithCancellation(slow, token), finished = WithCancellation(quick, token),
             failed = WithCancellation(failing, token);
  const auto ended = WithCancellation(failingQuietly, token);
  quick.SetResult(7);
  failing.SetFailure(std::make_exception_ptr(std::range_error("broken")));
  failingQuietly.SetFailure(std::make_exception_ptr(std::range_error("broken")));
  source.request_stop();

  EXPECT_THROW(cancelled.Get(), OperationCancelled);
  EXPECT_TRUE(slow.SetResult(1));
  EXPECT_EQ(finished.Get(), 7);
  EXPECT_THROW(failed.Get(), std::range_error);
  EXPECT_NO_THROW(ended.Get());
  EXPECT_THROW(WithCancellation(Task<int>(), token).Get(), OperationCancelled);
}

TEST(AsyncAutoResetEventTest, KeepsOneSignalAndSkipsCancelledWaiters) {
  AsyncAutoResetEvent event;
  event.Set();
  event.Set();
  EXPECT_TRUE(event.WaitAsync().IsCompleted());

  CancellationSource source;
  const Task<> cancelled = event.WaitAsync(source.get_token()), second = event.WaitAsync(), third = event.WaitAsync();
  source.request_stop();
  EXPECT_FALSE(second.IsCompleted());
  event.Set();
  EXPECT_THROW(cancelled.Get(), OperationCancelled);
  EXPECT_TRUE(second.IsCompleted());
  EXPECT_FALSE(third.IsCompleted());
}

TEST(ConcurrentInvokerTest, ReportsOnceWithTheLastAcceptedCompletion) {
  using Invoker = ConcurrentInvoker<int>;
  std::vector<Invoker::Completion> completions;
  std::vector<int> reported;
  const Invoker::Action hold = [&](Invoker::Completion done) { completions.push_back(std::move(done)); };
  Invoker::Invoke([](int code) { return code >= 0; }, [&](int code) { reported.push_back(code); }, {hold, hold});
  completions[1](1);
  completions[0](-1);
  completions[0](2);
  completions[0](3);
  EXPECT_THAT(reported, testing::ElementsAre(2));
}

// Two threads and three places: two jobs run, three wait, and the sixth is refused at once. All that was taken runs,
// on those two threads alone, and the queue takes work again once it has room.
TEST(ThreadPoolTest, RunsOnAFixedSetOfThreadsAndRefusesPastItsQueue) {
  ThreadPool pool(2, 3);
  const Task<> release;
  std::latch ended(5);
  std::mutex lock;
  std::set<std::thread::id> threads;
  std::latch bothRunning(2);
  int running = 0, most = 0, started = 0;
  const auto job = [&] {
    {
      const std::lock_guard guard(lock);
      most = std::max(most, ++running);
      threads.insert(std::this_thread::get_id());
      if (started++ < 2) bothRunning.count_down();
    }
    release.Get();
    {
      const std::lock_guard guard(lock);
      --running;
    }
    ended.count_down();
  };
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(pool.Run(job)) << i;
  EXPECT_FALSE(pool.Run(job));
  bothRunning.wait();
  release.SetResult();
  ended.wait();

  EXPECT_EQ(most, 2);
  EXPECT_EQ(threads.size(), 2U);
  std::latch again(1);
  EXPECT_TRUE(pool.Run([&] { again.count_down(); }));
  again.wait();
}

// A stop waits for the job that runs, drops those that wait, telling each that gave a way to be told, and cannot be
// asked of the pool's own thread; the next job starts the threads anew, and the pool's end joins them as a stop does.
TEST(ThreadPoolTest, AStopJoinsTheRunningWorkAndDropsTheWaiting) {
  support::LogCapture log;
  std::atomic<bool> slowEnded = false, waitingRan = false;
  {
    ThreadPool pool(1, 4);
    std::latch started(1);
    std::vector<std::string> dropped;
    pool.Run(
        [&] {
          started.count_down();
          std::this_thread::sleep_for(std::chrono::milliseconds(50));
          slowEnded = true;
        },
        [&] { dropped.emplace_back("running"); });
    pool.Run([&] { waitingRan = true; }, [&] { dropped.emplace_back("first"); });
    pool.Run([&] { waitingRan = true; });
    pool.Run([&] { waitingRan = true; }, [&] { dropped.emplace_back("third"); });
    started.wait();
    pool.Stop();
    EXPECT_TRUE(slowEnded);
    EXPECT_FALSE(waitingRan);
    EXPECT_THAT(dropped, testing::ElementsAre("first", "third"));

    std::latch again(1);
    std::atomic<bool> refused = false;
    EXPECT_TRUE(pool.Run([&] {
      try {
        pool.Stop();
      } catch (const InvalidOperationError&) {
        refused = true;
      }
      again.count_down();
    }));
    again.wait();
    EXPECT_TRUE(refused);

    slowEnded = false;
    std::latch restarted(1);
    pool.Run([&] {
      restarted.count_down();
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      slowEnded = true;
    });
    restarted.wait();
  }
  EXPECT_TRUE(slowEnded);
  EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

// A job that stops its own pool while another thread is stopping it is refused as well, and both stops return. Should
// they wait for each other, the pool and the stopping thread are left behind, as neither could be ended.
TEST(ThreadPoolTest, AJobThatStopsItsPoolDuringAnotherStopIsRefused) {
  // Room to wait for all that the job queues before the stop has begun.
  auto pool = std::make_unique<ThreadPool>(1, 100'000);
  std::latch started(1);
  std::atomic<bool> refused = false;
  pool->Run([&, &served = *pool] {
    started.count_down();
    // The pool refuses new work once a stop is under way.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (served.Run([] {}) && std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    try {
      served.Stop();
    } catch (const InvalidOperationError&) {
      refused = true;
    }
  });
  started.wait();
  std::packaged_task<void()> stop([&pool] { pool->Stop(); });
  auto stopped = stop.get_future();
  std::thread stopper(std::move(stop));
  if (stopped.wait_for(std::chrono::seconds(20)) != std::future_status::ready) {
    ADD_FAILURE() << "The two stops wait for each other";
    stopper.detach();
    (void)pool.release();
    return;
  }
  stopper.join();
  EXPECT_TRUE(refused);
}

TEST(ThreadPoolTest, AFailingJobIsLoggedAndItsThreadGoesOn) {
  support::LogCapture log;
  ThreadPool pool(1, 1);
  std::latch ended(1);
  pool.Run([] { throw std::runtime_error("broken"); });
  pool.Run([&] { ended.count_down(); });
  ended.wait();
  EXPECT_THAT(log.Errors(), testing::Contains(testing::HasSubstr("broken")));
}

}  // namespace
}  // namespace common
