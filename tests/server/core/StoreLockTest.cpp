// The store's lock: a store that goes without being closed lets its file go, and a lock that cannot be taken for a
// reason of the machine's says that reason rather than blaming another server.

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <gmock/gmock.h>

#include "common/core/ScopeExit.h"
#include "server/core/Store.h"
#include "support/common/Folders.h"

namespace server {
namespace {

using testing::HasSubstr;
using testing::Not;

struct StoreLockTest : testing::Test {
  support::TemporaryFolder folder;
  std::filesystem::path file = folder.Path() / "server.db";

  // What opening the store throws, or nothing.
  static std::string OpenFailure(Store& store, const std::filesystem::path& file) {
    try {
      store.Open(file);
    } catch (const std::exception& failure) {
      return failure.what();
    }
    return "";
  }
};

TEST_F(StoreLockTest, AStoreThatGoesUnclosedLetsItsFileGo) {
  {
    Store first;
    ASSERT_EQ(OpenFailure(first, file), "");
    Store held;
    EXPECT_THAT(OpenFailure(held, file), HasSubstr("another server has it"));
  }
  Store second;
  EXPECT_EQ(OpenFailure(second, file), "") << "the first store's lock outlived it";
  second.Close();
}

// With one descriptor left to the process, SQLite opens the file and the lock finds none.
TEST_F(StoreLockTest, ALockThatCannotBeTakenSaysWhy) {
#ifdef __SANITIZE_ADDRESS__
  // The sanitizers' runtime tells readable memory by a pipe of its own, which a process without a free descriptor
  // cannot open: it then reports every object that it checks as of no type.
  GTEST_SKIP() << "the sanitizers need descriptors of their own";
#endif
  {
    Store created;
    ASSERT_EQ(OpenFailure(created, file), "");
    created.Close();
  }
  rlimit limits{};
  ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &limits), 0);
  const int lowestFree = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
  ASSERT_GE(lowestFree, 0);
  ::close(lowestFree);
  Store store;
  std::string failure;
  {
    const rlimit one{static_cast<rlim_t>(lowestFree) + 1, limits.rlim_max};
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &one), 0);
    const ScopeExit restore([&] { setrlimit(RLIMIT_NOFILE, &limits); });
    failure = OpenFailure(store, file);
  }
  EXPECT_THAT(failure, HasSubstr(file.string()));
  EXPECT_THAT(failure, HasSubstr("lock"));
  EXPECT_THAT(failure, HasSubstr(std::strerror(EMFILE)));
  EXPECT_THAT(failure, Not(HasSubstr("another server")));
}

}  // namespace
}  // namespace server
