// A large document's commit on the main thread only appends it to the store's log: the log is copied into the store's
// file by a thread of its own, while the main thread goes on.

#include <gmock/gmock.h>

#include <algorithm>
#include <future>
#include <random>
#include <thread>

#include "common/records/Describe.h"
#include "server/core/Store.h"
#include "support/common/Folders.h"
#include "support/common/SteppedTime.h"

namespace server {
namespace {

struct Blob {
  Binary Data;
};
RECORD(Blob, Data);

constexpr size_t Large = 8 << 20;  // twice SQLite's own mark for a checkpoint

struct StoreCheckpointsTest : testing::Test {
  support::SteppedTime time;  // runs what the store's writes ask of the main thread
  support::TemporaryFolder folder;
  std::filesystem::path file = folder.Path() / "server.db";
  Store& store = Store::Instance();
  std::independent_bits_engine<std::minstd_rand, 8, uint8_t> random;

  StoreCheckpointsTest() { store.Open(file); }
  ~StoreCheckpointsTest() override {
    time.Pass(0);
    store.Close();
  }

  // At random, so that it does not pack, ending in `fill`.
  void SaveLarge(std::string_view key, uint8_t fill) {
    Bytes data(Large);
    std::ranges::generate(data, random);
    data.back() = fill;
    store.Save("Blobs", key, Blob{Binary(std::move(data))});
    ASSERT_TRUE(store.Commit());
  }
  uintmax_t Size(const std::string& suffix = "") const {
    std::error_code missing;
    const uintmax_t size = std::filesystem::file_size(file.string() + suffix, missing);
    return missing ? 0 : size;
  }
};

// Each checkpoint waits here until the test lets it go; the first one asked for is held while the main thread commits
// again, and the second finds what the first copied.
TEST_F(StoreCheckpointsTest, ALargeCommitIsCopiedIntoTheFileOffTheCommittingThread) {
  std::promise<std::thread::id> firstAsked, secondAsked;
  std::promise<void> letGo;
  std::shared_future<void> released = letGo.get_future().share();
  int32_t asked = 0;
  uintmax_t fileAtSecond = 0;
  store.HoldCheckpoints([&] {
    if (++asked == 1) {
      firstAsked.set_value(std::this_thread::get_id());
      released.wait();
    } else if (asked == 2) {
      fileAtSecond = Size();
      secondAsked.set_value(std::this_thread::get_id());
    }
  });

  SaveLarge("first", 1);
  auto first = firstAsked.get_future();
  ASSERT_EQ(first.wait_for(std::chrono::seconds(30)), std::future_status::ready) << "no checkpoint was asked for";
  const std::thread::id checkpoints = first.get();
  EXPECT_NE(checkpoints, std::this_thread::get_id());
  EXPECT_LT(Size(), Large) << "the commit copied the log into the file itself";
  EXPECT_GE(Size("-wal"), Large);
  SaveLarge("second", 2);  // goes on while the checkpoint is held
  letGo.set_value();

  SaveLarge("third", 3);
  auto second = secondAsked.get_future();
  ASSERT_EQ(second.wait_for(std::chrono::seconds(30)), std::future_status::ready);
  EXPECT_EQ(second.get(), checkpoints);
  EXPECT_GE(fileAtSecond, Large) << "the first checkpoint copied nothing";

  store.HoldCheckpoints({});
  store.Close();
  store.Open(file);
  for (const auto& [key, fill] : {std::pair{"first", 1}, {"second", 2}, {"third", 3}}) {
    const auto blob = store.Load<Blob>("Blobs", key);
    ASSERT_TRUE(blob.has_value()) << key;
    EXPECT_EQ(blob->Data.size(), Large);
    EXPECT_EQ(blob->Data.back(), fill) << key;
  }
}

}  // namespace
}  // namespace server
