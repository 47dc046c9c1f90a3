#include <gmock/gmock.h>

#include "common/async/AsyncAutoResetEvent.h"
#include "common/async/ConcurrentInvoker.h"
#include "common/async/SingleConsumerQueue.h"
#include "common/pools/ByteArrayPool.h"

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

}  // namespace
}  // namespace common
