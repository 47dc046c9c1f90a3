#pragma once

#include <sys/types.h>

#include <chrono>
#include <csignal>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "support/common/Folders.h"

namespace support {

// A program of the build, or one named by its absolute path, run in a process of its own with what it writes kept in a
// file. It is killed with this object.
class ChildProcess {
 public:
  // Each entry of `environment` sets a variable, or with no value unsets it; the rest is this process's. What it writes
  // is added to `output`, or by default to a file of its own.
  ChildProcess(const std::string& program, const std::vector<std::string>& arguments,
               const std::map<std::string, std::optional<std::string>>& environment = {},
               std::filesystem::path output = {});
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;
  ~ChildProcess();

  // Its exit code, or 128 and the signal that ended it. Throws when it runs on for that long.
  int Wait(std::chrono::milliseconds limit = std::chrono::seconds(30));
  // Until its output holds the text; throws after that long, or when it ends first.
  void AwaitOutput(const std::string& text, std::chrono::milliseconds limit = std::chrono::seconds(30));
  bool HasEnded();
  // Ends it at once, as a crash or a power cut would, and returns what `Wait` does.
  int Kill() { return End(SIGKILL); }
  // Asks it to end, as the system does at shutdown (or Ctrl-C, with SIGINT), waits until it has, and returns what
  // `Wait` does.
  int Stop(int signal = SIGTERM) { return End(signal); }
  // Both streams, as they came.
  std::string Output() const;
  pid_t Id() const { return m_process; }

 private:
  int End(int signal);

  TemporaryFolder m_folder;
  std::filesystem::path m_output;
  pid_t m_process = 0;
  std::optional<int> m_status;
};

}  // namespace support
