/*
 * Brings the client up in two stages and takes it down in the reverse order. Start prepares the
 * log, the clock, the timers and the downloader before it runs the services, which may rely on
 * them; DeferredStart then runs the tables and the managers. Both count the entries whose start
 * has returned, and Exit walks those counts back to zero, managers before services. Between the
 * two, Update runs the queue through which other threads hand work to the main one.
 */
#include "appcore/App.h"

#include "appcore/Managers.h"
#include "appcore/live/AgentManager.h"
#include "appcore/live/LiveController.h"
#include "appcore/platform/PlatformManager.h"
#include "appcore/resources/ConfigLoader.h"
#include "appcore/resources/pools/AsyncResourcePool.h"
#include "appcore/resources/pools/ResourcePool.h"
#include "appcore/resources/pools/SceneObjectPool.h"
#include "appcore/shell/InternalServerTimestamp.h"
#include "appcore/shell/InternalTimerFactory.h"
#include "appcore/web/ResumableDownloader.h"
#include "appcore/web/WebClientManager.h"
#include "common/core/log/LogOrigin.h"
#include "common/core/log/Logger.h"
#include "common/pools/ByteArrayPool.h"
#include "common/pools/ObjectPool.h"
#include "models/Tables.h"
#include "network/service/NetMessageManager.h"

namespace appcore {
namespace {

// Any thread may log, and it holds the log's lock meanwhile.
void ReportLoggedError(LogType type, const std::string& line) {
  if (type != LogType::Error) return;
  // Read here and not in the posted task, which runs later, when this line is no longer being
  // logged. The task also takes its own copy of the line.
  const auto reason = IsLoggingException() ? LiveOperationReason::LogException : LiveOperationReason::LogError;
  MessageLooper::Instance().Post([reason, line] { LiveController::Instance().ReportOperation(reason, {line}); });
}

auto WarnAndReport(LiveOperationReason reason) {
  return [reason](const std::string& text) {
    Logger::LogWarning(text);
    LiveController::Instance().ReportOperation(reason, {text});
  };
}

// Gives the connection a moment to close, and the last reports one to leave.
void LetTheNetworkFinish() {
  using namespace std::chrono;
  const auto limit = steady_clock::now() + 2s;
  // Service comes first in the condition so that the connection is serviced on each pass, even
  // while web requests are still under way.
  while ((NetClientServiceManager::Instance().Service() || !WebClientManager::IsIdle()) &&
         steady_clock::now() < limit) {
    std::this_thread::sleep_for(1ms);
    TryAndLog([] { MessageLooper::Instance().RunOnce(); });
  }
}

// The connection's own stop gives the network a moment to finish before the catalogue goes.
constexpr ManagerEntry Services[] = {
    EntryOf<NetMessageManager>,
    {[] { NetClientServiceManager::Instance().Start(); },
     [] {
       NetClientServiceManager::Instance().Stop();
       LetTheNetworkFinish();
     }},
    EntryOf<LiveController>,
    EntryOf<PlatformManager>,
    EntryOf<AgentManager>,
};

// The tables, then the managers that read them.
std::span<const ManagerEntry> Deferred() {
  // Built on the first call and kept for the rest of the run, so the span handed to App stays
  // valid.
  static const std::vector<ManagerEntry> entries = [] {
    // Tables that fail to load are put away at once, as no exit stops what did not start.
    const ManagerEntry tables{[] {
                                try {
                                  Tables::Start(New<ConfigLoader>("Config"));
                                } catch (...) {
                                  Tables::Stop();
                                  throw;
                                }
                              },
                              Tables::Stop};
    std::vector<ManagerEntry> all{tables};
    all.insert(all.end(), Managers().begin(), Managers().end());
    return all;
  }();
  return entries;
}

}  // namespace

App::App() : App(Services, Deferred()) {}

void App::Start() {
  // The flag is set before any work. If a start throws halfway, a second call does nothing, yet
  // Exit still stops what was begun.
  if (std::exchange(m_started, true)) return;
  Logger::Instance().Start();
  Logger::Instance().AddWriter(LogTarget::Console, New<ConsoleLogWriter>());
  m_hooks.Add(Logger::Instance().OnWriteLog, this, ReportLoggedError);

  ServerTimestamp::Install(&InternalServerTimestamp::Instance());
  TimerFactory::Install(&InternalTimerFactory::Instance());
  FileDownloaderFactory::Instance() = New<ResumableDownloaderFactory>();

  for (const ManagerEntry& service : m_services) {
    service.Start();
    // Counted once the start has returned: if the third service throws, the count is 2 and Exit
    // stops the second, then the first.
    ++m_startedServices;
  }

  NetClientServiceManager& connection = NetClientServiceManager::Instance();
  m_hooks.Add(MessageLooper::Instance().OnRunTimeout, this,
              WarnAndReport(LiveOperationReason::MessageLooperRunTimeout));
  m_hooks.Add(connection.OnHandlePackageTimeout, this, WarnAndReport(LiveOperationReason::NetMessageHandleTimeout));
  m_hooks.Add(connection.OnPackageOverload, this, WarnAndReport(LiveOperationReason::NetMessageOverload));
}

void App::DeferredStart() {
  if (std::exchange(m_deferredStarted, true)) return;
  for (const ManagerEntry& manager : m_deferred) {
    manager.Start();
    ++m_startedManagers;
  }
}

void App::Update() {
  if (!m_started) return;
  MessageLooper::Instance().RunOnce();
  OnUpdate(*this);
}

void App::Exit() {
  // Managers go first, while the services they use still run. Clearing each flag makes a second
  // Exit do nothing and lets Start run again.
  if (std::exchange(m_deferredStarted, false)) StopManagers();
  if (std::exchange(m_started, false)) StopServices();
}

void App::StopManagers() {
  // Listeners are told while every started manager is still up. In the loop below, the count drops
  // before the stop is called, so an entry whose stop throws is not stopped twice.
  TryAndLog([&] { OnBeforeExit(*this); });
  while (m_startedManagers > 0) TryAndLog([&] { m_deferred[--m_startedManagers].Stop(); });
}

void App::StopServices() {
  // Unhooked first, so that an error logged during the stops is not reported to a LiveController
  // that is itself being stopped.
  m_hooks.Clear();
  while (m_startedServices > 0) TryAndLog([&] { m_services[--m_startedServices].Stop(); });

  SceneObjectPool::Clear();
  AsyncResourcePool::Clear();
  ResourcePool::Clear();
  ResourceLoader::Instance().Stop();
  MessageLooper::Instance().Clear();
  // What the start installed, so that no timer or clock of the client's outlives it.
  TimerFactory::Install(nullptr);
  ServerTimestamp::Install(nullptr);

  // Checked after everything has stopped, when whatever is still rented was not given back, and
  // before the console writer goes.
  ObjectPool::Instance().DumpLeaks();
  ByteArrayPool::Instance().DumpLeaks();
  Logger::Instance().RemoveWriter(LogTarget::Console);
  OnAfterExit(*this);
}

}  // namespace appcore
