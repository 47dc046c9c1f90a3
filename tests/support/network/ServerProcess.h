#pragma once

#include <map>

#include "common/core/time/TimeSpan.h"
#include "support/common/ChildProcess.h"

namespace support {

// A real twinpath-server on a fresh data folder (this build's, or the program that TWINPATH_SERVER names by its path).
// Its deployment is installed in this process while it lives, and an error in its log fails the test.
class ServerProcess {
 public:
  // Table names, and JSON merge patches for them: {{"Misc.json", R"({"PVECostPower": 0})"}}.
  explicit ServerProcess(const std::map<std::string, std::string>& overrides = {}, int seed = 1);
  ServerProcess(const ServerProcess&) = delete;
  ServerProcess& operator=(const ServerProcess&) = delete;
  ~ServerProcess();

  // "Server/ClientConfig.json" takes effect at once, any other table at the next start.
  void Override(const std::string& table, const std::string& patch);
  // From the next start on, its clock runs that much further ahead of the machine's; the data stays as it was.
  void ShiftClock(common::TimeSpan span);
  // Ends it without warning.
  void Kill();
  // Ends it as the system does at shutdown (or Ctrl-C, with SIGINT); an exit code other than 0 fails the test.
  void Stop(int signal = SIGTERM);
  // On the same data and ports.
  void Start();

  std::filesystem::path DataFolder() const { return m_folder.Path() / "data"; }
  std::filesystem::path DeploymentFile() const { return DataFolder() / "deployment.json"; }
  // For the scheme "tcp", "kcp", "wss" or "https".
  std::string Url(const std::string& scheme) const;
  std::string Log() const;
  // Of the running program.
  pid_t ProcessId() const { return m_process ? m_process->Id() : 0; }
  std::string LastSmsCode() const;

  // For a test that provokes them.
  bool ErrorsExpected = false;

 private:
  TemporaryFolder m_folder;
  int m_seed;
  common::TimeSpan m_clockShift;
  std::optional<ChildProcess> m_process;
};

}  // namespace support
