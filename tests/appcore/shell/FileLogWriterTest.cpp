#include <gmock/gmock.h>

#include "appcore/shell/FileLogWriter.h"
#include "common/util/Files.h"
#include "support/common/Folders.h"

namespace appcore {
namespace {

// Each line is in the file once it is written, whatever its level, after those of earlier runs: a log read after a
// crash holds the last line before it.
TEST(FileLogWriter, AppendsEachLineAtOnceAfterEarlierRuns) {
  const support::TemporaryFolder folder;
  const std::filesystem::path file = folder.Path() / "client.log";
  {
    FileLogWriter first(file);
    first.Write(LogType::Error, "[1] Error - one");
    EXPECT_EQ(ReadFile(file), "[1] Error - one\n");
  }
  FileLogWriter second(file);
  second.Write(LogType::Info, "[2] Info - two, ✓");
  EXPECT_EQ(ReadFile(file), "[1] Error - one\n[2] Info - two, ✓\n");
  EXPECT_THROW(FileLogWriter(folder.Path() / "missing/client.log"), std::ios::failure);
}

}  // namespace
}  // namespace appcore
