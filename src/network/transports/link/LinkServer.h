#pragma once

#include <optional>
#include <vector>

#include "network/transports/link/NetLink.h"

namespace network {

// What the socket servers share: starting, stopping, and the table of links. All of it lives on the `NetThread`.
class LinkServer : public INetServer {
 public:
  // Stops. A handler may destroy its server.
  ~LinkServer() override;

  IPEndPoint LocalEndPoint() const final;
  void Start(const std::string& host, int32_t port) final;
  void Stop() final;

 protected:
  struct Binding {
    IPEndPoint EndPoint;
    // Closes the socket; no link is adopted afterwards.
    Action Close;
  };

  virtual Binding Listen(const std::string& host, int32_t port) = 0;
  // Keeps the link, announces it when it opens, and lets it go at `removal`, one of its own events.
  void Adopt(const Shared<NetLink>& link, Event<>& removal);

 private:
  std::optional<Binding> m_binding;
  std::vector<Shared<NetLink>> m_links;
  Object m_subscriber;
};

}  // namespace network
