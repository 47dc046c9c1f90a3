/*
 * Holds at most one binding and the links adopted under it. Both are touched on the `NetThread`
 * alone, which callers reach through `Invoke`, so they have no lock.
 */
#include "network/transports/link/LinkServer.h"

#include "network/transports/link/NetThread.h"

namespace network {

LinkServer::~LinkServer() {
  Stop();
  NetThread::Invoke([this] { m_subscriber.EndLife(); });
}

IPEndPoint LinkServer::LocalEndPoint() const {
  IPEndPoint endPoint;
  NetThread::Invoke([&] {
    if (m_binding) endPoint = m_binding->EndPoint;
  });
  return endPoint;
}

void LinkServer::Start(const std::string& host, int32_t port) {
  NetThread::Invoke([&] {
    if (!m_binding) m_binding = Listen(host, port);
  });
}

void LinkServer::Stop() {
  std::vector<Shared<NetLink>> links;
  NetThread::Invoke([&] {
    const std::optional<Binding> binding = std::exchange(m_binding, std::nullopt);
    // A copy, because a link that ends within `Close` erases itself from `m_links`.
    links = m_links;
    // The links first: their farewells may need the server's socket.
    for (const auto& link : links) link->Close();
    if (binding) binding->Close();
  });
  // Waited for outside `Invoke`, since the `NetThread` must be free to finish the links.
  for (const auto& link : links) link->WaitUntilEnded();
}

void LinkServer::Adopt(const Shared<NetLink>& link, Event<>& removal) {
  m_links.push_back(link);
  // The plain pointer keeps the link from owning itself through its own event.
  link->OnOpened.Add(&m_subscriber, [this, opened = link.Get()] { OnAddConnection(*this, Share(opened)); });
  removal.Add(&m_subscriber, [this, leaving = link.Get()] {
    const Shared<NetLink> removed = Share(leaving);
    std::erase(m_links, removed);
    OnRemoveConnection(*this, removed);
  });
}

}  // namespace network
