// What the account limits keep of strangers, against crowds of fresh connections and keys: each once filled a ledger
// that then took no newcomer.

#include <gmock/gmock.h>

#include <memory>
#include <vector>

#include "common/core/Format.h"
#include "common/core/time/Clock.h"
#include "models/general/EC.h"
#include "serialisation/account/BindingMessages.h"
#include "serialisation/account/SignInMessages.h"
#include "server/account/HashLimits.h"
#include "server/account/SignInLimits.h"
#include "support/models/ShippedTables.h"
#include "support/network/ProtocolClient.h"
#include "support/network/ServerProcess.h"

namespace server {
namespace {

using support::ProtocolClient;

class Peer : public INetConnection {
 public:
  explicit Peer(std::string address) : m_address(std::move(address)) {}

  bool Connected() const override { return true; }
  IPEndPoint RemoteEndPoint() const override { return {m_address, 1000}; }
  IPEndPoint LocalEndPoint() const override { return {}; }
  void Disconnect() override {}
  bool Send(ByteSpan) override { return true; }

 private:
  std::string m_address;
};

// More than a ledger holds, each from an address of its own.
constexpr int32_t Crowd = 100'001;
std::string CrowdAddress(int32_t i) { return Format("10.{0}.{1}.{2}", i >> 16, i >> 8 & 255, i & 255); }

struct AccountLedgers : testing::Test {
  support::ShippedTables tables{{{"Server/AccountTuning.json", R"({
    "FreeSignInFailures": 1, "FirstSignInDelay": 600000, "LongestSignInDelay": 600000, "SignInFailuresKept": 3600000,
    "HashesPerConnection": 2, "HashesPerAddress": 3, "HashWindow": 60000})"}}};

  AccountLedgers() { Clock::Freeze(); }
  ~AccountLedgers() override { Clock::Release(); }
};

// 110,000 fresh connections that registered once each: their counts stayed a minute after they had ended, and every
// newcomer after them was refused before his hash.
TEST_F(AccountLedgers, AConnectionsHashesEndWithItAndACrowdOfAddressesLeavesRoom) {
  HashLimits limits;
  std::vector<std::unique_ptr<Session>> crowd;
  crowd.reserve(Crowd);
  int32_t refused = 0;
  for (int32_t i = 0; i < Crowd; ++i) {
    refused += limits.TryTake(*crowd.emplace_back(std::make_unique<Session>(New<Peer>(CrowdAddress(i))))) ? 0 : 1;
  }
  EXPECT_EQ(refused, 0);
  crowd.clear();

  Session newcomer(New<Peer>("127.0.0.1"));
  EXPECT_TRUE(limits.TryTake(newcomer));
  EXPECT_TRUE(limits.TryTake(newcomer));
  EXPECT_FALSE(limits.TryTake(newcomer)) << "the connection's own count";
  Session another(New<Peer>("127.0.0.1"));
  EXPECT_EQ(limits.TryTake(another), PasswordRank::Other);
  EXPECT_EQ(limits.TryTake(another), PasswordRank::PastBudget) << "the address's, which waits below the others";
  EXPECT_FALSE(limits.TryTake(another)) << "the connection's own count";
}

// Failed sign-ins to 100,001 accounts, each kept an hour, once took every place, and no one else's failure was
// counted; the account that a stranger had guessed at keeps its delay, its group being small.
TEST_F(AccountLedgers, AFullLedgerOfFailuresTakesANewcomerAndKeepsASmallGroupsDelay) {
  SignInLimits limits;
  const auto fail = [&](Session& session, const std::string& account) {
    if (limits.TryBegin(session, account, "") != EC::Success) return false;
    limits.End(&session, account, "", false);
    return true;
  };
  Session guesser(New<Peer>("127.9.0.1"));
  ASSERT_TRUE(fail(guesser, "victim"));
  Session again(New<Peer>("127.9.0.1"));
  ASSERT_EQ(limits.TryBegin(again, "victim", ""), EC::LoginBlock) << "its delay";

  int32_t refused = 0;
  for (int32_t i = 0; i < Crowd; ++i) {
    Session stranger(New<Peer>(CrowdAddress(i)));
    refused += fail(stranger, Format("account-{0}", i)) ? 0 : 1;
  }
  EXPECT_EQ(refused, 0);
  Session newcomer(New<Peer>("127.0.0.1"));
  EXPECT_EQ(limits.TryBegin(newcomer, "newcomer", ""), EC::Success);
  limits.End(&newcomer, "newcomer", "", true);
  EXPECT_EQ(limits.TryBegin(newcomer, "victim", ""), EC::LoginBlock) << "the victim's delay holds";
  EXPECT_EQ(limits.TryBegin(guesser, "someone", ""), EC::SystemBusy)
      << "the guesser's connection has failed its own free one";
}

// A stranger who asked codes for 100,000 numbers once filled their ledger, and no one else got a code for an hour. The
// owner's code, asked on his own account, keeps its place though his request came first, from the same address.
TEST(AccountLedgersOfCodes, AFloodOfNumbersLeavesTheOwnersCodeAndTheNextNumbersOwn) {
  support::ShippedTables tables;
  // The ledger's bound, not the door's: the stranger's requests are not held to a connection's budget here.
  support::ServerProcess server(std::map<std::string, std::string>{
      {"Server/AccountTuning.json", R"({"SmsCodeInterval": 0, "SmsCodesPerHour": 1000000})"},
      {"Server/GatewayTuning.json",
       R"({"CostPerConnection": 0, "CostPerAddress": 0, "CostPerGroup": 0, "CostInAll": 0})"}});
  const auto ask = [](ProtocolClient& client, int64_t mobile) {
    client.Send(SendSmsAuthCodeReqMsg{"86", ToText(mobile)});
  };
  const auto answered = [](ProtocolClient& client) { return client.Await<SendSmsAuthCodeRspMsg>().ErrorCode; };
  const String phone = "86_13800000000";
  ProtocolClient owner(server);
  ask(owner, 13'800'000'000);
  ASSERT_EQ(answered(owner), EC::Success);
  ASSERT_EQ(owner
                .Ask<RegistRspMsg>(
                    RegistReqMsg{.Account = phone, .Password = "owners-password", .AuthCode = server.LastSmsCode()})
                .ErrorCode,
            EC::Success);
  ASSERT_EQ(owner.Ask<LoginRspMsg>(LoginReqMsg{.Account = phone, .Password = "owners-password"}).ErrorCode,
            EC::Success);
  ask(owner, 13'800'000'000);
  ASSERT_EQ(answered(owner), EC::Success);
  const String ownersCode = server.LastSmsCode();

  ProtocolClient stranger(server);
  stranger.EnterAs("Stranger");
  constexpr int64_t Numbers = 100'001, Batch = 500;
  int32_t refused = 0;
  for (int64_t sent = 0; sent < Numbers; sent += Batch) {
    for (int64_t i = sent; i < std::min(sent + Batch, Numbers); ++i) ask(stranger, 13'900'000'000 + i);
    for (int64_t i = sent; i < std::min(sent + Batch, Numbers); ++i) refused += answered(stranger) == 0 ? 0 : 1;
  }
  EXPECT_EQ(refused, 0);
  EXPECT_EQ(owner
                .Ask<ModifyPasswordRspMsg>(
                    ModifyPasswordReqMsg{.Account = phone, .NewPassword = "new-password", .AuthCode = ownersCode})
                .ErrorCode,
            EC::Success);
}

}  // namespace
}  // namespace server
