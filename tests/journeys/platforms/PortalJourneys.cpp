#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "appcore/account/AuthController.h"
#include "appcore/live/LiveConfiguration.h"
#include "appcore/platform/PlatformManager.h"
#include "appcore/web/WebClientManager.h"
#include "client/platform/portal/UITavixGameVip.h"
#include "client/ui/Views.h"
#include "engine/app/Application.h"
#include "engine/services/Desktop.h"
#include "journeys/support/Journey.h"
#include "models/account/PlayerStanding.h"
#include "support/network/StandInChannel.h"
#include "views/Lobby.h"
#include "views/Login.h"
#include "views/Mission.h"
#include "views/Portal.h"
#include "views/Room.h"
#include "views/Settings.h"
#include "views/Shop.h"

namespace client {
namespace {

using testing::Contains, testing::ContainsRegex, testing::HasSubstr, testing::Not, testing::StartsWith;

// The portals' rows of the platform table.
constexpr int32_t FirstPortalRow = 30;
constexpr int32_t GameHallRow = 1;

// What the game hall is told of its user, by its numbers.
enum HallAction : int32_t { SignedOut = 9, Exits = 13 };

// What lies around the client inside a portal: its launch string, the addresses it hands to the system, and, for the
// first portal, the play-time service that its heartbeat asks. The channel's stand-in is the local server; this signs
// what the portal vouches for.
class Portal : public IWebClient {
 public:
  explicit Portal(int32_t row) : channel{row} {}

  support::StandInChannel channel;
  std::vector<std::string> opened;      // addresses handed to the system's address handler
  std::vector<std::string> heartbeats;  // what the heartbeat asked
  std::vector<nlohmann::json> answers;  // the play-time service's answers, in turn; the last one repeats

  void Install(Object& owner) {
    m_web = &appcore::WebClientManager::Instance();
    appcore::WebClientManager::Install(this);
    engine::Desktop::OnOpenUrl().Add(&owner, [this](const std::string& url) { opened.push_back(url); });
  }
  static void Uninstall() { appcore::WebClientManager::Install(nullptr); }

 private:
  static constexpr std::string_view HeartBeat = "https://portal.invalid/heartbeat";

  void Get(const WebRequest& request, WebCompletion completed) override {
    if (!request.Url.starts_with(HeartBeat)) return m_web->Get(request, std::move(completed));
    heartbeats.push_back(request.Url);
    const nlohmann::json answer = answers.empty() ? nlohmann::json{{"code", 100}} : answers.front();
    if (answers.size() > 1) answers.erase(answers.begin());
    MessageLooper::Instance().Post([completed, text = answer.dump()] { completed(true, text); }, "HeartBeat");
  }
  void Post(const WebRequest& request, WebCompletion completed, CancellationToken cancel) override {
    m_web->Post(request, std::move(completed), std::move(cancel));
  }

  IWebClient* m_web = nullptr;
};

class PortalJourney : public support::Journey {
 protected:
  PortalJourney(int32_t row, const std::string& members = "{}", const std::string& names = "{}")
      : Journey({{"Server/ChannelStandIns.json", support::StandInChannel{row}.Table(members, names)}}), portal(row) {
    LiveConfiguration::Configuration().LiveConfig.PlatformId = row;
    portal.Install(*this);
  }

  void TearDown() override {
    Journey::TearDown();
    Portal::Uninstall();
    LiveConfiguration::Configuration().LiveConfig.PlatformId = 0;
    const std::string written = server.Log() + Join(log.Lines(LogType::Info), "\n") +
                                Join(log.Lines(LogType::Warning), "\n") + Join(log.Lines(LogType::Error), "\n");
    EXPECT_THAT(written, Not(HasSubstr(portal.channel.Key)));
    for (const std::string& secret : secrets) EXPECT_THAT(written, Not(HasSubstr(secret)));
  }

  Portal portal;
  std::vector<std::string> secrets;  // what the portal handed out that no log may show
};

// The first portal: its launch string signs in, its pay page opens, and its play-time service limits a minor's play.
class FirstPortalJourney : public PortalJourney {
 protected:
  FirstPortalJourney() : PortalJourney(FirstPortalRow) {
    const std::string flag = portal.channel.AccountSignature(AccountType::Default, "ann");
    secrets.push_back(flag);
    launchArguments = {"-PCVexmoor", "username=ann&time=1767000000&flag=" + flag + "&account=ann%20k&serverid=1"};
    Configure(R"({"EnabledGuestRegist": false, "EnabledThirdAntiAddiction": true})");
  }

  static nlohmann::json Window(const std::string& title, nlohmann::json more = nlohmann::json::object()) {
    more["title"] = title;
    more["content"] = "A word from the portal.";
    return more;
  }
};

TEST_F(FirstPortalJourney, ItsLaunchStringSignsInAndItsPayPageOpens) {
  Play();
  EXPECT_EQ(AuthController::Instance().Account, "ann");
  Open("UILobbyView/togRecommend", views::UIShopView);
  Click("UIShopView/togDiamond");
  Click("UIShopView/Goods_Diamond_330");
  Await([&] { return !portal.opened.empty(); }, "the pay page");
  EXPECT_THAT(portal.opened.back(), StartsWith("https://portal.invalid/pay?account=ann%20k&game=twinpath&server=1&"));
  EXPECT_THAT(portal.opened.back(), HasSubstr("&money=4.99&"));
}

TEST_F(FirstPortalJourney, PlayTimePopUpsShowAtTheirMomentsAcrossAStallAndPlayEndsQuietly) {
  const nlohmann::json realName = {{"name", "Real name"}, {"func", "wssfxx"}};
  const nlohmann::json more = {{"name", "Tell me more"}, {"func", "new_popup"}, {"popup_id", "rules"}};
  portal.answers = {
      {{"code", 202},
       {"result",
        {{"interval", 600},
         {"token", "tk-1"},
         {"time_remaining", 120},
         {"pop_config",
          {Window("Time for a break soon", {{"buttons", {realName, more}}, {"close_button", {{"show", true}}}})}},
         {"countdown", {Window("One minute left", {{"moment", 60}}), Window("Ten seconds left", {{"moment", 10}})}},
         {"offline", Window("Good night", {{"final", {{"time", 5}}}})},
         {"other_popups", {{"rules", Window("The rules")}}}}}}};
  secrets.push_back("tk-1");
  Play();
  AwaitView(views::UIVexmoorAntiAddictionDialogView);
  AwaitText("Time for a break soon", views::UIVexmoorAntiAddictionDialogView);
  EXPECT_THAT(portal.heartbeats.front(), StartsWith("https://portal.invalid/heartbeat?user=ann&token="));
  driver->ClickText("Real name", views::UIVexmoorAntiAddictionDialogView);
  EXPECT_THAT(portal.opened, Contains("https://portal.invalid/realname"));
  driver->ClickText("Tell me more", views::UIVexmoorAntiAddictionDialogView);
  AwaitText("The rules", views::UIVexmoorAntiAddictionDialogView);

  driver->Jump(TimeSpan::FromSeconds(75));  // a frame that stalls past the first moment
  driver->Step(2);
  AwaitText("One minute left", views::UIVexmoorAntiAddictionDialogView);
  driver->Jump(TimeSpan::FromSeconds(50));
  driver->Step(2);
  AwaitText("Good night", views::UIVexmoorAntiAddictionDialogView);
  EXPECT_FALSE(Application::IsQuitting());
  driver->Advance(5.5);
  Await([] { return Application::IsQuitting(); }, "the end of play");
  EXPECT_FALSE(driver->Shows(Language::ExitAppHint())) << "quietly";
}

// The game hall: its member comes by the hall's name, sees the hall's missions and the club's badge, pays on the hall's
// own page, and the hall hears when they leave.
class GameHallJourney : public PortalJourney {
 protected:
  static constexpr std::string_view HallName = "HazelOfTheHall";

  explicit GameHallJourney(std::string_view hallName = HallName)
      : PortalJourney(GameHallRow, R"({"hall-7": {"Level": 3, "Year": true}})",
                      nlohmann::json{{"hall-7", hallName}}.dump()) {
    const std::string key = portal.channel.AccountSignature(AccountType::Default, "hall-7");
    secrets.push_back(key);
    launchArguments = {"-TavixGameHall", "ID=hall-7,Key=" + key + ",PfKey=pf-7,PROCPARA=p"};
    Configure(R"({"EnabledGuestRegist": false, "ControlSwitches": {"TavixGame": true}})");
  }

  // How often the server, standing in for the hall, has been told of that action of the player.
  size_t Told(int32_t action) const {
    const std::string line = Format("The hall is told: action {0} of hall-7 (user {1})", action, m_userId);
    size_t count = 0;
    const std::string written = server.Log();
    for (size_t at = written.find(line); at != std::string::npos; at = written.find(line, at + line.size())) ++count;
    return count;
  }
  // The server's time is real and the client may have gone, so this reads the server's log for a bounded while, and
  // steps no frame.
  void AwaitTold(int32_t action) const {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (Told(action) == 0) {
      if (std::chrono::steady_clock::now() > limit) FAIL() << "the hall was not told of action " << action;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }

  int32_t m_userId = 0;  // the player's, once in the game
};

TEST_F(GameHallJourney, ANewPlayerTakesTheHallsName) {
  Play();
  EXPECT_EQ(Me().NickName(), HallName) << "not a name drawn while the hall kept silent";
  EXPECT_EQ(PlatformManager::CurrentPlatform().AccountName(), HallName);
  AwaitText(HallName);
}

// The hall may call its user what the game refuses: the player comes in by a name of the game's own, at once.
struct LongHallNameJourney : GameHallJourney {
  static constexpr std::string_view Refused = "AHallNameLongerThanTheGameTakes";
  LongHallNameJourney() : GameHallJourney(Refused) {}
};

TEST_F(LongHallNameJourney, ANameThatTheGameRefusesGivesWayToOneOfItsOwn) {
  Play();
  EXPECT_NE(Me().NickName(), Refused);
  EXPECT_FALSE(Me().NickName().empty());
}

// The report goes out while the player is still signed in: once the connection has closed, nobody is.
TEST_F(GameHallJourney, SigningOutIsReportedOnceBeforeTheConnectionCloses) {
  Play();
  m_userId = Me().UserId();
  Open(views::UISettingView);
  const bool isGuest = AuthController::Instance().IsAnyGuest();
  Click("UISettingView/logout");
  if (isGuest) Answer();
  AwaitView(views::UILoginView);
  AwaitTold(SignedOut);
  EXPECT_THAT(server.Log(), ContainsRegex("action 9 of hall-7 \\(user [0-9]+\\), level [0-9]+, online [0-9]+ s"));
  driver->Advance(2);
  EXPECT_EQ(Told(SignedOut), 1u);
}

TEST_F(GameHallJourney, QuittingFromTheLobbyIsReportedOnce) {
  Play();
  m_userId = Me().UserId();
  Click("UILobbyView/exit");
  AwaitText(Language::ExitAppHint());
  Answer();
  ASSERT_TRUE(Application::IsQuitting());
  Exit();
  AwaitTold(Exits);
  EXPECT_THAT(server.Log(), ContainsRegex("action 13 of hall-7 \\(user [0-9]+\\), level [0-9]+, online [0-9]+ s"));
  EXPECT_EQ(std::tuple(Told(Exits), Told(SignedOut)), std::tuple(1u, 0u));
}

TEST_F(GameHallJourney, TheHallsMissionsAndTheClubBadgeShow) {
  Play();
  const std::string badge = "UILobbyView/myHead/_tavixGameVip/_vipLevel";
  AwaitNode(badge);
  EXPECT_EQ(driver->Get<Image>(badge).Sprite().Name, "Art/TavixGame/Vip3.svg");
  Photograph("UILobbyView-gameHall");

  Open("UILobbyView/tavixGame", views::UITavixGameMissionView);
  AwaitText("Welcome to the Hall", views::UITavixGameMissionView);
  Shut(views::UITavixGameMissionView);
  Open("UILobbyView/tavixGameVip", views::UITavixGameMissionVIPView);
  AwaitText("Hello, Member", views::UITavixGameMissionVIPView);
  Shut(views::UITavixGameMissionVIPView);

  const auto showsABadge = [&](const std::string& view) {
    for (const auto& badge : driver->Get(view).GetComponentsInChildren<UITavixGameVip>())
      if (badge->GetNode().ActiveInHierarchy() && badge->GetNode().Find("_vipLevel")->ActiveInHierarchy()) return true;
    return false;
  };
  Open("UILobbyView/moreModes", views::UIChooseFightModeView);
  Open("UIChooseFightModeView/quick", views::UIMatchingView);
  Await([&] { return showsABadge(views::UIMatchingView); }, "the badge on the own row of the matching");
  Photograph("UIMatchingView-gameHall");
  Click("UIMatchingView/cancel");
  AwaitClosed(views::UIMatchingView);

  Open("UIChooseFightModeView/room", views::UIChooseFunModeView);
  Open("UIChooseFunModeView/props", views::UIRoomView);
  Await([&] { return showsABadge(views::UIRoomView); }, "the badge on the own seat");
}

TEST_F(GameHallJourney, ThePayAddressReachesTheHallWhole) {
  Play();
  Open("UILobbyView/togRecommend", views::UIShopView);
  Click("UIShopView/togDiamond");
  Click("UIShopView/Goods_Diamond_330");
  Await([&] { return !portal.opened.empty(); }, "the pay page");
  const std::string launcher = portal.opened.back();
  EXPECT_THAT(launcher,
              StartsWith("tavixgameprotocol:///openembedwebdialog Caption=充值 Width=690 Height=450 New=1 Url="));
  const std::string url = launcher.substr(launcher.find("Url=") + 4);
  EXPECT_EQ(url.find(' '), std::string::npos) << url;
  EXPECT_THAT(url, StartsWith("https://hall.invalid/pay?"));
}

}  // namespace
}  // namespace client
