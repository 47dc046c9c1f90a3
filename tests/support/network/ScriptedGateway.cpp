/*
 * Stands in for the network under `NetClientServiceManager`. A service registered for the scheme
 * "script" appends what the client sends to one list, and the gateway reads that list and feeds
 * messages back through the service's package handler. Connecting and disconnecting only post
 * their events, so the steps that change the connection run the looper once afterwards to let them
 * arrive. The list belongs to the process and outlives a gateway, which is why the destructor
 * empties it.
 */
#include "support/network/ScriptedGateway.h"

#include "common/async/MessageLooper.h"
#include "common/config/AttributeHelper.h"
#include "common/records/RecordTable.h"
#include "network/service/NetMessageManager.h"

namespace support {
namespace {

using namespace network;

std::vector<NetPackage> sent;

class ScriptedService : public INetClientService {
 public:
  bool Connected() const override { return m_connected; }

  void Connect(const std::string&) override {
    m_connected = true;
    // Posted rather than raised here, so the handlers run only after `Connect` has returned to its
    // caller.
    MessageLooper::Instance().Post(this, [this] { OnConnected(*this); });
  }

  void Disconnect() override {
    // The exchange lets a second call, or one before any connection, pass without another event.
    if (std::exchange(m_connected, false)) MessageLooper::Instance().Post(this, [this] { OnDisconnected(*this); });
  }

  bool Send(const RecordTable& type, const void* message) override {
    if (!m_connected) return false;
    // Serialised at once, so what the caller does to the object later does not show in the record.
    sent.push_back(
        NetPackage::FromMessageBytes(type.MessageId.value(), NetMessageSerializer::Serialize(type, message).Span()));
    return true;
  }

  bool Send(ByteSpan package) override {
    if (m_connected) sent.push_back(NetPackage::FromBytes(package, false).value());
    return m_connected;
  }

 private:
  bool m_connected = false;
};

MARK(ScriptedService, NetSchemeAttribute{{"script"}});

}  // namespace

ScriptedGateway::ScriptedGateway() {
  NetMessageManager::Instance().Start();
  NetClientServiceManager::Instance().Start();
  Reconnect();
}

ScriptedGateway::~ScriptedGateway() {
  NetClientServiceManager::Instance().Stop();
  // Runs what stopping has posted. An exception must not leave a destructor, so a failing handler
  // is logged instead.
  TryAndLog([] { MessageLooper::Instance().RunOnce(); });
  ForgetSent();
}

void ScriptedGateway::Deliver(const RecordTable& type, ByteSpan body) {
  const Shared<INetClientService> service = NetClientServiceManager::Instance().Service();
  service->OnHandlePackage(*service, NetPackage::FromMessageBytes(type.MessageId.value(), body));
  MessageLooper::Instance().RunOnce();
}

std::vector<std::string> ScriptedGateway::SentNames() const {
  std::vector<std::string> names;
  names.reserve(sent.size());
  for (const NetPackage& package : sent) names.emplace_back(package.MessageType()->Name);
  return names;
}

void ScriptedGateway::ForgetSent() { sent.clear(); }

void ScriptedGateway::Drop() {
  NetClientServiceManager::Instance().Disconnect();
  MessageLooper::Instance().RunOnce();
}

void ScriptedGateway::Reconnect() {
  NetClientServiceManager::Instance().Connect("script://gateway");
  MessageLooper::Instance().RunOnce();
}

const std::vector<NetPackage>& ScriptedGateway::SentPackages() { return sent; }

}  // namespace support
