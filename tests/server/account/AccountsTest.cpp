#include <gmock/gmock.h>

#include <thread>

#include "common/bytes/FastBinary.h"
#include "common/core/Format.h"
#include "common/util/Files.h"
#include "models/general/EC.h"
#include "models/player/Player.h"
#include "models/progression/Mission.h"
#include "models/social/family/Family.h"
#include "network/service/GatewayUrl.h"
#include "network/service/NetMessageManager.h"
#include "network/service/NetPackage.h"
#include "network/transports/tcp/TcpNetProtocol.h"
#include "network/web/HttpClient.h"
#include "network/web/RawPeer.h"
#include "serialisation/account/BindingMessages.h"
#include "serialisation/account/ClientSyncMessages.h"
#include "serialisation/account/EnterGameMessages.h"
#include "serialisation/account/ProfileMessages.h"
#include "serialisation/account/ServiceMessages.h"
#include "serialisation/account/SignInMessages.h"
#include "serialisation/economy/CosmeticMessages.h"
#include "serialisation/progression/MissionMessages.h"
#include "support/models/ShippedTables.h"
#include "support/network/ProtocolClient.h"
#include "support/network/ServerProcess.h"

namespace server {
namespace {

using support::ProtocolClient;

struct AccountsTest : testing::Test {
  support::ShippedTables tables;
  support::ServerProcess server{
      std::map<std::string, std::string>{{"Server/AccountTuning.json", R"({"SmsCodeInterval": 0})"}}};
  ProtocolClient client{server};

  int32_t Login(const String& account, const String& password) {
    return client.Ask<LoginRspMsg>(LoginReqMsg{.Account = account, .Password = password}).ErrorCode;
  }
  String SmsCode() {
    client.Ask<SendSmsAuthCodeRspMsg>(SendSmsAuthCodeReqMsg{"86", "13800000000"});
    return server.LastSmsCode();
  }
};

TEST_F(AccountsTest, PushesComeBeforeTheAnswerAndWhatWasAnsweredSurvivesACrash) {
  const auto player = client.EnterAs("Ann");
  client.ForgetUnread();
  EXPECT_EQ(client.Ask<ReportAddMissionProgressRspMsg>(ReportAddMissionProgressReqMsg{"Guide_M_0"}).DefineName,
            "Guide_M_0");
  client.ForgetUnread();
  client.Send(ModifyAgeReqMsg{30});
  const auto update = client.Next().GetMessage<ClientSyncUpdateMsg>();
  EXPECT_EQ(std::tuple(update.SyncId, update.PropertyName, update.Value, update.Index),
            std::tuple(player->SyncId(), "Age", Value(30), -1));
  EXPECT_EQ(client.Await<ModifyAgeRspMsg>().ErrorCode, EC::Success);

  server.Kill();
  server.Start();
  const auto restored = ProtocolClient(server).EnterAs("Ann");
  EXPECT_EQ(restored->UserId(), player->UserId());
  EXPECT_EQ(restored->Age(), 30);
  EXPECT_EQ(restored->Fashion(), player->Fashion());
  EXPECT_EQ(restored->MissionRecords.Find("Guide_M_0")->State(), MissionState::Taken);
}

TEST_F(AccountsTest, RequestsOutOfTurnOrRangeAreRefusedAndAnswered) {
  EXPECT_EQ(client.Ask<EnterGameRspMsg>(EnterGameReqMsg{}).ErrorCode, EC::InvalidOperation);
  EXPECT_EQ(client.Ask<ModifyAgeRspMsg>(ModifyAgeReqMsg{30}).ErrorCode, EC::InvalidOperation);
  client.EnterAs("Ann");
  EXPECT_EQ(client.Ask<ModifyAgeRspMsg>(ModifyAgeReqMsg{-1}).ErrorCode, EC::InvalidArg);
  EXPECT_EQ(client.Ask<CreatePlayerRspMsg>(CreatePlayerReqMsg{"Again"}).ErrorCode, EC::PlayerExists);
  EXPECT_EQ(client.Ask<ReportAddMissionProgressRspMsg>(ReportAddMissionProgressReqMsg{"Daily_Win"}).ErrorCode,
            EC::InvalidArg);
  const auto unserved = client.Ask<CallFunctionRspMsg>(CallFunctionReqMsg{.FunctionId = 3});
  EXPECT_EQ(std::pair(unserved.ErrorCode, unserved.FunctionId), std::pair(EC::InvalidOperation, 3));
  EXPECT_EQ(Login("test-Ann", "wrong-password"), EC::AccountOrPasswordError);
}

TEST_F(AccountsTest, AGuestBindsAPhoneAndResetsItsPasswordOnlyWithTheCode) {
  const String device = "0123456789abcdef0123456789abcdef", phone = "86_13800000000";
  client.Ask<RegistRspMsg>(RegistReqMsg{.Account = device, .Password = device, .Device = device});
  ASSERT_EQ(Login(device, device), EC::Success);
  EXPECT_EQ(client.Ask<BindMobileRspMsg>(BindMobileReqMsg{"86", "13800000000", "first-password", "000000"}).ErrorCode,
            EC::SmsAuthCodeError);
  const String code = SmsCode();
  EXPECT_EQ(client.Ask<BindMobileRspMsg>(BindMobileReqMsg{"86", "13800000000", "first-password", code}).Account, phone);

  ModifyPasswordReqMsg reset{.Account = phone, .NewPassword = "second-password", .AuthCode = code};
  EXPECT_EQ(client.Ask<ModifyPasswordRspMsg>(reset).ErrorCode, EC::SmsAuthCodeError) << "a code serves once";
  reset.AuthCode = SmsCode();
  EXPECT_EQ(client.Ask<ModifyPasswordRspMsg>(reset).ErrorCode, EC::Success);
  EXPECT_EQ(Login(device, device), EC::AccountOrPasswordError);
  EXPECT_EQ(Login(phone, "second-password"), EC::Success);

  for (const auto& file : std::filesystem::directory_iterator(server.DataFolder())) {
    const std::string contents = ReadFile(file).value() + server.Log();
    EXPECT_TRUE(contents.find(device) == contents.npos && contents.find("-password") == contents.npos) << file;
    EXPECT_EQ(file.status().permissions() & ~std::filesystem::perms::owner_all, std::filesystem::perms::none) << file;
  }
}

TEST_F(AccountsTest, ABadFrameOrASecondSignInCostsOnlyThatConnection) {
  server.ErrorsExpected = true;
  client.EnterAs("Ann");
  ProtocolClient vandal(server), again(server);
  vandal.Send(TableOf<LoginReqMsg>(), Bytes{0xC1});
  vandal.AwaitDisconnection();
  EXPECT_EQ(client.Ask<PingRspMsg>(PingReqMsg{7}).Timestamp, 7);

  again.EnterAs("Ann");
  client.AwaitDisconnection();
  EXPECT_EQ(client.Await<LeaveGameRspMsg>().ErrorCode, EC::Success) << "told that it was signed out";
  EXPECT_TRUE(again.Ask<GetPlayerInfoRspMsg>(GetPlayerInfoReqMsg{again.UserId()}).PlayerInfo->IsOnline);
  EXPECT_NE(again.Ask<GetPlayerInfoRspMsg>(GetPlayerInfoReqMsg{42}).PlayerInfo->NickName, "") << "a robot";
}

// A reset with the number's code once left the account's session on another device signed in with the old password,
// its changes answered as before, until the owner signed in there himself.
TEST_F(AccountsTest, AResetEndsTheAccountsSessionElsewhereAndTellsItWhy) {
  const String phone = "86_13800000000";
  ASSERT_EQ(client.Ask<RegistRspMsg>(RegistReqMsg{.Account = phone, .Password = "old-password", .AuthCode = SmsCode()})
                .ErrorCode,
            EC::Success);
  std::string token;  // of the last to sign in
  const auto enter = [&](ProtocolClient& at, const String& password) {
    const auto answer = at.Ask<LoginRspMsg>(LoginReqMsg{.Account = phone, .Password = password});
    ASSERT_EQ(answer.ErrorCode, EC::Success);
    token = answer.Token;
    if (!at.Ask<EnterGameRspMsg>(EnterGameReqMsg{"Game1"}).Player)
      at.Ask<CreatePlayerRspMsg>(CreatePlayerReqMsg{"Owner"});
  };
  const auto reset = [&](ProtocolClient& from, const String& password) {
    from.Ask<SendSmsAuthCodeRspMsg>(SendSmsAuthCodeReqMsg{"86", "13800000000"});
    return from
        .Ask<ModifyPasswordRspMsg>(
            ModifyPasswordReqMsg{.Account = phone, .NewPassword = password, .AuthCode = server.LastSmsCode()})
        .ErrorCode;
  };

  // From the sign-in screen of another device; the ended session's web token no longer serves.
  const auto webStatus = [&](const std::string& sent) {
    HttpRequest request{.Url = server.Url("https") + "/replay?id=1"};
    request.Headers.Set("Token", sent);
    return HttpClient::SendAsync(request).Get().Status;
  };
  ProtocolClient laptop(server);
  enter(laptop, "old-password");
  const std::string laptops = token;
  ASSERT_EQ(webStatus(laptops), 200);
  ASSERT_EQ(reset(client, "new-password"), EC::Success);
  EXPECT_EQ(laptop.Await<LeaveGameRspMsg>().ErrorCode, EC::AccountValidateFail)
      << "told why, and not that he signed in elsewhere";
  laptop.AwaitDisconnection();
  EXPECT_EQ(webStatus(laptops), 401);

  // From inside the game, the session that asks stays.
  ProtocolClient signedIn(server);
  enter(signedIn, "new-password");
  ASSERT_EQ(reset(signedIn, "newer-password"), EC::Success);
  EXPECT_EQ(signedIn.Ask<ModifyAgeRspMsg>(ModifyAgeReqMsg{30}).ErrorCode, EC::Success);
  EXPECT_THAT(signedIn.UnreadNames(), testing::Not(testing::Contains("LeaveGameRspMsg")));
}

// A stranger who knows a phone account's name asks for code after code, guessing each.
int32_t AskCode(ProtocolClient& client) {
  return client.Ask<SendSmsAuthCodeRspMsg>(SendSmsAuthCodeReqMsg{"86", "13800000000"}).ErrorCode;
}

// A stranger's twelve wrong codes and three requests once left the number's owner without a code for the day, and made
// his reset with the last one fail.
TEST(AccountLimits, AStrangersWrongCodesEndOnlyTheCodesThatHeGuessedAgainst) {
  support::ShippedTables tables;
  support::ServerProcess server(
      std::map<std::string, std::string>{{"Server/AccountTuning.json", R"({"SmsCodeInterval": 0})"}});
  ProtocolClient owner(server);
  const String phone = "86_13800000000";
  ASSERT_EQ(AskCode(owner), EC::Success);
  ASSERT_EQ(owner
                .Ask<RegistRspMsg>(
                    RegistReqMsg{.Account = phone, .Password = "owners-password", .AuthCode = server.LastSmsCode()})
                .ErrorCode,
            EC::Success);

  // A connection of his own for each code.
  for (const int32_t guesses : {5, 5, 2}) {
    ProtocolClient stranger(server);
    ASSERT_EQ(AskCode(stranger), EC::Success);
    ModifyPasswordReqMsg reset{.Account = phone, .NewPassword = "strangers-password"};
    for (int32_t guess = 0; guess < guesses; ++guess) {
      reset.AuthCode = ToText((std::stoi(server.LastSmsCode()) + 1 + guess) % 1'000'000, "D6");
      ASSERT_EQ(stranger.Ask<ModifyPasswordRspMsg>(reset).ErrorCode, EC::SmsAuthCodeError);
    }
  }

  ModifyPasswordReqMsg owners{.Account = phone, .NewPassword = "new-password", .AuthCode = server.LastSmsCode()};
  EXPECT_EQ(owner.Ask<ModifyPasswordRspMsg>(owners).ErrorCode, EC::Success) << "the last code has guesses left";
  ASSERT_EQ(AskCode(owner), EC::Success) << "and the number has codes left";
  owners.NewPassword = "newer-password";
  owners.AuthCode = server.LastSmsCode();
  EXPECT_EQ(owner.Ask<ModifyPasswordRspMsg>(owners).ErrorCode, EC::Success);
  EXPECT_EQ(owner.Ask<LoginRspMsg>(LoginReqMsg{.Account = phone, .Password = "newer-password"}).ErrorCode, EC::Success);
}

// A connection gets a day's worth of wrong codes, and its address a few more, over all its connections.
TEST(AccountLimits, WrongCodesAreCountedByConnectionAndByAddress) {
  support::ShippedTables tables;
  support::ServerProcess server(std::map<std::string, std::string>{
      {"Server/AccountTuning.json",
       R"({"SmsCodeInterval": 0, "SmsCodesPerHour": 100, "WrongSmsCodesPerDay": 3, "WrongSmsCodesPerAddress": 5})"}});
  ProtocolClient first(server), second(server), third(server);
  BindPlayerMobileReqMsg bind{"86", "13800000000", ""};
  const auto redeem = [&](ProtocolClient& client, bool right) {
    bind.AuthCode = right ? server.LastSmsCode() : ToText((std::stoi(server.LastSmsCode()) + 1) % 1'000'000, "D6");
    return client.Ask<BindPlayerMobileRspMsg>(bind).ErrorCode;
  };
  first.EnterAs("Ann");
  second.EnterAs("Ben");
  third.EnterAs("Cid");
  ASSERT_EQ(AskCode(first), EC::Success);
  for (int32_t guess = 0; guess < 3; ++guess) ASSERT_EQ(redeem(first, false), EC::SmsAuthCodeError);
  EXPECT_EQ(redeem(first, true), EC::SmsAuthCodeError) << "the connection's";
  EXPECT_EQ(AskCode(first), EC::OutOfMaxSmsAuthCodeSendCountDaily);
  ASSERT_EQ(AskCode(second), EC::Success);
  for (int32_t guess = 0; guess < 2; ++guess) ASSERT_EQ(redeem(second, false), EC::SmsAuthCodeError);
  EXPECT_EQ(redeem(second, true), EC::SmsAuthCodeError) << "the address's";
  EXPECT_EQ(AskCode(third), EC::OutOfMaxSmsAuthCodeSendCountDaily);
}

TEST(AccountLimits, CodesAreRationedByNumberAndByConnection) {
  struct Case {
    const char* what;
    std::string tuning;
    int32_t answered, refusal;
  };
  const Case cases[] = {
      {"a minute apart", R"({"SmsCodesPerHour": 100})", 1, EC::SendSmsAuthCodeFail},
      {"a few an hour", R"({"SmsCodeInterval": 0})", 5, EC::OutOfMaxSmsAuthCodeSendCountDaily},
  };
  support::ShippedTables tables;
  for (const Case& c : cases) {
    support::ServerProcess server(std::map<std::string, std::string>{{"Server/AccountTuning.json", c.tuning}});
    ProtocolClient first(server), second(server);
    const auto ask = [](ProtocolClient& client, const char* mobile) {
      return client.Ask<SendSmsAuthCodeRspMsg>(SendSmsAuthCodeReqMsg{"86", mobile}).ErrorCode;
    };
    for (int32_t i = 0; i < c.answered; ++i) ASSERT_EQ(ask(first, "13800000000"), EC::Success) << c.what;
    EXPECT_EQ(ask(first, "13800000000"), c.refusal) << c.what;
    EXPECT_EQ(ask(second, "13800000000"), c.refusal) << c.what << ": the number, from another connection";
    EXPECT_EQ(ask(first, "13900000000"), c.refusal) << c.what << ": the connection, for another number";
    EXPECT_EQ(ask(second, "13900000000"), EC::Success) << c.what;
  }
}

// Each registration or binding costs a slow hash, so a connection gets only a few a window, and attempts refused before
// the hash cost nothing. An address, which every local player shares, is not refused past its few: its hashes wait
// below the others'.
TEST(AccountLimits, HashesAreRationedByConnectionAndByAddress) {
  support::ShippedTables tables;
  support::ServerProcess server(std::map<std::string, std::string>{
      {"Server/AccountTuning.json", R"({"HashesPerConnection": 2, "HashesPerAddress": 3, "HashWindow": 600000})"}});
  ProtocolClient first(server), second(server);
  const auto regist = [](ProtocolClient& client, const char* account) {
    return client.Ask<RegistRspMsg>(RegistReqMsg{.Account = account, .Password = "a-password"}).ErrorCode;
  };
  ASSERT_EQ(regist(first, "first-1"), EC::Success);
  ASSERT_EQ(regist(first, "first-1"), EC::AccountExists);
  ASSERT_EQ(regist(first, "first-2"), EC::Success);
  EXPECT_EQ(regist(first, "first-3"), EC::SystemBusy) << "the connection's";
  ASSERT_EQ(regist(second, "second-1"), EC::Success);
  EXPECT_EQ(regist(second, "second-2"), EC::Success) << "past the address's";
  EXPECT_EQ(regist(second, "second-3"), EC::SystemBusy) << "the connection's, past the address's too";
  EXPECT_EQ(first.Ask<LoginRspMsg>(LoginReqMsg{.Account = "first-2", .Password = "a-password"}).ErrorCode, EC::Success)
      << "signing in is rationed otherwise";
}

TEST(AccountLimits, BindingsAreRationedAsRegistrationsAre) {
  support::ShippedTables tables;
  support::ServerProcess server(std::map<std::string, std::string>{
      {"Server/AccountTuning.json", R"({"HashesPerConnection": 2, "HashWindow": 600000})"}});
  for (const bool isGuest : {true, false}) {
    ProtocolClient client(server);
    const String account = isGuest ? "a-device" : "an-account", password = isGuest ? account : "a-password";
    ASSERT_EQ(client.Ask<RegistRspMsg>(RegistReqMsg{.Account = account, .Password = password, .Device = "a-device"})
                  .ErrorCode,
              EC::Success);
    ASSERT_EQ(client.Ask<LoginRspMsg>(LoginReqMsg{.Account = account, .Password = password}).ErrorCode, EC::Success);
    const auto bind = [&] {
      return isGuest ? client.Ask<BindMobileRspMsg>(BindMobileReqMsg{"86", "13800000000", "new-password", "000000"})
                           .ErrorCode
                     : client.Ask<RebindMobileRspMsg>(RebindMobileReqMsg{"86", "13800000000", "wrong-password", "0"})
                           .ErrorCode;
    };
    EXPECT_EQ(bind(), isGuest ? EC::SmsAuthCodeError : EC::PasswordError);
    EXPECT_EQ(bind(), EC::SystemBusy) << (isGuest ? "binding" : "rebinding");
  }
}

// Many connections guess one account's password at once, while another player plays on.
TEST(AccountLimits, AFloodOfWrongPasswordsNeitherSucceedsNorHoldsUpOthers) {
  support::ShippedTables tables;
  support::ServerProcess server;
  ProtocolClient player(server), owner(server);
  player.EnterAs("Ann");
  owner.EnterAs("Victim");

  std::atomic<bool> succeeded = false;
  std::atomic<int32_t> finished = 0;
  std::vector<std::jthread> strangers;
  strangers.reserve(6);
  for (int32_t i = 0; i < 6; ++i) {
    strangers.emplace_back([&server, &succeeded, &finished, i] {
      ProtocolClient stranger(server);
      for (int32_t guess = 0; guess < 30; ++guess) {
        const auto answer = stranger.Ask<LoginRspMsg>(
            LoginReqMsg{.Account = "test-Victim", .Password = Format("guess-{0}-{1}", i, guess)});
        if (answer.ErrorCode == EC::Success) succeeded = true;
      }
      ++finished;
    });
  }
  std::chrono::steady_clock::duration slowest{};
  for (int32_t ping = 0; ping < 20 || finished < 6; ++ping) {
    const auto start = std::chrono::steady_clock::now();
    ASSERT_EQ(player.Ask<PingRspMsg>(PingReqMsg{ping}).Timestamp, ping);
    slowest = std::max(slowest, std::chrono::steady_clock::now() - start);
  }
  strangers.clear();
  EXPECT_FALSE(succeeded);
  EXPECT_LT(slowest, std::chrono::milliseconds(200));
  EXPECT_EQ(owner.Ask<LoginRspMsg>(LoginReqMsg{.Account = "test-Victim", .Password = "secret-Victim"}).ErrorCode,
            EC::LoginBlock)
      << "the account's devices that it does not know wait out their delay";
}

// A stranger who kept guessing an account's password once kept its owner's right one refused for as long as he went on.
TEST(AccountLimits, StrangersGuessesWaitOutTheirDelayWhileTheOwnersDeviceSignsIn) {
  support::ShippedTables tables;
  support::ServerProcess server(std::map<std::string, std::string>{
      {"Server/AccountTuning.json", R"({"FreeSignInFailures": 2, "FirstSignInDelay": 600000})"}});
  const auto login = [&](const char* device, const char* password) {
    return ProtocolClient(server)
        .Ask<LoginRspMsg>(LoginReqMsg{.Account = "an-account", .Password = password, .Device = device})
        .ErrorCode;
  };
  ProtocolClient(server).Ask<RegistRspMsg>(RegistReqMsg{.Account = "an-account", .Password = "right-password"});
  ASSERT_EQ(login("owners-phone", "right-password"), EC::Success);

  // Each guess on a connection of its own, and from a device of its own.
  EXPECT_EQ(login("", "guess-1"), EC::AccountOrPasswordError);
  EXPECT_EQ(login("strangers-1", "guess-2"), EC::AccountOrPasswordError);
  EXPECT_EQ(login("strangers-2", "guess-3"), EC::LoginBlock) << "the strangers' delay, which says what it is";
  EXPECT_EQ(login("owners-laptop", "right-password"), EC::LoginBlock) << "a device that has not signed in before";
  EXPECT_EQ(login("owners-phone", "right-password"), EC::Success);

  // The owner's device has its own free failures and delay.
  EXPECT_EQ(login("owners-phone", "wrong-1"), EC::AccountOrPasswordError);
  EXPECT_EQ(login("owners-phone", "wrong-2"), EC::AccountOrPasswordError);
  EXPECT_EQ(login("owners-phone", "right-password"), EC::SystemBusy);
  EXPECT_EQ(login("strangers-3", "guess-4"), EC::LoginBlock);
}

// A stranger who guessed an account's password from fresh devices once kept its owner out after the owner had reset his
// password with the number's code: the device that reset was refused as a stranger's, for as long as the stranger went
// on. The reset proves the owner, whether or not his connection had tried to sign in before it, and ends the delays
// that his connection and his device earned with their own wrong passwords; it leaves the strangers theirs.
TEST(AccountLimits, AResetWithTheNumbersCodeLetsItsDeviceInWhileStrangersGuess) {
  support::ShippedTables tables;
  const std::string tuning = R"("SmsCodeInterval": 0, "FreeSignInFailures": 2, "FirstSignInDelay": 600000)";
  support::ServerProcess server(std::map<std::string, std::string>{{"Server/AccountTuning.json", "{" + tuning + "}"}});
  const String phone = "86_13800000000", phoneDevice = "6f1c0a9e52d47b3388e0c1f2a4b5d6e7",
               laptop = "0d9e8c7b6a5f4e3d2c1b0a9f8e7d6c5b";
  const auto login = [&](ProtocolClient& from, const String& password, const String& device) {
    return from.Ask<LoginRspMsg>(LoginReqMsg{.Account = phone, .Password = password, .Device = device}).ErrorCode;
  };
  const auto reset = [&](ProtocolClient& from, const String& password) {
    EXPECT_EQ(AskCode(from), EC::Success);
    return from
        .Ask<ModifyPasswordRspMsg>(
            ModifyPasswordReqMsg{.Account = phone, .NewPassword = password, .AuthCode = server.LastSmsCode()})
        .ErrorCode;
  };
  const auto guess = [&](int32_t n) {
    ProtocolClient stranger(server);
    return login(stranger, Format("guess-{0}", n), Format("strangers-device-{0}", n));
  };
  {
    ProtocolClient owner(server);
    ASSERT_EQ(AskCode(owner), EC::Success);
    ASSERT_EQ(owner
                  .Ask<RegistRspMsg>(
                      RegistReqMsg{.Account = phone, .Password = "first-password", .AuthCode = server.LastSmsCode()})
                  .ErrorCode,
              EC::Success);
    ASSERT_EQ(login(owner, "first-password", phoneDevice), EC::Success);
  }

  // On his laptop's sign-in screen he has forgotten his password, as the strangers go on guessing.
  ProtocolClient fromLaptop(server);
  for (const char* wrong : {"wrong-1", "wrong-2"})
    ASSERT_EQ(login(fromLaptop, wrong, laptop), EC::AccountOrPasswordError);
  ASSERT_EQ(guess(1), EC::LoginBlock);
  EXPECT_EQ(login(fromLaptop, "first-password", laptop), EC::LoginBlock);

  // From his phone, after wrong passwords of its own.
  ProtocolClient fromPhone(server);
  for (const char* wrong : {"wrong-3", "wrong-4"})
    ASSERT_EQ(login(fromPhone, wrong, phoneDevice), EC::AccountOrPasswordError);
  ASSERT_EQ(login(fromPhone, "first-password", phoneDevice), EC::SystemBusy) << "the phone's own delay";
  ASSERT_EQ(reset(fromPhone, "second-password"), EC::Success);
  EXPECT_EQ(login(fromPhone, "second-password", phoneDevice), EC::Success);
  EXPECT_EQ(guess(2), EC::LoginBlock) << "the strangers keep their delay";

  ASSERT_EQ(reset(fromLaptop, "third-password"), EC::Success);
  EXPECT_EQ(login(fromLaptop, "third-password", laptop), EC::Success) << "in at once, on the same connection";
  ProtocolClient laterFromLaptop(server), laterFromPhone(server);
  EXPECT_EQ(login(laterFromLaptop, "third-password", laptop), EC::Success) << "known from then on";
  EXPECT_EQ(login(laterFromPhone, "third-password", phoneDevice), EC::LoginBlock) << "forgotten by the laptop's reset";

  // From a tablet whose connection resets before it has tried to sign in.
  ProtocolClient fromTablet(server);
  ASSERT_EQ(reset(fromTablet, "fourth-password"), EC::Success);
  EXPECT_EQ(login(fromTablet, "fourth-password", "a-tablet"), EC::Success);
  ProtocolClient elsewhere(server);
  EXPECT_EQ(login(elsewhere, "fourth-password", "another-tablet"), EC::LoginBlock) << "a connection that did not reset";

  // The device that resets gets the fast check of the new password at once: with no place in the queue, only that
  // passes, and a device that the reset forgot is refused.
  ProtocolClient lastFromLaptop(server);
  ASSERT_EQ(login(lastFromLaptop, "forgotten", laptop), EC::LoginBlock) << "forgotten by the tablet's reset";
  ASSERT_EQ(reset(lastFromLaptop, "fifth-password"), EC::Success);
  server.Stop();
  server.Override("Server/AccountTuning.json",
                  "{" + tuning + R"(, "LongestPasswordWait": -1, "LongestPasswordTurnWait": -1})");
  server.Start();
  ProtocolClient withoutQueue(server);
  EXPECT_EQ(login(withoutQueue, "fifth-password", laptop), EC::Success);
  EXPECT_EQ(login(withoutQueue, "fifth-password", phoneDevice), EC::SystemBusy);
}

// A reset once hashed its new password on the game's thread, where a dozen at once held up every fight for half a
// second; it waits for the hashing threads as a registration does.
TEST(AccountLimits, AResetHashesBesideTheGameAsARegistrationDoes) {
  support::ShippedTables tables;
  support::ServerProcess server(
      std::map<std::string, std::string>{{"Server/AccountTuning.json", R"({"SmsCodeInterval": 0})"}});
  const String phone = "86_13800000000";
  const auto reset = [&](ProtocolClient& client) {
    EXPECT_EQ(AskCode(client), EC::Success);
    return client
        .Ask<ModifyPasswordRspMsg>(
            ModifyPasswordReqMsg{.Account = phone, .NewPassword = "new-password", .AuthCode = server.LastSmsCode()})
        .ErrorCode;
  };
  {
    ProtocolClient owner(server);
    ASSERT_EQ(AskCode(owner), EC::Success);
    ASSERT_EQ(owner
                  .Ask<RegistRspMsg>(
                      RegistReqMsg{.Account = phone, .Password = "old-password", .AuthCode = server.LastSmsCode()})
                  .ErrorCode,
              EC::Success);
  }

  // No request may wait for the hashing threads at all.
  server.Stop();
  server.Override("Server/AccountTuning.json",
                  R"({"SmsCodeInterval": 0, "LongestPasswordWait": -1, "LongestPasswordTurnWait": -1})");
  server.Start();
  {
    ProtocolClient owner(server);
    EXPECT_EQ(reset(owner), EC::SystemBusy);
    EXPECT_EQ(owner.Ask<RegistRspMsg>(RegistReqMsg{.Account = "newcomer", .Password = "a-password"}).ErrorCode,
              EC::SystemBusy)
        << "as a registration is";
  }

  server.Stop();
  server.Override("Server/AccountTuning.json", R"({"SmsCodeInterval": 0})");
  server.Start();
  ProtocolClient owner(server);
  EXPECT_EQ(owner.Ask<LoginRspMsg>(LoginReqMsg{.Account = phone, .Password = "old-password"}).ErrorCode, EC::Success);
  ProtocolClient again(server);
  EXPECT_EQ(reset(again), EC::Success);
  EXPECT_EQ(again.Ask<LoginRspMsg>(LoginReqMsg{.Account = phone, .Password = "new-password"}).ErrorCode, EC::Success);
}

// A sign-in from a device that the account knew was once checked by the same slow hash as a stranger's guess, and
// waited behind a crowd's in the same queue. With no place in the queue (every wait too long), only the fast check
// can pass: the known device's right password does; a wrong one, a new device, and the old device after a reset, go
// the slow way and are refused.
TEST(AccountLimits, AKnownDeviceSignsInWithoutTheQueueUntilItsPasswordChanges) {
  support::ShippedTables tables;
  support::ServerProcess server(
      std::map<std::string, std::string>{{"Server/AccountTuning.json", R"({"SmsCodeInterval": 0})"}});
  const String phone = "86_13800000000", device = "6f1c0a9e52d47b3388e0c1f2a4b5d6e7";
  const auto login = [&](const String& password, const String& from) {
    return ProtocolClient(server)
        .Ask<LoginRspMsg>(LoginReqMsg{.Account = phone, .Password = password, .Device = from})
        .ErrorCode;
  };
  const auto withoutQueue = [&](bool without) {
    server.Stop();
    server.Override("Server/AccountTuning.json",
                    without ? R"({"SmsCodeInterval": 0, "LongestPasswordWait": -1, "LongestPasswordTurnWait": -1})"
                            : R"({"SmsCodeInterval": 0})");
    server.Start();
  };
  {
    ProtocolClient owner(server);
    ASSERT_EQ(AskCode(owner), EC::Success);
    ASSERT_EQ(owner
                  .Ask<RegistRspMsg>(
                      RegistReqMsg{.Account = phone, .Password = "old-password", .AuthCode = server.LastSmsCode()})
                  .ErrorCode,
              EC::Success);
  }
  ASSERT_EQ(login("old-password", device), EC::Success);

  withoutQueue(true);
  EXPECT_EQ(login("old-password", device), EC::Success) << "the known device";
  EXPECT_EQ(login("old-password", device), EC::Success) << "again";
  EXPECT_EQ(login("wrong-password", device), EC::SystemBusy) << "a wrong password from it, slow";
  EXPECT_EQ(login("old-password", "0d9e8c7b6a5f4e3d2c1b0a9f8e7d6c5b"), EC::SystemBusy) << "a new device, slow";
  EXPECT_EQ(login("old-password", device), EC::Success);

  withoutQueue(false);
  {
    ProtocolClient owner(server);
    ASSERT_EQ(AskCode(owner), EC::Success);
    ASSERT_EQ(owner
                  .Ask<ModifyPasswordRspMsg>(ModifyPasswordReqMsg{
                      .Account = phone, .NewPassword = "new-password", .AuthCode = server.LastSmsCode()})
                  .ErrorCode,
              EC::Success);
  }
  withoutQueue(true);
  EXPECT_EQ(login("old-password", device), EC::SystemBusy) << "the old password's check has ended";
  EXPECT_EQ(login("new-password", device), EC::SystemBusy) << "and the new one has none yet";

  withoutQueue(false);
  EXPECT_EQ(login("old-password", device), EC::AccountOrPasswordError);
  EXPECT_EQ(login("new-password", device), EC::Success) << "its next slow success gives it its check";
  withoutQueue(true);
  EXPECT_EQ(login("new-password", device), EC::Success);
}

// A wrong password from a device that has its fast check counted against the device only once the slow hash had
// checked it, and not at all when the queue had no place for it: the device's guesses went on without a delay.
TEST(AccountLimits, AFailedFastCheckCountsOnceWhetherTheSlowHashRunsOrNot) {
  support::ShippedTables tables;
  const std::string limits = R"("FreeSignInFailures": 2, "FirstSignInDelay": 600000)";
  support::ServerProcess server(std::map<std::string, std::string>{{"Server/AccountTuning.json", "{" + limits + "}"}});
  const String device = "6f1c0a9e52d47b3388e0c1f2a4b5d6e7";
  const auto login = [&](const String& password) {
    return ProtocolClient(server)
        .Ask<LoginRspMsg>(LoginReqMsg{.Account = "an-account", .Password = password, .Device = device})
        .ErrorCode;
  };
  ProtocolClient(server).Ask<RegistRspMsg>(RegistReqMsg{.Account = "an-account", .Password = "right-password"});
  ASSERT_EQ(login("right-password"), EC::Success) << "which gives the device its check";

  EXPECT_EQ(login("wrong-password"), EC::AccountOrPasswordError);
  EXPECT_EQ(login("right-password"), EC::Success) << "one failure, within the free ones";

  // No place in the queue: every wait too long.
  server.Stop();
  server.Override("Server/AccountTuning.json",
                  "{" + limits + R"(, "LongestPasswordWait": -1, "LongestPasswordTurnWait": -1})");
  server.Start();
  EXPECT_EQ(login("wrong-password"), EC::SystemBusy);
  EXPECT_EQ(login("wrong-password"), EC::SystemBusy);
  EXPECT_EQ(login("right-password"), EC::SystemBusy) << "the device waits out the delay of its two misses";
}

// A stranger who asked codes for another's number spent its hour, and the owner's next request was refused.
TEST(AccountLimits, TheOwnersCodesAreCountedApartFromStrangers) {
  support::ShippedTables tables;
  support::ServerProcess server(
      std::map<std::string, std::string>{{"Server/AccountTuning.json", R"({"SmsCodeInterval": 0})"}});
  const String phone = "86_13800000000";
  {
    ProtocolClient owner(server);
    ASSERT_EQ(AskCode(owner), EC::Success);
    ASSERT_EQ(owner
                  .Ask<RegistRspMsg>(
                      RegistReqMsg{.Account = phone, .Password = "owners-password", .AuthCode = server.LastSmsCode()})
                  .ErrorCode,
              EC::Success);
    ASSERT_EQ(owner.Ask<LoginRspMsg>(LoginReqMsg{.Account = phone, .Password = "owners-password", .Device = "phone"})
                  .ErrorCode,
              EC::Success);
  }
  for (int32_t stranger = 0;; ++stranger) {
    ProtocolClient asking(server);
    if (AskCode(asking) == EC::OutOfMaxSmsAuthCodeSendCountDaily) break;
    ASSERT_LT(stranger, 10);
  }

  // He has forgotten his password, and asks for a code on his phone.
  ProtocolClient forgetful(server);
  ASSERT_EQ(
      forgetful.Ask<LoginRspMsg>(LoginReqMsg{.Account = phone, .Password = "forgotten", .Device = "phone"}).ErrorCode,
      EC::AccountOrPasswordError);
  ASSERT_EQ(AskCode(forgetful), EC::Success);
  ModifyPasswordReqMsg reset{.Account = phone, .NewPassword = "new-password", .AuthCode = server.LastSmsCode()};
  ProtocolClient(server).Ask<SendSmsAuthCodeRspMsg>(SendSmsAuthCodeReqMsg{"86", "13800000000"});
  EXPECT_EQ(forgetful.Ask<ModifyPasswordRspMsg>(reset).ErrorCode, EC::Success) << "a stranger's request left it";

  ProtocolClient signedIn(server);
  ASSERT_EQ(signedIn.Ask<LoginRspMsg>(LoginReqMsg{.Account = phone, .Password = "new-password"}).ErrorCode,
            EC::Success);
  EXPECT_EQ(AskCode(signedIn), EC::Success) << "on the number's account";

  ProtocolClient stranger(server);
  ASSERT_EQ(
      stranger.Ask<LoginRspMsg>(LoginReqMsg{.Account = phone, .Password = "a-guess", .Device = "another"}).ErrorCode,
      EC::AccountOrPasswordError);
  EXPECT_EQ(AskCode(stranger), EC::OutOfMaxSmsAuthCodeSendCountDaily) << "a device that the account does not know";
}

// A thief who had once signed in with the password kept his device known to the account after its owner's reset, and
// from it spent the owner's codes: he asked one after the owner's and guessed it away, and took the hour's.
TEST(AccountLimits, AResetLeavesTheDevicesThatKnewTheOldPasswordNoneOfTheOwnersCodes) {
  support::ShippedTables tables;
  support::ServerProcess server(
      std::map<std::string, std::string>{{"Server/AccountTuning.json", R"({"SmsCodeInterval": 0})"}});
  const String phone = "86_13800000000", owners = "3c4d5e6f708192a3b4c5d6e7f8091a2b",
               thiefs = "9a8b7c6d5e4f30211203f4e5d6c7b8a9";
  const auto signIn = [&](ProtocolClient& from, const String& password, const String& device) {
    return from.Ask<LoginRspMsg>(LoginReqMsg{.Account = phone, .Password = password, .Device = device}).ErrorCode;
  };
  const auto reset = [&](ProtocolClient& from, const String& code) {
    return from
        .Ask<ModifyPasswordRspMsg>(
            ModifyPasswordReqMsg{.Account = phone, .NewPassword = "new-password", .AuthCode = code})
        .ErrorCode;
  };
  // The owner on his own device, which has forgotten the password.
  const auto ownersCode = [&](ProtocolClient& from) {
    EXPECT_EQ(signIn(from, "forgotten", owners), EC::AccountOrPasswordError);
    EXPECT_EQ(AskCode(from), EC::Success);
    return server.LastSmsCode();
  };
  {
    ProtocolClient owner(server), thief(server);
    ASSERT_EQ(AskCode(owner), EC::Success);
    owner.Ask<RegistRspMsg>(RegistReqMsg{.Account = phone, .Password = "a-password", .AuthCode = server.LastSmsCode()});
    ASSERT_EQ(signIn(owner, "a-password", owners), EC::Success);
    ASSERT_EQ(signIn(thief, "a-password", thiefs), EC::Success);
    ProtocolClient resetting(server);
    ASSERT_EQ(reset(resetting, ownersCode(resetting)), EC::Success);
  }

  ProtocolClient owner(server), thief(server);
  const String code = ownersCode(owner);
  ASSERT_EQ(signIn(thief, "a-password", thiefs), EC::AccountOrPasswordError);
  ASSERT_EQ(AskCode(thief), EC::Success) << "from the strangers' share";
  for (int32_t guess = 0; guess < 5; ++guess)
    thief.Ask<ModifyPasswordRspMsg>(ModifyPasswordReqMsg{.Account = phone, .AuthCode = Format("{0:D6}", guess)});
  EXPECT_EQ(reset(owner, code), EC::Success) << "the thief's code did not take the place of the owner's";

  for (int32_t asked = 0;; ++asked) {
    ProtocolClient again(server);
    signIn(again, "a-password", thiefs);  // refused at once, once the strangers' delay begins
    if (AskCode(again) != EC::Success) break;
    ASSERT_LT(asked, 10);
  }
  ProtocolClient later(server);
  EXPECT_EQ(reset(later, ownersCode(later)), EC::Success);
}

// A crowd from many addresses that registered as fast as it was answered once took every place of the hashing queue,
// so that no one else could sign in or register while it lasted.
TEST(AccountLimits, ACrowdOfRegistrationsFromManyAddressesWaitsBehindItself) {
  support::ShippedTables tables;
  support::ServerProcess server(std::map<std::string, std::string>{
      {"Server/AccountTuning.json", R"({"HashesPerConnection": 1000000, "HashesPerAddress": 1000000})"}});
  const auto login = [&](const String& account, const String& password, const String& device) {
    return ProtocolClient(server)
        .Ask<LoginRspMsg>(LoginReqMsg{.Account = account, .Password = password, .Device = device})
        .ErrorCode;
  };
  ProtocolClient(server).Ask<RegistRspMsg>(RegistReqMsg{.Account = "returning", .Password = "a-password"});
  ASSERT_EQ(login("returning", "a-password", "his-phone"), EC::Success);

  // 48 connections, six from each of eight networks, each asking again once it is answered.
  NetMessageManager::Instance().Start();  // the catalogue that frames a message
  const int32_t port = GatewayUrl::Parse(server.Url("tcp")).Port;
  std::atomic<bool> done = false;
  std::atomic<int32_t> answered = 0;
  std::vector<std::jthread> crowd;
  crowd.reserve(48);
  for (int32_t member = 0; member < 48; ++member) {
    crowd.emplace_back([&, member] {
      const network::RawPeer peer(port, Format("127.{0}.0.{1}", 2 + member % 8, 1 + member / 8).c_str());
      for (int32_t round = 0; !done; ++round) {
        const PooledBytes body = NetMessageSerializer::Serialize(
            RegistReqMsg{.Account = Format("crowd-{0}-{1}", member, round), .Password = "a-password"});
        NetPackage::ToBytes(TableOf<RegistReqMsg>(), body.Span(), 0, true, [&](ByteSpan package) {
          peer.Send(AsText(network::TcpNetProtocol::Frame(package).Span()));
          return true;
        });
        const std::string size = peer.Read(4);
        if (size.size() < 4) return;
        peer.Read(FastBinaryConverter::To<uint32_t>(AsBytes(std::string_view(size))));
        ++answered;
      }
    });
  }
  while (answered < 48) std::this_thread::sleep_for(std::chrono::milliseconds(10));

  // Newcomers, and the player who returns on his phone or on a device new to his account.
  for (int32_t round = 0; round < 4; ++round) {
    const String newcomer = Format("newcomer-{0}", round);
    ProtocolClient client(server);
    EXPECT_EQ(client.Ask<RegistRspMsg>(RegistReqMsg{.Account = newcomer, .Password = "a-password"}).ErrorCode,
              EC::Success);
    EXPECT_EQ(client.Ask<LoginRspMsg>(LoginReqMsg{.Account = newcomer, .Password = "a-password"}).ErrorCode,
              EC::Success);
    EXPECT_EQ(login("returning", "a-password", "his-phone"), EC::Success);
    EXPECT_EQ(login("returning", "a-password", Format("new-device-{0}", round)), EC::Success);
  }
  done = true;
}

TEST_F(AccountsTest, ANewcomerNamesThemselvesFreelyAndTheTutorialsEndStartsTheirDays) {
  const auto usual = ProtocolClient(server).EnterAs("Bob");
  client.Ask<RegistRspMsg>(RegistReqMsg{.Account = "test-Ann", .Password = "secret-Ann"});
  ASSERT_EQ(Login("test-Ann", "secret-Ann"), EC::Success);
  ASSERT_FALSE(client.Ask<EnterGameRspMsg>(EnterGameReqMsg{"Game1"}).Player);
  client.Ask<CreatePlayerRspMsg>(CreatePlayerReqMsg{"SnappyBadger"});
  for (const char* name : {"Juniper", "Rowan"})
    EXPECT_EQ(client.Ask<ModifyNickNameRspMsg>(ModifyNickNameReqMsg{name}).ErrorCode, EC::Success) << name;
  client.Ask<TakeDefaultRoleRspMsg>(TakeDefaultRoleReqMsg{});
  EXPECT_EQ(client.Ask<ReportAddMissionProgressRspMsg>(ReportAddMissionProgressReqMsg{"Guide_M_2_13"}).ErrorCode,
            EC::Success);

  const auto ann = ProtocolClient(server).EnterAs("Ann");
  EXPECT_EQ(ann->NickName(), "Rowan");
  EXPECT_EQ(std::pair(ann->FreeModifyTimesOfNickName(), ann->Diamond()),
            std::pair(usual->FreeModifyTimesOfNickName(), usual->Diamond()));
  EXPECT_EQ(ann->MissionRecords.Find("Guide_M_2_13")->State(), MissionState::Finished);
  EXPECT_GT(ann->FinishGuideTimestamp(), 0);
  EXPECT_EQ(usual->FinishGuideTimestamp(), 0);
}

// The head that a newcomer is given at first shows the animal of the role that their choice at "Who are you?" brings.
TEST_F(AccountsTest, ANewcomersHeadShowsTheAnimalOfTheRoleTheyTake) {
  for (const auto& [sex, head] : {std::pair{Sex::Female, "Head_Fox"}, {Sex::Male, "Head_Panda"}}) {
    ProtocolClient newcomer(server);
    const std::string account = Format("test-New{0}", static_cast<int>(sex));
    newcomer.Ask<RegistRspMsg>(RegistReqMsg{.Account = account, .Password = "secret"});
    ASSERT_EQ(newcomer.Ask<LoginRspMsg>(LoginReqMsg{.Account = account, .Password = "secret"}).ErrorCode, EC::Success);
    newcomer.Ask<EnterGameRspMsg>(EnterGameReqMsg{"Game1"});
    newcomer.Ask<CreatePlayerRspMsg>(CreatePlayerReqMsg{Format("Newcomer{0}", static_cast<int>(sex))});
    ASSERT_EQ(newcomer.Ask<ModifySexRspMsg>(ModifySexReqMsg{sex}).ErrorCode, EC::Success);
    ASSERT_EQ(newcomer.Ask<TakeDefaultRoleRspMsg>(TakeDefaultRoleReqMsg{}).ErrorCode, EC::Success);
    const auto player = newcomer.Ask<EnterGameRspMsg>(EnterGameReqMsg{"Game1"}).Player;
    ASSERT_TRUE(player);
    EXPECT_EQ(player->HeadIcon(), head);
  }
}

}  // namespace
}  // namespace server
