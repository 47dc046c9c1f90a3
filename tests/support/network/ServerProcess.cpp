/*
 * Runs the server as a child process on a temporary folder that holds its data, its overrides and
 * its log. Overrides are written before the first start; each start then waits for the deployment
 * file to appear and installs it in this process. Addresses and SMS codes are read out of the log,
 * and the destructor turns a bad exit status or an unexpected logged error into a test failure.
 */
#include "support/network/ServerProcess.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <thread>

#include "common/core/Format.h"
#include "common/core/Strings.h"
#include "common/util/Files.h"
#include "network/service/Deployment.h"

namespace support {

using namespace network;
using namespace std::chrono_literals;

namespace {

// A player may leave just as the server writes to her, and that failed write is no fault of the server's.
bool HasErrors(std::string log) {
  // Both phrases contain the marker "] Error - " that the search below looks for, so cutting them
  // out hides these departures while any other error is still found.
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
  // After `Kill` or `Stop` no process is left and the status counts as 0, but the log is still
  // checked.
  const int status = m_process ? m_process->Stop() : 0;
  const std::string log = Log();
  EXPECT_TRUE(status == 0 && (ErrorsExpected || !HasErrors(log))) << "The server's log:\n" << log;
}

void ServerProcess::Override(const std::string& table, const std::string& patch) {
  const auto file = m_folder.Path() / "overrides" / table;
  create_directories(file.parent_path());  // a table of defines is a file in a folder of them
  WriteFileAtomically(file, patch);
}

void ServerProcess::ShiftClock(TimeSpan span) {
  // Shifts add up, and the file is written anew with the total: two shifts of 60 s leave 120 in
  // it.
  m_clockShift += span;
  Override("Server/ClockShift.json", Format(R"({{"Seconds": {0}}})", m_clockShift.Ticks / TimeSpan::TicksPerSecond));
}

void ServerProcess::Kill() { m_process.reset(); }

void ServerProcess::Stop(int signal) {
  const int status = m_process ? m_process->Stop(signal) : 0;
  EXPECT_EQ(status, 0) << "The server's log:\n" << Log();
  // The exit status has been judged here, so the destructor is left with only the log.
  m_process.reset();
}

void ServerProcess::Start() {
  // A file left by an earlier run would end the wait below before the new server is up.
  remove(DeploymentFile());
  // A bench may measure another build's server beside this one's: the program that TWINPATH_SERVER names, by its path.
  const char* program = std::getenv("TWINPATH_SERVER");
  // An unset or empty variable means the default program. `emplace` first destroys a process that
  // is still held.
  m_process.emplace(program && *program ? program : "twinpath-server",
                    std::vector<std::string>{"--data-dir", DataFolder(), "--seed", std::to_string(m_seed),
                                             "--overrides", m_folder.Path() / "overrides"},
                    std::map<std::string, std::optional<std::string>>{}, m_folder.Path() / "log");
  while (!exists(DeploymentFile())) {
    // A server that has ended will not write the file any more, so without this check the wait
    // could go on for ever.
    if (m_process->HasEnded()) {
      m_process.reset();
      throw std::runtime_error("The server did not start:\n" + Log());
    }
    std::this_thread::sleep_for(2ms);
  }
  Deployment::Load(DeploymentFile()).Install();
}

std::string ServerProcess::Url(const std::string& scheme) const {
  const std::string log = Log();
  // The search begins at the last "Listening on", so addresses logged before it are passed over;
  // the address ends at the next space or line break.
  const size_t start = log.find(scheme + "://", log.rfind("Listening on"));
  return log.substr(start, log.find_first_of(" \n", start) - start);
}

std::string ServerProcess::Log() const { return ReadFile(m_folder.Path() / "log").value_or(""); }

std::string ServerProcess::LastSmsCode() const {
  constexpr std::string_view lead = "your code is ";
  const std::string log = Log();
  // Takes the six characters after the last such phrase, so the newest code wins.
  return log.substr(log.rfind(lead) + lead.size(), 6);
}

}  // namespace support
