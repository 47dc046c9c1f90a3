#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "common/util/Files.h"
#include "support/common/Folders.h"

namespace common {
namespace {

// A writer that is killed at any moment leaves the last whole text it wrote, never a part of one.
TEST(FilesTest, AWriterKilledAtAnyMomentLeavesAWholeFile) {
  const support::TemporaryFolder folder;
  const auto file = folder.Path() / "settings.json";
  const auto text = [](int number) { return std::to_string(number) + std::string(256 * 1024, '.') + "end"; };
  int last = -1;
  for (const int microseconds : {300, 1000, 2000, 3500, 5000, 8000, 13000, 21000}) {
    const pid_t writer = fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
      for (int number = last + 1;; ++number) WriteFileAtomically(file, text(number));
    }
    std::this_thread::sleep_for(std::chrono::microseconds(microseconds));
    kill(writer, SIGKILL);
    waitpid(writer, nullptr, 0);

    const auto written = ReadFile(file);
    if (!written) continue;
    const int number = std::atoi(written->c_str());
    EXPECT_EQ(*written, text(number)) << "after " << microseconds << " µs";
    EXPECT_GE(number, last);
    last = number;
  }
  EXPECT_GE(last, 0) << "it wrote";
}

}  // namespace
}  // namespace common
