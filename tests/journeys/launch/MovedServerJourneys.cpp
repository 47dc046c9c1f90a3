#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

#include "appcore/live/LiveController.h"
#include "client/ui/text/Language.h"
#include "journeys/support/Journey.h"
#include "models/player/Player.h"
#include "network/HostPort.h"
#include "views/Common.h"

namespace client {
namespace {

// Another program that has taken a port meanwhile: it takes every connection and closes it at once.
class TakenPort {
 public:
  explicit TakenPort(int32_t port) : m_socket(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    const int on = 1;
    setsockopt(m_socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port))};
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (bind(m_socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(m_socket, 4) != 0)
      throw std::runtime_error(Format("Port {0} cannot be taken", port));
    m_closer = std::thread([this] {
      for (int peer; (peer = accept(m_socket, nullptr, nullptr)) >= 0;) close(peer);
    });
  }
  TakenPort(const TakenPort&) = delete;
  TakenPort& operator=(const TakenPort&) = delete;
  ~TakenPort() {
    shutdown(m_socket, SHUT_RDWR);
    m_closer.join();
    close(m_socket);
  }

 private:
  int m_socket;
  std::thread m_closer;
};

int32_t PortOf(const std::string& url) { return network::HostPort::Parse(url.substr(url.rfind('/') + 1))->Port; }

using MovedServerJourney = support::Journey;

// The local server stops, and starts again while another program holds the port of its configuration: it serves that
// on another port, and says so where it starts. The player's try finds it there, and nothing else asks for the old one.
TEST_F(MovedServerJourney, TryingAgainFindsTheServerWhereItStartedAgain) {
  Play();
  const Shared<Player> before = PlayerManager::MyPlayer();
  const std::string configuration = LiveController::Instance().Config.ServerUrl;
  server.Stop();
  AwaitText(Language::NetworkDisconnected());

  const TakenPort taken(PortOf(server.Url("https")));
  server.Start();
  std::vector<std::string> asked;
  Subscriptions scope;
  scope.Add(LiveController::Instance().OnRequestFail, this, [&] { asked.push_back("a failure"); });
  Answer();
  Await([&] { return PlayerManager::MyPlayer() != before; }, "the player back in");
  AwaitLobby();
  EXPECT_THAT(asked, testing::IsEmpty()) << "no try of the old address is shown";
  EXPECT_NE(LiveController::Instance().Config.ServerUrl, configuration);
  EXPECT_EQ(Me().UserId(), before->UserId());
  TakeErrors();  // the one request for the old address
}

}  // namespace
}  // namespace client
