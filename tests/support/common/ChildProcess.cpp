/*
 * Starts a program with fork and execve, sends both its streams to one file, and collects its exit
 * status once. HasEnded and End each reap the child with waitpid and keep the result in m_status.
 * Once that is set, neither signals nor waits again, since the system may by then have given the
 * id to another process.
 */
#include "support/common/ChildProcess.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>
#include <thread>

#include "common/util/Files.h"

namespace support {

using namespace std::chrono;

namespace {

// An exit with 3 gives 3; an end by SIGKILL, signal 9, gives 128 + 9 = 137.
int StatusCode(int status) { return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status); }

}  // namespace

ChildProcess::ChildProcess(const std::string& program, const std::vector<std::string>& arguments,
                           const std::map<std::string, std::optional<std::string>>& environment,
                           std::filesystem::path output)
    : m_output(output.empty() ? m_folder.Path() / "output" : std::move(output)) {
  // An absolute program replaces all that stands before it in the joined path, so the build folder
  // counts only for a relative one.
  const std::string path = BuildFolder() / "bin" / program, log = m_output;
  std::vector<std::string> words{path};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  argv.reserve(words.size() + 1);
  // The pointers lead into the strings of `words`, which must stay unchanged until execve; the
  // null marks the end of the list.
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  // Made before the fork, since a child of a process with threads may not allocate.
  std::vector<std::string> variables;
  for (char** variable = environ; *variable; ++variable) {
    const std::string entry = *variable;
    // Inherited entries that the caller names are left out here, so that a variable set below
    // appears once and one without a value not at all.
    if (!environment.contains(entry.substr(0, entry.find('=')))) variables.push_back(entry);
  }
  for (const auto& [name, value] : environment) {
    if (value) variables.push_back(name + "=" + *value);
  }
  std::vector<char*> envp;
  envp.reserve(variables.size() + 1);
  for (std::string& variable : variables) envp.push_back(variable.data());
  envp.push_back(nullptr);

  m_process = fork();
  if (m_process < 0) throw std::runtime_error("Cannot start " + program);
  if (m_process == 0) {
    // A program starts as from a terminal, whatever this process ignores or blocks: a test binary run as a script's
    // background job ignores SIGINT, and a child that inherited that would outlive its Ctrl-C.
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    struct sigaction standard {};
    standard.sa_handler = SIG_DFL;
    for (int signal = 1; signal < NSIG; ++signal) sigaction(signal, &standard, nullptr);
    // The kernel kills the child when the thread that forked it ends, so a test that crashes
    // leaves no program running.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    const int output = open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    dup2(output, STDOUT_FILENO);
    dup2(output, STDERR_FILENO);
    execve(path.c_str(), argv.data(), envp.data());
    // Reached only when execve fails. `_exit` skips the exit handlers and buffered output copied
    // from the parent, and Wait then returns 127.
    _exit(127);
  }
}

ChildProcess::~ChildProcess() { Kill(); }

int ChildProcess::Wait(milliseconds limit) {
  for (const auto end = steady_clock::now() + limit; !HasEnded(); std::this_thread::sleep_for(5ms)) {
    if (steady_clock::now() > end) throw std::runtime_error("It runs on. It wrote:\n" + Output());
  }
  return *m_status;
}

void ChildProcess::AwaitOutput(const std::string& text, milliseconds limit) {
  for (const auto end = steady_clock::now() + limit; Output().find(text) == std::string::npos;) {
    if (HasEnded() || steady_clock::now() > end)
      throw std::runtime_error("Waited in vain for \"" + text + "\". It wrote:\n" + Output());
    std::this_thread::sleep_for(5ms);
  }
}

bool ChildProcess::HasEnded() {
  int status = 0;
  // With WNOHANG, waitpid returns 0 while the child runs, so the status stays empty and the
  // callers poll again.
  if (!m_status && waitpid(m_process, &status, WNOHANG) == m_process) m_status = StatusCode(status);
  return m_status.has_value();
}

int ChildProcess::End(int signal) {
  if (!m_status) {
    kill(m_process, signal);
    int status = 0;
    waitpid(m_process, &status, 0);
    m_status = StatusCode(status);
  }
  return *m_status;
}

std::string ChildProcess::Output() const { return common::ReadFile(m_output).value_or(""); }

}  // namespace support
