#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "appcore/account/AuthController.h"
#include "appcore/live/LiveConfiguration.h"
#include "appcore/web/WebClientManager.h"
#include "client/platform/portal/UITavixGameVip.h"
#include "client/ui/Views.h"
#include "engine/app/Application.h"
#include "engine/services/Desktop.h"
#include "journeys/support/Journey.h"
#include "support/network/StandInChannel.h"
#include "views/Lobby.h"
#include "views/Mission.h"
#include "views/Portal.h"
#include "views/Room.h"
#include "views/Shop.h"

namespace client {
namespace {

using testing::Contains, testing::HasSubstr, testing::Not, testing::StartsWith;

// The portals' rows of the platform table.
constexpr int32_t FirstPortalRow = 30;
constexpr int32_t GameHallRow = 1;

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
  PortalJourney(int32_t row, const std::string& members = "{}")
      : Journey({{"Server/ChannelStandIns.json", support::StandInChannel{row}.Table(members)}}), portal(row) {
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

// The game hall: its member sees the hall's missions and the club's badge, and pays on the hall's own page.
class GameHallJourney : public PortalJourney {
 protected:
  GameHallJourney() : PortalJourney(GameHallRow, R"({"hall-7": {"Level": 3, "Year": true}})") {
    const std::string key = portal.channel.AccountSignature(AccountType::Default, "hall-7");
    secrets.push_back(key);
    launchArguments = {"-TavixGameHall", "ID=hall-7,Key=" + key + ",PfKey=pf-7,PROCPARA=p"};
    Configure(R"({"EnabledGuestRegist": false, "ControlSwitches": {"TavixGame": true}})");
  }
};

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

  Open("UILobbyView/moreModes", views::UIChooseFightModeView);
  Open("UIChooseFightModeView/room", views::UIChooseFunModeView);
  Open("UIChooseFunModeView/props", views::UIRoomView);
  Await(
      [&] {
        for (const auto& seat : driver->Get(views::UIRoomView).GetComponentsInChildren<UITavixGameVip>())
          if (seat->GetNode().ActiveInHierarchy() && seat->GetNode().Find("_vipLevel")->ActiveInHierarchy())
            return true;
        return false;
      },
      "the badge on the own seat");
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
