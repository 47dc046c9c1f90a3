#include <gmock/gmock.h>

#include "appcore/account/AuthController.h"
#include "appcore/shell/NetPinger.h"
#include "client/startup/ServerSilence.h"
#include "client/ui/dialogs/Requests.h"
#include "client/ui/hints/HintUtility.h"
#include "client/ui/settings/CustomConfig.h"
#include "client/ui/text/Language.h"
#include "serialisation/account/ServiceMessages.h"
#include "serialisation/room/MatchMessages.h"
#include "support/client/ScreenTest.h"
#include "views/Lobby.h"

namespace client {
namespace {

using testing::Contains;

// The player has signed in, the pings of the connection run, and he wants to hear of a slow line.
class ServerSilenceTest : public support::ScreenTest {
 protected:
  ServerSilenceTest() {
    AuthController::Instance().IsLogined = true;
    HintUtility::OnShowHint.Add(this, [this](const std::string& text) { toasts.push_back(text); });
    CustomConfig::PingHint.Set(true);
    NetPinger::Instance().Start();
  }
  ~ServerSilenceTest() override {
    NetPinger::Instance().Stop();
    AuthController::Instance().IsLogined = false;
  }

  // The server answers what waits, pings included, after that long, as one that speaks again does.
  void Answer(int64_t after) {
    Pass(after);
    for (const PingReqMsg& ping : server.Sent<PingReqMsg>()) Deliver(PingRspMsg{ping.Timestamp});
    server.ForgetSent();
  }
  using ScreenTest::Answer;

  void AskForAQuickMatch() {
    Open(views::UIChooseFightModeView);
    Click("UIChooseFightModeView/quick");
    ASSERT_EQ(server.Sent<StartFightQuickMatchReqMsg>().size(), 1u);
  }

  bool ToldOfASlowLine() const { return testing::Value(toasts, Contains(Language::NetPingTooSlow())); }

  std::vector<std::string> toasts;
  int connectionsAgain = 0;
  ServerSilence silence{[this] { ++connectionsAgain; }, [] {}};
};

// A server that hangs is told as a server that does not answer, never as the player's slow line. The player who tries
// again sees that the game waits, on the connection where his quick match was asked for, and the match goes on once
// the server answers; a silence that outlasts that wait is asked about again, and only then connects anew.
TEST_F(ServerSilenceTest, AHungServerIsNotTheLineAndTryingAgainWaitsForWhatWasAsked) {
  AskForAQuickMatch();
  Pass(20'000);
  EXPECT_TRUE(Shows(Language::NetworkNotAnswering()));
  EXPECT_FALSE(ToldOfASlowLine());

  Answer("m_confirm");
  EXPECT_TRUE(IsWaiting()) << "it shows that it waits";
  Pass(9'000);
  EXPECT_FALSE(Shows(Language::NetworkNotAnswering())) << "not asked again at once";
  EXPECT_TRUE(IsWaiting());

  server.Deliver(StartFightQuickMatchRspMsg{});
  Answer(100);
  EXPECT_EQ(WaitingRequests(), 0) << "the quick match was answered";
  EXPECT_FALSE(IsWaiting());
  EXPECT_EQ(connectionsAgain, 0);
  Pass(20'000);
  EXPECT_FALSE(ToldOfASlowLine()) << "nor by the late answers";

  // Asked again, and again silent past the wait that trying again gave it.
  AskForAQuickMatch();
  Pass(6'000);
  Answer("m_confirm");
  Pass(10'000);
  EXPECT_EQ(connectionsAgain, 0);
  Pass(1'000);
  ASSERT_TRUE(Shows(Language::NetworkNotAnswering()));
  Answer("m_confirm");
  EXPECT_EQ(connectionsAgain, 1);
}

// Who waits for nothing is told nothing of a silence, nor of the late answers that end it; a line that is slow while
// the server answers is still told, and a silence between slow answers starts their count anew.
TEST_F(ServerSilenceTest, ABystanderHearsNothingOfTheSilenceAndASlowLineIsStillTold) {
  Open(views::UILobbyView);
  Pass(15'000);
  EXPECT_FALSE(Shows(Language::NetworkNotAnswering()));
  Answer(0);
  Pass(5'000);
  EXPECT_FALSE(ToldOfASlowLine());

  NetPinger& pinger = NetPinger::Instance();
  pinger.Stop();  // only the test's own times from here
  const auto ping = [&](std::initializer_list<int64_t> times) {
    for (const int64_t time : times) {
      pinger.Time = time;
      pinger.OnTimeChanged(pinger);
    }
    return ToldOfASlowLine();
  };
  // The answer that ends the silence waited for the server too; the two after it count.
  EXPECT_FALSE(ping({250, 250, NetPinger::PingInterval, 250, 250, 250}));
  EXPECT_TRUE(ping({250}));
}

}  // namespace
}  // namespace client
