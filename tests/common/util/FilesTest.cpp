#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "common/core/ScopeExit.h"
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
  // Kills early in a write and late in one. On a busy machine the writer may not have finished its first write by
  // the last of them, so the delays grow until it has, up to ten seconds.
  std::vector<int> delays = {300, 1000, 2000, 3500, 5000, 8000, 13000, 21000};
  for (size_t round = 0; round < delays.size(); ++round) {
    const int microseconds = delays[round];
    const pid_t writer = fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
      for (int number = last + 1;; ++number) WriteFileAtomically(file, text(number));
    }
    std::this_thread::sleep_for(std::chrono::microseconds(microseconds));
    kill(writer, SIGKILL);
    waitpid(writer, nullptr, 0);

    const auto written = ReadFile(file);
    if (!written) {
      if (round + 1 == delays.size() && microseconds < 10'000'000) delays.push_back(2 * microseconds);
      continue;
    }
    const int number = std::atoi(written->c_str());
    EXPECT_EQ(*written, text(number)) << "after " << microseconds << " µs";
    EXPECT_GE(number, last);
    last = number;
  }
  EXPECT_GE(last, 0) << "it wrote";
}

// A reader that meets the file while a writer replaces it, short text and long by turns, reads one of them whole.
TEST(FilesTest, AReaderDuringAReplacementReadsOneWholeText) {
  const support::TemporaryFolder folder;
  const auto file = folder.Path() / "settings.json";
  const std::string texts[] = {"short", std::string(64 * 1024, 'l')};
  WriteFileAtomically(file, texts[0]);
  const pid_t writer = fork();
  ASSERT_GE(writer, 0);
  if (writer == 0) {
    for (int turn = 1;; ++turn) WriteFileAtomically(file, texts[turn % 2]);
  }
  const ScopeExit stopWriter([writer] {
    kill(writer, SIGKILL);
    waitpid(writer, nullptr, 0);
  });
  // Until the reader has seen the text change often, each change a replacement that landed between two reads, however
  // long a busy machine takes for that. A writer that stops fails the test rather than keeping it waiting.
  std::string previous = texts[0];
  int changes = 0;
  for (int reads = 0; reads < 100 || changes < 20; ++reads) {
    ASSERT_EQ(waitpid(writer, nullptr, WNOHANG), 0) << "the writer stopped after " << changes << " replacements";
    const auto read = ReadFile(file);
    ASSERT_TRUE(read);
    ASSERT_THAT(*read, testing::AnyOf(texts[0], texts[1])) << "a text of " << read->size() << " bytes";
    if (*read != previous) ++changes;
    previous = *read;
  }
}

// Only what the writer's own drafts are named like goes, and only once no save can still be writing it.
TEST(FilesTest, OnlyStaleDraftsOfTheFileAreRemoved) {
  const support::TemporaryFolder folder;
  const auto now = [] { return std::filesystem::file_time_type::clock::now(); };
  // Each file is dated by the clock that the removal reads.
  const auto date = support::SetWriteTime;
  const auto make = [&](const std::string& name, bool stale) {
    WriteFileAtomically(folder.Path() / name, "{}");
    date(folder.Path() / name, stale ? now() - std::chrono::minutes(2) : now());
  };
  const struct {
    const char* Name;
    bool Stale;
    bool Removed;
  } files[] = {
      {"settings.json.aB3dE9", true, true},     {"settings.json.ZZZZZZ", true, true},
      {"settings.json.aB3dE9", false, false},  // a save may be writing it
      {"settings.json", true, false},           {"settings.json.damaged", true, false},
      {"settings.json.damaged.2", true, false}, {"settings.json.aB3dE", true, false},
      {"settings.json.aB3dE9x", true, false},   {"settings.json.aB-dE9", true, false},
      {"settings.jsonXaB3dE9", true, false},    {"other.json.aB3dE9", true, false},
      {"xsettings.json.aB3dE9", true, false},
  };
  for (const auto& [name, stale, removed] : files) {
    SCOPED_TRACE(name);
    make(name, stale);
    const auto gone = RemoveStaleDrafts(folder.Path() / "settings.json");
    EXPECT_EQ(gone, removed ? std::vector{folder.Path() / name} : std::vector<std::filesystem::path>{});
    EXPECT_EQ(std::filesystem::exists(folder.Path() / name), !removed);
    std::filesystem::remove(folder.Path() / name);
  }
  std::filesystem::create_directory(folder.Path() / "settings.json.aB3dE9");
  date(folder.Path() / "settings.json.aB3dE9", now() - std::chrono::minutes(2));
  EXPECT_THAT(RemoveStaleDrafts(folder.Path() / "settings.json"), testing::IsEmpty()) << "a folder is not a draft";
}

}  // namespace
}  // namespace common
