#include <sys/stat.h>

#include <csignal>
#include <iostream>
#include <thread>

#include "common/async/MessageLooper.h"
#include "common/core/log/Logger.h"
#include "common/core/time/Clock.h"
#include "server/LocalServer.h"
#include "server/core/Session.h"

using namespace server;

namespace {

// Must come before the first thread, which inherits the mask.
sigset_t BlockStopSignals() {
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
  return signals;
}

const char* SignalName(int signal) { return signal == SIGINT ? "SIGINT" : signal == SIGTERM ? "SIGTERM" : "a signal"; }

// h:mm:ss
std::string Duration(int64_t milliseconds) {
  const int64_t seconds = milliseconds / 1000;
  return Format("{0}:{1:D2}:{2:D2}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

// The log says why the server stops, and that it has: a server that ends without a word looks like one that died.
void Serve(const Options& options, const sigset_t& stopSignals) {
  umask(S_IRWXG | S_IRWXO);  // the data folder holds keys
  Logger::Instance().Start();
  Logger::Instance().AddWriter(LogTarget::Console, New<ConsoleLogWriter>());

  const int64_t started = Clock::MonotonicMilliseconds();
  {
    const LocalServer server(options);
    const std::jthread stopper([&] {
      int received = 0;
      sigwait(&stopSignals, &received);
      Logger::LogInfo("Stopping on {0}", SignalName(received));
      MessageLooper::Instance().Exit();
    });
    MessageLooper::Instance().Run();
    Logger::LogInfo("Stopping with {0} in the game", Sessions::Instance().InGame().size());
  }
  Logger::LogInfo("Stopped after {0}", Duration(Clock::MonotonicMilliseconds() - started));
}

}  // namespace

int main(int argc, char** argv) try {
  const Options options = Options::Parse(argc, argv);
  if (options.Help)
    std::cout << Options::Usage();
  else
    Serve(options, BlockStopSignals());
  return 0;
} catch (const std::exception& failure) {
  std::cerr << "twinpath-server: " << failure.what() << '\n';
  return 1;
}
