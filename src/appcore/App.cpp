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
  while ((NetClientServiceManager::Instance().Service() || !WebClientManager::IsIdle()) &&
         steady_clock::now() < limit) {
    std::this_thread::sleep_for(1ms);
    TryAndLog([] { MessageLooper::Instance().RunOnce(); });
  }
}

}  // namespace

void App::Start() {
  if (std::exchange(m_started, true)) return;
  Logger::Instance().Start();
  Logger::Instance().AddWriter(LogTarget::Console, New<ConsoleLogWriter>());
  m_hooks.Add(Logger::Instance().OnWriteLog, this, ReportLoggedError);

  ServerTimestamp::Install(&InternalServerTimestamp::Instance());
  TimerFactory::Install(&InternalTimerFactory::Instance());
  FileDownloaderFactory::Instance() = New<ResumableDownloaderFactory>();

  NetClientServiceManager& connection = NetClientServiceManager::Instance();
  NetMessageManager::Instance().Start();
  connection.Start();
  LiveController::Instance().Start();
  PlatformManager::Instance().Start();
  AgentManager::Instance().Start();

  m_hooks.Add(MessageLooper::Instance().OnRunTimeout, this,
              WarnAndReport(LiveOperationReason::MessageLooperRunTimeout));
  m_hooks.Add(connection.OnHandlePackageTimeout, this, WarnAndReport(LiveOperationReason::NetMessageHandleTimeout));
  m_hooks.Add(connection.OnPackageOverload, this, WarnAndReport(LiveOperationReason::NetMessageOverload));
}

void App::DeferredStart() {
  if (std::exchange(m_deferredStarted, true)) return;
  Tables::Start(New<ConfigLoader>("Config"));
  for (const ManagerEntry& manager : Managers()) {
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
  if (std::exchange(m_deferredStarted, false)) StopManagers();
  if (std::exchange(m_started, false)) StopServices();
}

void App::StopManagers() {
  TryAndLog([&] { OnBeforeExit(*this); });
  while (m_startedManagers > 0) TryAndLog([&] { Managers()[--m_startedManagers].Stop(); });
  Tables::Stop();
}

void App::StopServices() {
  m_hooks.Clear();
  AgentManager::Instance().Stop();
  PlatformManager::Instance().Stop();
  LiveController::Instance().Stop();
  NetClientServiceManager::Instance().Stop();
  LetTheNetworkFinish();
  NetMessageManager::Instance().Stop();

  SceneObjectPool::Clear();
  AsyncResourcePool::Clear();
  ResourcePool::Clear();
  ResourceLoader::Instance().Stop();
  MessageLooper::Instance().Clear();

  ObjectPool::Instance().DumpLeaks();
  ByteArrayPool::Instance().DumpLeaks();
  Logger::Instance().RemoveWriter(LogTarget::Console);
  OnAfterExit(*this);
}

}  // namespace appcore
