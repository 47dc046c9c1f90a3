/*
 * Checks what the logger lets through and how a line looks, with LogCapture in place while the
 * shared logger is changed. Lines are gathered from its write event, from the capture, or from the
 * process's own output streams.
 */
#include "common/core/log/Logger.h"

#include <gmock/gmock.h>

#include "support/common/LogCapture.h"

namespace common {
namespace {

using testing::ElementsAre;

TEST(Logger, StampsLinesAndHonoursMasksAndTargets) {
  support::LogCapture log;
  Object owner;
  std::vector<std::string> lines;
  Logger::Instance().OnWriteLog.Add(&owner, [&](LogType, const std::string& line) { lines.push_back(line); });
  Logger::Instance().Masks = LogMask::Warning;

  // Placeholder 5 has no argument, which Format refuses with a FormatError, so a masked line must
  // be dropped before formatting.
  Logger::LogInfo("masked, so not even formatted: {5}", 1);
  Logger::LogWarning(LogTarget::Console, "for another writer");
  // Without arguments the text is no format, and its braces stay.
  Logger::LogWarning("{as it stands}");
  EXPECT_THAT(lines, ElementsAre(testing::MatchesRegex(R"(\[....-..-.. ..:..:..\....\] Warning - \{as it stands\})")));
  EXPECT_THROW(Logger::Instance().AddWriter(LogTarget::All, New<ConsoleLogWriter>()), std::invalid_argument);
}

TEST(Logger, WritesAFailureAndItsCauses) {
  support::LogCapture log;
  EXPECT_FALSE(TryAndLog([] {
    try {
      throw FormatError("inner");
    } catch (...) {
      // Nesting keeps the inner error as the cause, which is logged after the outer one.
      std::throw_with_nested(std::runtime_error("outer"));
    }
  }));
  EXPECT_THAT(log.Errors(), ElementsAre(testing::EndsWith(" - outer"), "FormatError - inner"));
}

TEST(Logger, TheConsoleWritesEveryKindToTheStandardError) {
  ConsoleLogWriter console;
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  for (const LogType type : {LogType::Info, LogType::Warning, LogType::Error}) console.Write(type, "line");
  const std::string error = testing::internal::GetCapturedStderr();
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  EXPECT_EQ(error, "line\nline\nline\n");
}

}  // namespace
}  // namespace common
