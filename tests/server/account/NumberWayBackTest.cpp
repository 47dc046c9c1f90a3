// A thief who has an account's password moves it to a number of his own: the number that it had is told, and its
// owner takes the account back with a reset within the week; only a move that proved the old number stands at once.

#include <gmock/gmock.h>

#include "common/core/Format.h"
#include "models/general/EC.h"
#include "serialisation/account/BindingMessages.h"
#include "serialisation/account/SignInMessages.h"
#include "support/models/ShippedTables.h"
#include "support/network/ProtocolClient.h"
#include "support/network/ServerProcess.h"

namespace server {
namespace {

using support::ProtocolClient;
using testing::HasSubstr;
using testing::Not;

const String OwnersDevice = "3c4d5e6f708192a3b4c5d6e7f8091a2b", ThiefsDevice = "9a8b7c6d5e4f30211203f4e5d6c7b8a9";
const String Owners = "13800000000", Thiefs = "13900000000";

String Told(const String& number) { return Format("SMS to 86_{0}: your account has moved to another number", number); }

struct NumberWayBack : testing::Test {
  support::ShippedTables tables;
  support::ServerProcess server{
      std::map<std::string, std::string>{{"Server/AccountTuning.json", R"({"SmsCodeInterval": 0})"}}};
  ProtocolClient thief{server};
  int32_t ownersId = 0;

  void SetUp() override {
    ProtocolClient owner(server);
    ASSERT_EQ(Register(owner, Owners), EC::Success);
    ASSERT_EQ(SignIn(owner, Owners, "owners-password"), EC::Success);
    ownersId = owner.UserId();
  }

  String Code(ProtocolClient& from, const String& number) {
    EXPECT_EQ(from.Ask<SendSmsAuthCodeRspMsg>(SendSmsAuthCodeReqMsg{"86", number}).ErrorCode, EC::Success);
    return server.LastSmsCode();
  }
  int32_t Register(ProtocolClient& from, const String& number) {
    return from
        .Ask<RegistRspMsg>(
            RegistReqMsg{.Account = "86_" + number, .Password = "owners-password", .AuthCode = Code(from, number)})
        .ErrorCode;
  }
  static int32_t SignIn(ProtocolClient& from, const String& number, const String& password,
                        const String& device = OwnersDevice) {
    return from.Ask<LoginRspMsg>(LoginReqMsg{.Account = "86_" + number, .Password = password, .Device = device})
        .ErrorCode;
  }
  int32_t Rebind(ProtocolClient& from, const String& number, const String& password) {
    const auto answer = from.Ask<RebindMobileRspMsg>(RebindMobileReqMsg{"86", number, password, Code(from, number)});
    EXPECT_EQ(answer.Account, answer.ErrorCode == EC::Success ? "86_" + number : "");
    return answer.ErrorCode;
  }
  int32_t Reset(ProtocolClient& from, const String& number, const String& password) {
    return from
        .Ask<ModifyPasswordRspMsg>(
            ModifyPasswordReqMsg{.Account = "86_" + number, .NewPassword = password, .AuthCode = Code(from, number)})
        .ErrorCode;
  }
  // Whether the number signs in to the owner's account with the password, from a connection of its own.
  bool SignsInToTheOwners(const String& number, const String& password) {
    ProtocolClient from(server);
    return SignIn(from, number, password) == EC::Success && from.UserId() == ownersId;
  }
};

TEST_F(NumberWayBack, ThePasswordAloneLeavesTheOldNumberItsWayBack) {
  ASSERT_EQ(SignIn(thief, Owners, "owners-password", ThiefsDevice), EC::Success);
  ASSERT_EQ(Rebind(thief, Thiefs, "owners-password"), EC::Success);
  EXPECT_THAT(server.Log(), HasSubstr(Told(Owners) + ". If that was not you, reset its password with this number "
                                                     "within 7 days to take it back."));
  ASSERT_FALSE(SignsInToTheOwners(Owners, "owners-password"));

  // The thief spends the strangers' share of the number's codes, from the device that he moved the account with; the
  // owner's device, which the account knew as it left, has its own.
  for (int32_t asked = 0;; ++asked) {
    ProtocolClient stranger(server);
    SignIn(stranger, Owners, "a-guess", ThiefsDevice);
    if (stranger.Ask<SendSmsAuthCodeRspMsg>(SendSmsAuthCodeReqMsg{"86", Owners}).ErrorCode != EC::Success) break;
    ASSERT_LT(asked, 10);
  }
  ProtocolClient owner(server);
  ASSERT_EQ(SignIn(owner, Owners, "forgotten"), EC::AccountOrPasswordError);
  ASSERT_EQ(Reset(owner, Owners, "new-password"), EC::Success);
  thief.AwaitDisconnection();
  EXPECT_TRUE(SignsInToTheOwners(Owners, "new-password"));
  EXPECT_FALSE(SignsInToTheOwners(Thiefs, "owners-password")) << "the thief's number is free again";
  ProtocolClient again(server);
  EXPECT_EQ(Register(again, Thiefs), EC::Success);
}

// The way back is stored, and outlives a restart, for a week.
TEST_F(NumberWayBack, TheWayBackLastsAWeek) {
  const String second = "13800000001", thiefsSecond = "13900000001";
  ProtocolClient other(server);
  ASSERT_EQ(Register(other, second), EC::Success);
  for (const auto& [number, to] : {std::pair(Owners, Thiefs), std::pair(second, thiefsSecond)}) {
    ProtocolClient moving(server);
    ASSERT_EQ(SignIn(moving, number, "owners-password", ThiefsDevice), EC::Success);
    ASSERT_EQ(Rebind(moving, to, "owners-password"), EC::Success);
  }
  server.ShiftClock(TimeSpan::FromDays(6.9));
  server.Kill();
  server.Start();
  ProtocolClient owner(server);
  EXPECT_EQ(Reset(owner, Owners, "new-password"), EC::Success);
  EXPECT_TRUE(SignsInToTheOwners(Owners, "new-password"));

  server.ShiftClock(TimeSpan::FromDays(0.2));
  server.Kill();
  server.Start();
  ProtocolClient late(server);
  EXPECT_EQ(Reset(late, second, "new-password"), EC::NeverBindMobile);
  ProtocolClient thiefAgain(server);
  EXPECT_EQ(SignIn(thiefAgain, thiefsSecond, "owners-password", ThiefsDevice), EC::Success);
}

// The owner proves his number by a reset on the same connection, and his move stands at once; the old number is
// told nothing and takes nothing back.
TEST_F(NumberWayBack, AMoveThatProvedTheOldNumberStands) {
  ProtocolClient owner(server);
  ASSERT_EQ(SignIn(owner, Owners, "forgotten"), EC::AccountOrPasswordError);
  ASSERT_EQ(Reset(owner, Owners, "new-password"), EC::Success);
  ASSERT_EQ(SignIn(owner, Owners, "new-password"), EC::Success);
  ASSERT_EQ(Rebind(owner, "13700000000", "new-password"), EC::Success);
  EXPECT_THAT(server.Log(), Not(HasSubstr(Told(Owners))));
  ProtocolClient other(server);
  EXPECT_EQ(Reset(other, Owners, "newer-password"), EC::NeverBindMobile);
  EXPECT_TRUE(SignsInToTheOwners("13700000000", "new-password"));
}

// A move that does not prove its number while a way back lasts is refused; one that does takes the way back along.
TEST_F(NumberWayBack, TheWayBackFollowsTheAccountToItsNextNumber) {
  ASSERT_EQ(SignIn(thief, Owners, "owners-password", ThiefsDevice), EC::Success);
  ASSERT_EQ(Rebind(thief, Thiefs, "owners-password"), EC::Success);
  EXPECT_EQ(Rebind(thief, "13600000000", "owners-password"), EC::InvalidOperation);
  ASSERT_EQ(Reset(thief, Thiefs, "thiefs-password"), EC::Success);
  ASSERT_EQ(Rebind(thief, "13600000000", "thiefs-password"), EC::Success);
  EXPECT_THAT(server.Log(), Not(HasSubstr(Told(Thiefs))));

  ProtocolClient owner(server);
  ASSERT_EQ(Reset(owner, Owners, "new-password"), EC::Success);
  EXPECT_TRUE(SignsInToTheOwners(Owners, "new-password"));
  EXPECT_FALSE(SignsInToTheOwners("13600000000", "thiefs-password"));
}

}  // namespace
}  // namespace server
