#pragma once

#include <unordered_set>

#include "common/core/Singleton.h"
#include "common/util/FlowControl.h"
#include "network/service/INetClientService.h"

namespace network {

// The one road between the game and its server: it holds the connection, sends messages, and hands each received
// message to the one handler of its type. Main thread only.
class NetClientServiceManager : public Singleton<NetClientServiceManager> {
 public:
  Event<NetClientServiceManager&> OnConnected, OnDisconnected, OnConnectFail;
  // Raised for every package, before its handler.
  Event<NetClientServiceManager&, const NetPackage&> OnHandlePackage;
  Event<NetClientServiceManager&, const std::string&> OnHandlePackageTimeout, OnPackageOverload;
  // Milliseconds; a dispatch that takes this long is reported.
  int64_t HandlePackageTimeout = 0;

  void Start();
  void Stop();

  // Does nothing while a service is held, which it is until its disconnection has been reported. The outcome always
  // comes later: `OnConnected`, or `OnConnectFail` and `OnDisconnected`. Throws for a text that is no URL.
  void Connect(const std::string& url);
  void Disconnect();
  bool Connected() const { return m_service && m_service->Connected(); }
  const Shared<INetClientService>& Service() const { return m_service; }

  int32_t MaxPackageOverload() const { return m_flowControl.MaxValue; }
  void SetMaxPackageOverload(int32_t packagesPerSecond);

  // False when there is no connection.
  template <class T>
  bool Send(const T& message) {
    return m_service && m_service->Send(TableOf<T>(), &message);
  }
  bool Send(ByteSpan package) { return m_service && m_service->Send(package); }

  // The handler is a method of the owner or a lambda, and takes the decoded message or nothing. The binding ends with
  // the owner's life. A type that is bound already keeps its handler, and the refusal is logged.
  template <class T, class Owner, class Callable>
  void RegisterHandler(Owner* owner, Callable handler) {
    Register(TableOf<T>(), *owner, [owner, handler](const NetPackage& package) {
      if constexpr (std::is_member_function_pointer_v<Callable>) {
        Deliver<T>(package, common::detail::BoundMethod<Owner, Callable>{owner, handler});
      } else {
        (void)owner;
        Deliver<T>(package, handler);
      }
    });
  }
  // The same, for the type that the method takes.
  template <class Owner, class Holder, class T>
  void RegisterHandler(Owner* owner, void (Holder::*method)(const T&)) {
    RegisterHandler<T, Owner, decltype(method)>(owner, method);
  }

  template <class T>
  void UnregisterHandler() {
    m_handlers.erase(&TableOf<T>());
  }
  void UnregisterHandlers(const Object* owner);
  bool HasHandler(const RecordTable& type) const;

 private:
  struct Binding {
    Life OwnerLife;
    std::function<void(const NetPackage&)> Handler;
  };

  template <class T, class Handler>
  static void Deliver([[maybe_unused]] const NetPackage& package, const Handler& handler) {
    if constexpr (std::is_invocable_v<const Handler&>) {
      handler();
    } else {
      T message = package.GetMessage<T>();
      handler(message);
    }
  }

  void Register(const RecordTable& type, const Object& owner, std::function<void(const NetPackage&)> handler);
  void ServiceConnectFail(const std::string& url, const std::string& tlsFailure);
  void ServiceDisconnected();
  void ServiceHandlePackage(const NetPackage& package);
  void Dispatch(const NetPackage& package);
  void Overload();

  Shared<INetClientService> m_service;
  Subscriptions m_whileServiceHeld;
  std::unordered_map<const RecordTable*, Shared<Binding>> m_handlers;
  FlowControl m_flowControl{1000};
  // For the whole run, across reconnections.
  std::unordered_set<std::string> m_gatewaysRefusedByTls;
};

}  // namespace network
