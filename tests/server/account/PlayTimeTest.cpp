// The rules for minors who gave their real name: their curfew and their daily allowance of play, on the real server.

#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "models/general/EC.h"
#include "serialisation/account/BindingMessages.h"
#include "serialisation/account/EnterGameMessages.h"
#include "serialisation/account/SignInMessages.h"
#include "support/models/ShippedTables.h"
#include "support/network/ProtocolClient.h"
#include "support/network/ServerProcess.h"

namespace server {
namespace {

using namespace std::chrono_literals;
using support::ProtocolClient;

const String FifteenYearOldsCard = Format("110101{0}01010012", DateTime::UtcNow().Year() - 15);
const String AdultsCard = "110101199001010012";

std::map<std::string, std::string> Rules(const std::string& curfews, int32_t allowance = 5400) {
  return {{"Server/ClientConfig.json", R"({"EnabledAntiAddiction": true})"},
          {"Misc.json", Format(R"({{"UnderageCannotLoginTimeRanges": [{0}]}})", curfews)},
          {"Server/AccountTuning.json", Format(R"({{"MinorsDailyPlayTime": {0}}})", allowance)}};
}

LoginRspMsg SignIn(ProtocolClient& client, const std::string& name) {
  return client.Ask<LoginRspMsg>(LoginReqMsg{.Account = "test-" + name, .Password = "secret-" + name});
}

// On a connection of its own.
LoginRspMsg SignInAnew(const support::ServerProcess& server, const std::string& name) {
  ProtocolClient client(server);
  return SignIn(client, name);
}

AuthenticateRealNameRspMsg GiveRealName(ProtocolClient& client, const String& card) {
  return client.Ask<AuthenticateRealNameRspMsg>(AuthenticateRealNameReqMsg{.Name = "Robin Lane", .IdCard = card});
}

TEST(PlayTime, AMinorsDayIsCountedAcrossSignInsAndRestartsEndsTheSessionAndIsRenewedTheNextDay) {
  support::ShippedTables tables;
  support::ServerProcess server{Rules("", 4)};
  {
    ProtocolClient kid(server);
    kid.EnterAs("Kid");
    // Counted in whole seconds from the entry, of which the answer may have crossed one on a busy machine.
    EXPECT_THAT(GiveRealName(kid, FifteenYearOldsCard).AntiAddictionRemainingTime,
                testing::AllOf(testing::Ge(3), testing::Le(4)));
    std::this_thread::sleep_for(1500ms);
  }
  ProtocolClient again(server);
  const auto second = SignIn(again, "Kid");
  ASSERT_EQ(second.ErrorCode, EC::Success);
  EXPECT_THAT(second.AntiAddictionRemainingTime, testing::AllOf(testing::Ge(1), testing::Le(2)));

  const auto entered = std::chrono::steady_clock::now();
  ASSERT_EQ(again.Ask<EnterGameRspMsg>(EnterGameReqMsg{"Game1"}).ErrorCode, EC::Success);
  again.AwaitDisconnection();
  EXPECT_GE(std::chrono::steady_clock::now() - entered, std::chrono::seconds(second.AntiAddictionRemainingTime))
      << "ended once the allowance ran out, not before";
  EXPECT_EQ(SignInAnew(server, "Kid").ErrorCode, EC::AntiAddictionExpired);

  server.Kill();
  server.Start();
  EXPECT_EQ(SignInAnew(server, "Kid").ErrorCode, EC::AntiAddictionExpired);
  server.Kill();
  server.ShiftClock(TimeSpan::FromDays(1));
  server.Start();
  const auto tomorrow = SignInAnew(server, "Kid");
  EXPECT_EQ(std::pair(tomorrow.ErrorCode, tomorrow.AntiAddictionRemainingTime), std::pair(EC::Success, int64_t{4}));
}

TEST(PlayTime, InTheCurfewOnlyMinorsAreKeptOut) {
  support::ShippedTables tables;
  support::ServerProcess server{Rules(R"({"MinValue": "00:00:00", "MaxValue": "23:59:59"})")};
  ProtocolClient kid(server), adult(server), unnamed(server);
  kid.EnterAs("Kid");
  EXPECT_EQ(GiveRealName(kid, FifteenYearOldsCard).ErrorCode, EC::InUnderageCannotLoginTimeRanges);
  EXPECT_EQ(SignInAnew(server, "Kid").ErrorCode, EC::Success) << "the card was not taken";

  adult.EnterAs("Adult");
  EXPECT_EQ(GiveRealName(adult, AdultsCard).ErrorCode, EC::Success);
  EXPECT_EQ(SignInAnew(server, "Adult").ErrorCode, EC::Success);
  unnamed.EnterAs("Unnamed");
  EXPECT_EQ(SignInAnew(server, "Unnamed").ErrorCode, EC::Success);
}

// The server's clock is set a little before noon, when a curfew begins. The players are made and named an hour
// before it, and the clock then set to give them twice as long as that took to be back in the game (within the wait
// for the end of a session), so that a slow machine does not see the curfew begin while they are on their way in.
TEST(PlayTime, ACurfewThatBeginsEndsAMinorsSessionAndKeepsHimFromEntering) {
  support::ShippedTables tables;
  support::ServerProcess server{Rules(R"({"MinValue": "12:00:00", "MaxValue": "12:30:00"})")};
  constexpr int64_t Day = 86400, Noon = 12 * 3600;
  int64_t shifted = 0;
  const auto restartBeforeNoon = [&](int64_t seconds) {
    const int64_t now = DateTime::UtcNow().TimeOfDay().Ticks / TimeSpan::TicksPerSecond + shifted;
    const int64_t shift = ((Noon - seconds - now) % Day + Day) % Day;
    server.Kill();
    server.ShiftClock(TimeSpan::FromSeconds(static_cast<double>(shift)));
    shifted += shift;
    server.Start();
  };

  const auto began = std::chrono::steady_clock::now();
  restartBeforeNoon(3600);
  {
    ProtocolClient kid(server), other(server);
    kid.EnterAs("Kid");
    ASSERT_EQ(GiveRealName(kid, FifteenYearOldsCard).ErrorCode, EC::Success);
    other.Ask<RegistRspMsg>(RegistReqMsg{.Account = "test-Other", .Password = "secret-Other"});
    ASSERT_EQ(SignIn(other, "Other").ErrorCode, EC::Success);
    ASSERT_EQ(GiveRealName(other, FifteenYearOldsCard).ErrorCode, EC::Success);
  }
  const auto took = std::chrono::ceil<std::chrono::seconds>(std::chrono::steady_clock::now() - began);
  restartBeforeNoon(std::min<int64_t>(4 + 2 * took.count(), 24));

  ProtocolClient playing(server), waiting(server);
  ASSERT_TRUE(playing.EnterAs("Kid"));
  ASSERT_EQ(SignIn(waiting, "Other").ErrorCode, EC::Success);
  playing.AwaitDisconnection();
  EXPECT_EQ(waiting.Ask<EnterGameRspMsg>(EnterGameReqMsg{"Game1"}).ErrorCode, EC::InUnderageCannotLoginTimeRanges);
  EXPECT_EQ(SignInAnew(server, "Kid").ErrorCode, EC::InUnderageCannotLoginTimeRanges);
}

}  // namespace
}  // namespace server
