/*
 * Drives the account, payment, profile, settings and sharing controllers against a fake server and
 * a clock moved by hand. A test calls a controller, hands in the answer with server.Deliver, then
 * reads the messages sent, the stored credentials or the events raised. Raised returns what has
 * arrived since it was last read, so an expectation on it covers just the stretch before it. The
 * CommandLine tests at the end use no fixture and check how launch arguments are parsed.
 */
#include "appcore/account/AuthController.h"
#include "appcore/account/ShareManager.h"
#include "appcore/managers/economy/PayController.h"
#include "appcore/managers/economy/ShopManager.h"
#include "appcore/managers/social/PlayerController.h"
#include "appcore/shell/InternalServerTimestamp.h"
#include "appcore/shell/NetPinger.h"
#include "client/platform/CmdLineArgsParser.h"
#include "client/platform/PortalLaunchParams.h"
#include "client/startup/LaunchOptions.h"
#include "client/startup/ShellTest.h"
#include "client/ui/settings/PlayerSettings.h"
#include "engine/services/CredentialStore.h"
#include "models/account/PlayerStanding.h"
#include "serialisation/account/ProfileMessages.h"
#include "serialisation/account/ServiceMessages.h"

namespace client {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AccountTest : public ShellTest {
 protected:
  // The warning lead of 3 and the keyword "rude" are what the anti-addiction and nickname tests
  // count on. The member auth is initialised before this body runs, so AuthController starts
  // before the timestamp source is installed.
  AccountTest()
      : ShellTest({{"Misc.json", R"({"AntiAddictionWarningAheadTime": 3})"}, {"IllegalKeywords.json", R"(["rude"])"}}) {
    ServerTimestamp::Install(&InternalServerTimestamp::Instance());
  }
  // The installed source is process-wide, so it is taken out before the next test.
  ~AccountTest() override { ServerTimestamp::Install(nullptr); }

  void LogIn(const LoginRspMsg& answer = {}) {
    auth.Login(AccountType::Default, "ann", "old");
    server.Deliver(answer);
  }

  AuthController& auth = Start<AuthController>();
};

TEST_F(AccountTest, ARegistrationIsStoredAndSignsInOnlyWhenAccepted) {
  auth.Regist("ann", "secret");
  server.Deliver(RegistRspMsg{EC::AccountExists});
  EXPECT_EQ(CredentialStore::Get("Password"), "");
  EXPECT_THAT(server.Sent<LoginReqMsg>(), IsEmpty());

  // The same registration is answered again, now with success, and the login goes out without a
  // further call.
  server.Deliver(RegistRspMsg{});
  EXPECT_EQ(CredentialStore::Get("Password"), "secret");
  EXPECT_EQ(server.LastSent<LoginReqMsg>().Account, "ann");
  // The clock counts milliseconds, the server timestamp seconds: the 3000 ms between request and
  // answer are added to 5000, giving 5003.
  time.Pass(3000);
  server.Deliver(LoginRspMsg{.ServerTimestamp = 5000});
  EXPECT_EQ(ServerTimestamp::Instance().Now(), 5003);

  auth.Logout();
  auth.LoadAccount();
  EXPECT_EQ(auth.Account + "/" + auth.Password, "ann/");
}

TEST_F(AccountTest, AChangeThatIsRefusedOrLostKeepsTheGoodCredentials) {
  LogIn();
  const auto held = [&] { return Format("{0} {1} {2}", auth.AccountType, auth.Account, auth.Password); };
  auth.ModifyPassword("ann", "old", "new", "");
  server.Deliver(ModifyPasswordRspMsg{EC::InvalidArg});
  EXPECT_EQ(held(), "Default ann old");
  // No answer comes this time: the connection drops while the binding is pending, and the Apple
  // account must not replace the held one.
  auth.BindThird(AccountType::Apple, "other", "");
  server.Drop();
  EXPECT_EQ(held(), "Default ann old");

  server.Reconnect();
  auth.ModifyPassword("ann", "old", "new", "");
  server.Deliver(ModifyPasswordRspMsg{});
  auth.LoadAccount();
  EXPECT_EQ(held(), "Default ann new");
}

TEST_F(AccountTest, AMinorIsWarnedOnceForEachReason) {
  Configure(R"({"IsRunning": true, "EnabledAntiAddiction": true})");
  Watch(auth.OnAntiAddictionWarning, "warning");
  LogIn({.IsRealName = true, .Age = 18});
  time.Pass(2000);
  EXPECT_THAT(Raised(), IsEmpty());

  // With 6 seconds left and a lead of 3, the first warning is due at 6 - 3 = 3 seconds and the
  // second at 6, when the time is used up.
  const LoginRspMsg minor{.IsRealName = true, .Age = 16, .AntiAddictionRemainingTime = 6};
  LogIn(minor);
  time.Pass(2000);
  EXPECT_THAT(Raised(), IsEmpty());
  time.Pass(1000);
  EXPECT_THAT(Raised(), ElementsAre("warning 1"));
  time.Pass(3000);
  EXPECT_THAT(Raised(), ElementsAre("warning 2"));
  LogIn(minor);
  time.Pass(10'000);
  EXPECT_THAT(Raised(), IsEmpty());
}

TEST_F(AccountTest, PingsAreTimedAndSilenceTimesOut) {
  NetPinger& pinger = Start<NetPinger>();
  LogIn();
  time.Pass(150);
  // The answer echoes the timestamp of the ping sent at sign-in, so the measured time is the 150
  // ms passed since.
  server.Deliver(PingRspMsg{server.LastSent<PingReqMsg>().Timestamp});
  EXPECT_EQ(pinger.Time, 150);
  for (int second = 0; second < 7; ++second) time.Pass(1000);
  EXPECT_EQ(pinger.Time, 3000);

  Watch(pinger.OnTimeChanged, "changed");
  server.Drop();
  time.Pass(10'000);
  EXPECT_THAT(Raised(), IsEmpty());
}

TEST_F(AccountTest, AnOrderIsConfirmedAtOnceAndCancelledUnlessItsGoodsCome) {
  Start<PayController>();
  Start<ShopManager>();
  Watch(PlatformManager::CurrentPlatform().OnPayCancel, "cancel");
  server.Deliver(AddPayOrderRspMsg{.RawResult = "order 1"});
  EXPECT_EQ(server.LastSent<ConfirmPayOrderReqMsg>().RawRequest, "order 1");
  // Order 2 restarts the wait of 120,000 ms. Had order 1 kept its own, a cancel would come 60,000
  // ms after order 2 and break the next expectation.
  time.Pass(60'000);
  server.Deliver(AddPayOrderRspMsg{.RawResult = "order 2"});
  time.Pass(119'999);
  EXPECT_THAT(Raised(), IsEmpty());
  time.Pass(1);
  EXPECT_THAT(Raised(), ElementsAre("cancel"));

  server.Deliver(AddPayOrderRspMsg{.RawResult = "order 3"});
  server.Deliver(NotifyBuyMoneyGoodsMsg{});
  time.Pass(200'000);
  EXPECT_THAT(Raised(), IsEmpty());
}

TEST_F(AccountTest, AnIllegalNameAndTheOwnProfileAreAnsweredWithoutTheServer) {
  PlayerController& players = Start<PlayerController>();
  Configure(R"({"IsRunning": true, "EnabledCheckingIllegalWord": true})");
  Watch(players.OnModifyNickName, "name");
  Watch(players.OnGetPlayerInfo, "info");
  // Both calls return 0 and raise their events when the clock next moves, so neither handler runs
  // inside the call that caused it.
  EXPECT_EQ(players.ModifyNickName("so rude"), 0);
  EXPECT_EQ(players.GetPlayerInfo(Me), 0);
  EXPECT_THAT(Raised(), IsEmpty());
  time.Pass(1);
  EXPECT_THAT(Raised(), ElementsAre("name 18", "info 0"));

  players.ModifyNickName("Ann");
  EXPECT_THAT(server.SentNames(), ElementsAre("ModifyNickNameReqMsg"));
}

TEST_F(AccountTest, SettingsAreSavedWholeAndARefusedSaveIsForgotten) {
  Start<PlayerController>();
  PlayerSettings::Init();
  // "first" is already listed, so Add returns false. "Unknown" has no field and is absent from the
  // saved text, where fields not given appear with their defaults.
  standing->Settings.Set(R"({"GuideComplete": ["first"], "Unknown": 1})");
  EXPECT_FALSE(PlayerSettings::Add(PlayerSettings::Settings().GuideComplete, "first"));
  PlayerSettings::Settings().IsOldHand = true;
  PlayerSettings::Save();
  EXPECT_EQ(server.LastSent<ModifySettingsReqMsg>().Settings,
            R"({"CompetitionMapUnlocked":false,"GuidePassed":false,"GuideComplete":["first"],"CurrentGuideName":null,)"
            R"("PlayedStoryLine":[],"ClickedNames":[],"HasSetOldHandOrFresh":false,"IsOldHand":true})");

  server.Deliver(ModifySettingsRspMsg{EC::InvalidArg});
  EXPECT_FALSE(PlayerSettings::Settings().IsOldHand);
  SignIn();
  EXPECT_THAT(PlayerSettings::Settings().GuideComplete, IsEmpty());
  PlayerSettings::UnInit();
}

TEST_F(AccountTest, AShareCodeNamesItsSharer) {
  // With "{0}" as the whole address, the share URL is the bare code, which FromString can read.
  Configure(R"({"ShareUrl": "{0}"})");
  EXPECT_EQ(ShareManager::FromString(ShareManager::Instance().MakeShareUrl(ShareType::JoinRoom))->SharerId, Me);
  for (const std::string& other : {std::string(), std::string("%zz"), ShareManager::ToString({.Sign = "other"})})
    EXPECT_FALSE(ShareManager::FromString(other)) << other;
}

TEST(CommandLine, PortalsPassTheirUsers) {
  // PCVexmoor takes URL-style pairs and unescapes them, while TavixGameHall takes comma-separated
  // pairs and leaves %20 as it is. A pair with a second equals sign is dropped, so Flag is null,
  // and the last value of a repeated key wins, so Cm is "2".
  CmdLineArgsParser::SetArguments(
      {"-PCVexmoor", "username=Ann%20B&flag=a=b&cm=1&cm=2", "-TavixGameHall", "ID=%20,Key=k"});
  EXPECT_EQ(PCVexmoorLoginParams::FromCommandLine()->ToJson(),
            R"({"UserName":"Ann B","Time":null,"Flag":null,"Cm":"2","Site":null,"ServerId":null,"Account":null})");
  EXPECT_EQ(TavixGameHallOpenParams::FromCommandLine().Id, "%20");
  CmdLineArgsParser::SetArguments({"-PCVexmoor"});
  EXPECT_FALSE(PCVexmoorLoginParams::FromCommandLine());
}

TEST(CommandLine, BadOptionsAreRefused) {
  // -AppUniqueId and its value are passed over, whereas an unknown option such as --fast throws.
  EXPECT_EQ(LaunchOptions::Parse({"-AppUniqueId", "x", "--deployment", "d.json"}).DeploymentFile, "d.json");
  for (const std::vector<std::string>& bad :
       {std::vector<std::string>{}, {"--deployment"}, {"--deployment", "d", "--fast"}})
    EXPECT_THROW(LaunchOptions::Parse(bad), std::invalid_argument);
}

}  // namespace
}  // namespace client
