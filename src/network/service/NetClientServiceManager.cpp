/*
 * Keeps at most one service and routes its packages to handlers keyed by message table. Connect
 * picks the service by URL scheme and subscribes to it; ServiceDisconnected later drops both, and
 * until then another Connect does nothing. A received package goes through ServiceHandlePackage,
 * which counts and times it, to Dispatch, which raises the general event and then runs the bound
 * handler.
 */
#include "network/service/NetClientServiceManager.h"

#include "common/async/MessageLooper.h"
#include "common/core/log/Logger.h"
#include "common/core/time/Clock.h"
#include "common/records/RecordTable.h"
#include "network/service/GatewayUrl.h"

namespace network {

void NetClientServiceManager::Start() {
  HandlePackageTimeout = 3000;
  m_flowControl.OnOverload.Add(this, &NetClientServiceManager::Overload);
}

void NetClientServiceManager::Stop() {
  m_flowControl.OnOverload.Remove(this);
  m_handlers.clear();
  Disconnect();
}

void NetClientServiceManager::Connect(const std::string& url) {
  if (m_service) return;
  m_service = NetClientServiceFactory::Create(GatewayUrl::Parse(url).Scheme);
  if (!m_service) {
    Logger::LogError("No transport speaks the scheme of {0}", url);
    // No service is held on this path, so a listener to either event can call Connect again.
    MessageLooper::Instance().Post([this] { OnConnectFail(*this); });
    MessageLooper::Instance().Post([this] { OnDisconnected(*this); });
    return;
  }
  m_whileServiceHeld.Add(m_service->OnConnected, this, [this] { OnConnected(*this); });
  m_whileServiceHeld.Add(m_service->OnDisconnected, this, &NetClientServiceManager::ServiceDisconnected);
  m_whileServiceHeld.Add(m_service->OnConnectFail, this,
                         [this, url](const std::string& tlsFailure) { ServiceConnectFail(url, tlsFailure); });
  m_whileServiceHeld.Add(m_service->OnHandlePackage, this, &NetClientServiceManager::ServiceHandlePackage);
  // Connecting comes last, so that the subscriptions above are in place before the service has
  // anything to report.
  m_service->Connect(url);
}

void NetClientServiceManager::Disconnect() {
  // The service stays held after this call; ServiceDisconnected releases it when the service
  // raises its event.
  if (m_service) m_service->Disconnect();
}

void NetClientServiceManager::SetMaxPackageOverload(int32_t packagesPerSecond) {
  // Setting the limit to its present value leaves the running count alone; only a changed limit
  // starts it afresh.
  if (std::exchange(m_flowControl.MaxValue, packagesPerSecond) != packagesPerSecond) m_flowControl.Reset();
}

void NetClientServiceManager::Register(const RecordTable& type, const Object& owner,
                                       std::function<void(const NetPackage&)> handler) {
  if (!type.MessageId) {
    Logger::LogError("The message class {0} has not NetMessage attribute.", type.Name);
  } else if (HasHandler(type)) {
    Logger::LogError("The message class {0} was registered already.", type.Name);
  } else {
    // This also replaces a binding whose owner's life is over, since HasHandler does not count
    // such a one.
    m_handlers[&type] = New<Binding>(Binding{owner.CurrentLife(), std::move(handler)});
  }
}

void NetClientServiceManager::UnregisterHandlers(const Object* owner) {
  std::erase_if(m_handlers, [&](const auto& entry) { return entry.second->OwnerLife == owner->CurrentLife(); });
}

bool NetClientServiceManager::HasHandler(const RecordTable& type) const {
  const auto found = m_handlers.find(&type);
  return found != m_handlers.end() && !found->second->OwnerLife.IsOver();
}

// Without this, a gateway whose certificate is refused looks like one that is down. Each is named once, however often
// it is tried again.
void NetClientServiceManager::ServiceConnectFail(const std::string& url, const std::string& tlsFailure) {
  // The URL is recorded only when there is a TLS reason, so a gateway that was merely down before
  // is still named at its first refusal.
  if (!tlsFailure.empty() && m_gatewaysRefusedByTls.insert(url).second)
    Logger::LogWarning("TLS refused the gateway {0}: {1}", url, tlsFailure);
  OnConnectFail(*this);
}

void NetClientServiceManager::ServiceDisconnected() {
  m_whileServiceHeld.Clear();
  // The subscriptions are gone and the member is empty before the service is told to disconnect,
  // so this cannot re-enter through its events, and a listener to OnDisconnected can connect again
  // at once.
  if (const auto service = std::exchange(m_service, nullptr)) service->Disconnect();
  OnDisconnected(*this);
}

void NetClientServiceManager::ServiceHandlePackage(const NetPackage& package) {
  m_flowControl.Add(1);
  const Stopwatch stopwatch;
  const auto reportTimeout = [&] {
    const int64_t elapsed = stopwatch.ElapsedMilliseconds();
    // With the 3000 that Start sets, 2999 ms goes unreported and 3000 ms is reported.
    if (elapsed < HandlePackageTimeout) return;
    const std::string name = package.MessageType() ? std::string(package.MessageType()->Name) : ToText(package.Id());
    const std::string text = Format("NetClientServiceManager handle message is timeout: {0} - {1}ms", name, elapsed);
    Logger::LogWarning(text);
    OnHandlePackageTimeout(*this, text);
  };
  // A handler that throws is timed as well, and its exception still reaches the caller.
  try {
    Dispatch(package);
  } catch (...) {
    reportTimeout();
    throw;
  }
  reportTimeout();
}

void NetClientServiceManager::Dispatch(const NetPackage& package) {
  // The event comes before the lookup, so a handler that a listener registers or removes here
  // already counts for this package.
  OnHandlePackage(*this, package);
  if (!package.MessageType() || !HasHandler(*package.MessageType())) return;
  // The handler may unbind itself, or drop its own owner.
  const Shared<Binding> binding = m_handlers.at(package.MessageType());
  const auto pin = binding->OwnerLife.Pin();
  binding->Handler(package);
}

void NetClientServiceManager::Overload() {
  // The text is built before the reset, so that it gives the count that caused the overload.
  OnPackageOverload(*this, Format("NetClientServiceManager message is overload: {0}/s", m_flowControl.Value()));
  m_flowControl.Reset();
}

}  // namespace network
