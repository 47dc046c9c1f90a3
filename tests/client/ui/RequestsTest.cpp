/*
 * Sends requests for two owners through a gateway that the test scripts, and checks who hears each
 * answer and how long the waiting view stays up. Redeem starts a request and Answer plays the
 * server; the callbacks append to given or refused, so a test reads the outcome from those lists
 * and from the toasts. The answers built here name no code, so which request an answer belongs to
 * rests on order alone. Settle lets views finish before their closing is checked.
 */
#include "appcore/managers/economy/CDkeyManager.h"
#include "client/ui/Views.h"
#include "client/ui/dialogs/Requests.h"
#include "models/general/EC.h"
#include "support/client/ViewTest.h"
#include "support/network/ScriptedGateway.h"
#include "views/Common.h"

namespace client {
namespace {

using testing::ElementsAre;

// Gift codes stand for any request: each owner notes the answers that it was given.
class RequestsTest : public support::ViewTest {
 protected:
  RequestsTest() { codes.Start(); }
  ~RequestsTest() override { codes.Stop(); }

  // Each callback notes the code that it was made for, since the answer does not carry it: Coin
  // for SPRING becomes "SPRING:Coin", and an empty award list would leave "SPRING:". The result is
  // false when the request could not be sent.
  bool Redeem(Subscriptions& owner, const std::string& code) {
    return Request(
        owner, codes.OnUseCDkey, codes.UseCDkey(code),
        [this, code](const List<String>& awards) { given.push_back(code + ":" + (awards.empty() ? "" : awards[0])); },
        [this, code](int32_t errorCode) { refused.push_back(code + ":" + EC::ToString(errorCode)); });
  }

  void Answer(int32_t errorCode, const std::string& award = "") {
    serialisation::UseCDkeyRspMsg answer{errorCode};
    if (!award.empty()) answer.DefineNames.push_back(award);
    server.Deliver(answer);
  }

  static bool Waits() { return UIViewManager::ViewIsShow(views::PFBWaitingView); }

  support::ScriptedGateway server;
  CDkeyManager& codes = CDkeyManager::Instance();
  Subscriptions shop, mail;
  std::vector<std::string> given, refused;
};

TEST_F(RequestsTest, OverlappingRequestsKeepTheIndicatorAndEachTakesItsOwnAnswer) {
  ASSERT_TRUE(Redeem(shop, "SPRING"));
  ASSERT_TRUE(Redeem(mail, "AUTUMN"));
  EXPECT_TRUE(Waits());
  EXPECT_EQ(WaitingRequests(), 2);

  Answer(EC::Success, "Coin");
  Settle();
  EXPECT_TRUE(Waits());
  EXPECT_THAT(given, ElementsAre("SPRING:Coin"));

  Answer(EC::Success, "Diamond");
  Settle();
  EXPECT_FALSE(Waits());
  EXPECT_THAT(given, ElementsAre("SPRING:Coin", "AUTUMN:Diamond"));
  EXPECT_TRUE(toasts.empty());

  Answer(EC::Success, "Power");  // nobody asked for this one
  EXPECT_EQ(given.size(), 2u);
}

TEST_F(RequestsTest, ARefusalIsToastedOnceAndRunsNoSuccess) {
  Redeem(shop, "SPRING");
  Answer(EC::InvalidArg);
  Settle();
  EXPECT_FALSE(Waits());
  EXPECT_TRUE(given.empty());
  EXPECT_THAT(refused, ElementsAre("SPRING:" + EC::ToString(EC::InvalidArg)));
  EXPECT_THAT(toasts, ElementsAre(EC::ToString(EC::InvalidArg)));
}

TEST_F(RequestsTest, AClosedOwnerLetsGoAndItsAnswerReachesNobodyElse) {
  Redeem(shop, "SPRING");
  Redeem(mail, "AUTUMN");
  shop.Clear();
  Settle();
  EXPECT_EQ(WaitingRequests(), 1);
  EXPECT_TRUE(Waits());

  mail.Clear();
  Settle();
  EXPECT_EQ(WaitingRequests(), 0);
  EXPECT_FALSE(Waits());

  // The answers still come in order: the closed owners' go to nobody, not to the next request's owner.
  Redeem(mail, "WINTER");
  // SPRING and AUTUMN are still owed answers. The refusal is SPRING's and Coin is AUTUMN's, so
  // neither is noted or toasted, and the view stays up until Diamond arrives for WINTER.
  Answer(EC::InvalidArg);
  Answer(EC::Success, "Coin");
  EXPECT_TRUE(Waits());
  Answer(EC::Success, "Diamond");
  Settle();
  EXPECT_FALSE(Waits());
  EXPECT_THAT(given, ElementsAre("WINTER:Diamond"));
  EXPECT_TRUE(refused.empty());
  EXPECT_TRUE(toasts.empty());
}

TEST_F(RequestsTest, ADroppedConnectionLetsGoAndAFailedSendNeverWaits) {
  Redeem(shop, "SPRING");
  // The drop runs neither callback and toasts nothing: refused is still empty at the end, and the
  // one toast belongs to the failed send.
  server.Drop();
  Settle();
  EXPECT_FALSE(Waits());
  EXPECT_EQ(WaitingRequests(), 0);

  EXPECT_FALSE(Redeem(mail, "AUTUMN"));
  EXPECT_FALSE(Waits());
  EXPECT_THAT(toasts, ElementsAre(EC::ToString(EC::SendMsgFail)));

  server.Reconnect();
  Redeem(mail, "WINTER");
  Answer(EC::Success, "Coin");  // the new connection's first answer is the new request's
  EXPECT_THAT(given, ElementsAre("WINTER:Coin"));
  EXPECT_TRUE(refused.empty());
}

}  // namespace
}  // namespace client
