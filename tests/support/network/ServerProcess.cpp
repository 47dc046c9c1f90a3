#include "support/network/ServerProcess.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/wait.h>

#include <thread>

#include "common/core/Strings.h"
#include "common/util/Files.h"
#include "network/service/Deployment.h"

namespace support {

using namespace network;
using namespace std::chrono_literals;

namespace {

// A player may leave just as the server writes to her, and that failed write is no fault of the server's.
bool HasErrors(std::string log) {
  for (const char* departure :
       {"] Error - system_error - Connection reset by peer", "] Error - system_error - Broken pipe"})
    log = ReplaceAll(log, departure, "");
  return log.find("] Error - ") != log.npos;
}

}  // namespace

ServerProcess::ServerProcess(const std::map<std::string, std::string>& overrides, int seed) : m_seed(seed) {
  create_directories(m_folder.Path() / "overrides");
  for (const auto& [table, patch] : overrides) Override(table, patch);
  Start();
}

ServerProcess::~ServerProcess() {
  const int status = End(SIGTERM);
  const std::string log = Log();
  EXPECT_TRUE(status == 0 && (ErrorsExpected || !HasErrors(log))) << "The server's log:\n" << log;
}

void ServerProcess::Override(const std::string& table, const std::string& patch) {
  WriteFileAtomically(m_folder.Path() / "overrides" / table, patch);
}

void ServerProcess::Kill() { End(SIGKILL); }

void ServerProcess::Start() {
  remove(DeploymentFile());
  const std::string program = BuildFolder() / "bin/twinpath-server", data = DataFolder(), seed = std::to_string(m_seed);
  const std::string overrides = m_folder.Path() / "overrides", log = m_folder.Path() / "log";
  m_process = fork();
  if (m_process == 0) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    const int output = open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    dup2(output, STDOUT_FILENO);
    dup2(output, STDERR_FILENO);
    execl(program.c_str(), program.c_str(), "--data-dir", data.c_str(), "--seed", seed.c_str(), "--overrides",
          overrides.c_str(), nullptr);
    _exit(127);
  }
  while (!exists(DeploymentFile())) {
    if (waitpid(m_process, nullptr, WNOHANG) != 0) {
      m_process = 0;
      throw std::runtime_error("The server did not start:\n" + Log());
    }
    std::this_thread::sleep_for(2ms);
  }
  Deployment::Load(DeploymentFile()).Install();
}

int ServerProcess::End(int signal) {
  int status = 0;
  if (const pid_t process = std::exchange(m_process, 0); process > 0) {
    kill(process, signal);
    waitpid(process, &status, 0);
  }
  return status;
}

std::string ServerProcess::Url(const std::string& scheme) const {
  const std::string log = Log();
  const size_t start = log.find(scheme + "://", log.rfind("Listening on"));
  return log.substr(start, log.find_first_of(" \n", start) - start);
}

std::string ServerProcess::Log() const { return ReadFile(m_folder.Path() / "log").value_or(""); }

std::string ServerProcess::LastSmsCode() const {
  constexpr std::string_view lead = "your code is ";
  const std::string log = Log();
  return log.substr(log.rfind(lead) + lead.size(), 6);
}

}  // namespace support
