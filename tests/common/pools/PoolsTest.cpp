#include <gmock/gmock.h>

#include "common/pools/ByteArrayPool.h"
#include "common/pools/CollectionPool.h"
#include "common/pools/NumberPool.h"
#include "support/common/LogCapture.h"

namespace common {
namespace {

TEST(ByteArrayPoolTest, RoundsUpReusesTheLastReturnedAndReportsWhatIsOut) {
  ByteArrayPool& pool = ByteArrayPool::Instance();
  const support::LogCapture log;
  EXPECT_EQ(pool.Rent(0).size(), 0U);
  EXPECT_EQ(pool.Rent(16).size(), 16U);
  EXPECT_THROW(pool.Rent(static_cast<size_t>(-1)), std::length_error);

  PooledBytes first = pool.Rent(17), second = pool.Rent(32);
  second.Span()[3] = 42;
  first = {};
  second = {};
  pool.DumpLeaks();

  const PooledBytes again = pool.RentSegment(20), large = pool.Rent(2'097'152);
  EXPECT_EQ(again.size(), 20U);
  EXPECT_EQ(again.Span()[3], 42);
  pool.DumpLeaks();
  EXPECT_THAT(log.Warnings(), testing::ElementsAre("ByteArrayPool Leaks RentCount: 2, RentSize: 2097184"));
}

// Messages of ever new lengths, one at a time, as a server sends the snapshots of boards of every size, leave a few
// arrays behind for reuse and not one for each length: such a store grew by about a MiB a minute under fifty players.
TEST(ByteArrayPoolTest, ArraysOfManyLengthsOneAtATimeLeaveAFewForReuse) {
  ByteArrayPool& pool = ByteArrayPool::Instance();
  const int64_t before = pool.FreeSize();
  for (size_t length = 10'000; length < 40'000; length += 16) (void)pool.RentSegment(length);
  EXPECT_LT(pool.FreeSize() - before, 512 << 10);
  // Four classes to each doubling, each serving the lengths above the one below it.
  const std::pair<size_t, size_t> classes[] = {{0, 0},       {16, 16},     {64, 64},         {65, 80},
                                               {1000, 1024}, {1025, 1280}, {39'999, 40'960}, {2'097'152, 2'097'152}};
  for (const auto& [length, served] : classes) EXPECT_EQ(ByteArrayPool::ClassOf(length), served) << length;
}

// A burst of large arrays of many sizes leaves no more than a bounded store behind.
TEST(ByteArrayPoolTest, KeepsABoundedStoreOfArraysForReuse) {
  ByteArrayPool& pool = ByteArrayPool::Instance();
  std::vector<PooledBytes> burst;
  for (size_t i = 0; i < 100; ++i) burst.push_back(pool.Rent((1 << 20) + 16 * i));
  burst.clear();
  EXPECT_LE(pool.FreeSize(), int64_t{ByteArrayPool::MaxFreeSize});
  EXPECT_GE(pool.FreeSize(), int64_t{ByteArrayPool::MaxFreeSize} - (2 << 20));
}

TEST(CollectionPoolTest, LendsEmptiedCollectionsThatKeepTheirStorageToOneThreadAtATime) {
  ListPool<int>::Instance().Rent()->resize(100);
  EXPECT_GE(ListPool<int>::Instance().Rent()->capacity(), 100U);

  const auto borrow = [] {
    for (int i = 0; i < 500; ++i) {
      const auto list = ListPool<int>::Instance().Rent();
      list->push_back(i);
      EXPECT_EQ(list->size(), 1U);
    }
  };
  const std::jthread one(borrow), another(borrow);
}

TEST(NumberPoolTest, ReusesTheOldestReturnedNumberAndIgnoresStrangers) {
  NumberPool<int> pool(1, [](int last) { return last + 1; });
  for (const int expected : {1, 2, 3}) EXPECT_EQ(pool.Rent(), expected);
  for (const int returned : {3, 9, 1, 3}) pool.Return(returned);
  for (const int expected : {3, 1, 4}) EXPECT_EQ(pool.Rent(), expected);
}

}  // namespace
}  // namespace common
