#include <gmock/gmock.h>

#include "appcore/fight/FightManager.h"
#include "appcore/fight/modes/PVEFightController.h"
#include "appcore/managers/progression/MissionManager.h"
#include "appcore/shell/NetPinger.h"
#include "client/platform/login/LoginTexts.h"
#include "client/screens/lobby/LobbyTexts.h"
#include "client/screens/lobby/SubSystemUnlockController.h"
#include "client/ui/Views.h"
#include "client/ui/settings/CustomConfig.h"
#include "client/ui/text/Language.h"
#include "engine/app/Application.h"
#include "journeys/support/FightJourney.h"
#include "models/fight/FightStateId.h"
#include "models/general/Misc.h"
#include "models/player/Player.h"
#include "models/progression/ScoreManager.h"
#include "views/Award.h"
#include "views/BindPhone.h"
#include "views/Contest.h"
#include "views/Lobby.h"
#include "views/Room.h"
#include "views/Shop.h"

namespace client {
namespace {

using LobbyJourney = support::Journey;

TEST_F(LobbyJourney, PowerIsBoughtWithDiamonds) {
  Play();
  Photograph(views::UILobbyView);
  const int32_t power = MyRecord().Power(), diamonds = MyRecord().Diamond();

  Open("UILobbyView/power", views::UIBuyPowerView);
  Photograph(views::UIBuyPowerView);
  Click("UIBuyPowerView/buy");
  AwaitClosed(views::UIBuyPowerView);

  AwaitText(std::to_string(power + 15), "UILobbyView/power");
  AwaitText(std::to_string(diamonds - 10), "UILobbyView/diamonds");
}

// The role sways only for a while after the player acts, so a lobby left alone is not drawn at all.
TEST_F(LobbyJourney, TheRoleSettlesWhenLeftAloneAndStirsOnInput) {
  Play();
  driver->Advance(4);
  driver->CountDrawnFrames(5);
  EXPECT_EQ(driver->CountDrawnFrames(30), 0);

  driver->MoveTo({0, 0});
  EXPECT_GT(driver->CountDrawnFrames(30), 20);
  driver->Advance(4);
  driver->CountDrawnFrames(5);
  EXPECT_EQ(driver->CountDrawnFrames(30), 0);
}

// The still lobby holds only the choice of modes built ahead; that screen, once open, builds the two that follow it.
TEST_F(LobbyJourney, ItsSlowestScreensAreBuiltAheadOneStepAwayAndStayClosed) {
  const auto builtAndClosed = [](const client::ViewName& name) {
    return UIViewManager::GetView(name) && !UIViewManager::ViewIsShow(name);
  };
  Play();
  driver->Advance(1.5);
  EXPECT_TRUE(builtAndClosed(views::UIChooseFightModeView));
  EXPECT_FALSE(UIViewManager::GetView(views::UIRoomView));
  EXPECT_FALSE(UIViewManager::GetView(views::UIMatchingView));
  EXPECT_TRUE(UIViewManager::ViewIsShow(views::UILobbyView));

  Open("UILobbyView/moreModes", views::UIChooseFightModeView);
  driver->Advance(1);
  for (const client::ViewName& name : {views::UIRoomView, views::UIMatchingView})
    EXPECT_TRUE(builtAndClosed(name)) << name.Text();
}

TEST_F(LobbyJourney, QuickMatchCanBeCancelledAndReachesAFight) {
  Play();
  Open("UILobbyView/moreModes", views::UIChooseFightModeView);
  Photograph(views::UIChooseFightModeView);

  Open("UIChooseFightModeView/casual", views::UIChooseFunModeView);
  Photograph(views::UIChooseFunModeView);
  Shut(views::UIChooseFunModeView);

  Open("UIChooseFightModeView/quick", views::UIMatchingView);
  Click("UIMatchingView/cancel");
  AwaitClosed(views::UIMatchingView);

  Click("UIChooseFightModeView/ranked");
  const int32_t opening = Misc::Get()->ScoreOfMatchFight;
  AwaitToast(Language::UnlockMode(ScoreManager::Instance().GetItem(opening)->Name, opening));

  bool started = false;
  FightManager::Instance().OnNotifyStartFight.Add(this, [&] { started = true; });
  Click("UIChooseFightModeView/quick");
  Await([&] { return started; }, "the fight");
  AwaitClosed(views::UIMatchingView);
}

// Three pings of 200 ms or more within 15 s warn the player once, if he wants it, and the count starts anew; slow pings
// spread wider apart say nothing.
TEST_F(LobbyJourney, ThreeSlowPingsInAWhileWarnOnceIfThePlayerWantsIt) {
  Play();
  NetPinger& pinger = NetPinger::Instance();
  pinger.Stop();        // the stepped clock makes every real ping look slow: only the test's own count
  driver->Advance(16);  // and whatever those counted has gone
  CustomConfig::PingHint.Set(true);
  toasts.clear();
  const auto ping = [&](std::initializer_list<int64_t> times) {
    for (const int64_t time : times) {
      pinger.Time = time;
      pinger.OnTimeChanged(pinger);
    }
    return std::ranges::count(toasts, Language::NetPingTooSlow());
  };
  EXPECT_EQ(ping({250, 199, 250}), 0);
  EXPECT_EQ(ping({200}), 1);
  EXPECT_EQ(ping({250, 250}), 1);  // counted afresh after the warning
  driver->Advance(16);
  EXPECT_EQ(ping({250, 250}), 1);  // the earlier two are out of the while
  EXPECT_EQ(ping({250}), 2);
  CustomConfig::PingHint.Set(false);
  EXPECT_EQ(ping({250, 250, 250}), 2);
}

TEST_F(LobbyJourney, APhoneIsAddedForAGiftAndTheGameIsLeftFromTheLobby) {
  Play();
  Open("UILobbyView/bindPhone", views::UIBindPhoneView);
  Photograph(views::UIBindPhoneView);
  Type("UIBindPhoneView/_phone", "13800138001");
  Click("UIBindPhoneView/getCode");
  AwaitToast(Language::SMSAuthCodeSent());
  Type("UIBindPhoneView/_authcode", server.LastSmsCode());
  Click("UIBindPhoneView/submit");
  AwaitView(views::UIAwardView);
  AwaitClosed(views::UIBindPhoneView);
  Click("UIAwardView/m_buttonText");
  AwaitClosed(views::UIAwardView);
  EXPECT_FALSE(MyRecord().Mobile().empty());
  EXPECT_FALSE(driver->Find("UILobbyView/bindPhone"));

  Click("UILobbyView/exit");
  AwaitText(Language::ExitAppHint());
  Answer();
  EXPECT_TRUE(Application::IsQuitting());
}

// A VIP's maximum would not follow the table.
struct LobbyWithoutVipJourney : support::Journey {
  LobbyWithoutVipJourney() : Journey({{"Server/Newcomer.json", R"({"VipDays": -1})"}}) {}
};

TEST_F(LobbyWithoutVipJourney, PowerComesBackUpToTheMaximum) {
  Play();
  const int32_t power = MyRecord().Power();
  Exit();
  // A higher maximum leaves the player short, as playing levels would.
  server.Override("Misc.json", R"({"RestorePowerInternal": 1, "RestorePowerDelta": 4, "MaxRestorePower": 37})");
  server.Kill();
  server.Start();
  Play();
  Await([&] { return MyRecord().Power() >= power + 7; }, "full power");
  EXPECT_EQ(MyRecord().Power(), power + 7);
}

// Here the client itself may advance the mission, which spares the journey a whole fight.
struct GatedLobbyJourney : support::Journey {
  GatedLobbyJourney() : Journey({{"MissionDefines.json", R"({"Unlock_Growth": {"EntityType": "ClientMission"}})"}}) {}
};

TEST_F(GatedLobbyJourney, AViewStaysShutUntilItsMissionIsDone) {
  Play();
  Open("UILobbyView/growth", views::UISubsystemUnlockProgressView);
  AwaitText("0/1", views::UISubsystemUnlockProgressView);
  EXPECT_FALSE(UIViewManager::ViewIsShow(views::UIGrowView));
  Photograph(views::UISubsystemUnlockProgressView);
  Shut(views::UISubsystemUnlockProgressView);

  SubSystemUnlockController::Instance().Check();
  MissionManager::Instance().ReportAddProgress("Unlock_Growth");
  AwaitView(views::UISubsystemUnlockHintView);  // the goal reached, told once
  EXPECT_FALSE(UIViewManager::ViewIsShow(views::UISubsystemUnlockProgressView));
  AwaitNode("UISubsystemUnlockHintView/_other");
  Photograph(views::UISubsystemUnlockHintView);
  Click("UISubsystemUnlockHintView/_other");
  Await([] { return Me().Settings().find("Unlock_Growth.Told") != std::string::npos; }, "the news kept as told");

  AwaitView(views::UIGrowView);
  Photograph(views::UIGrowView);
  Click("UIGrowView/divisionTab");
  Photograph("UIGrowView-Divisions");
  Open("UIGrowView/help", views::UIDivisionHelpView);
  Photograph(views::UIDivisionHelpView);
}

// A feature that opened while no result screen waited for its news, as when the client ended on the way back to the
// lobby, is told at the next lobby, also after a restart, and once it has been seen out. A client that ends while
// the news opens tells it again.
TEST_F(GatedLobbyJourney, AFeatureOpenedOnTheWayBackIsToldAtTheNextLobbyOnce) {
  const auto told = [] { return Me().Settings().find("Unlock_Growth.Told") != std::string::npos; };
  Play();
  MissionManager::Instance().ReportAddProgress("Unlock_Growth");
  Await([] { return Me().MissionRecords.Find("Unlock_Growth")->State() == MissionState::Finished; }, "the unlock");
  driver->Advance(1);
  EXPECT_FALSE(UIViewManager::ViewIsShow(views::UISubsystemUnlockHintView));
  Exit();

  Play();
  AwaitView(views::UISubsystemUnlockHintView);
  driver->Advance(0.3);
  Exit();

  Play();
  AwaitView(views::UISubsystemUnlockHintView);
  AwaitText("Growth", views::UISubsystemUnlockHintView);
  driver->Advance(1);
  EXPECT_FALSE(told());
  Shut(views::UISubsystemUnlockHintView);
  Await(told, "the news kept as told");
  Open("UILobbyView/power", views::UIBuyPowerView);
  Shut(views::UIBuyPowerView);
  driver->Advance(1);
  EXPECT_FALSE(UIViewManager::ViewIsShow(views::UISubsystemUnlockHintView));
  Exit();

  Play();
  driver->Advance(2);
  EXPECT_FALSE(UIViewManager::ViewIsShow(views::UISubsystemUnlockHintView));
}

// Without a restart, the news waits for the lobby to be uncovered.
TEST_F(GatedLobbyJourney, AFeatureOpenedBehindAScreenIsToldOnceTheLobbyIsUncovered) {
  Play();
  Open("UILobbyView/power", views::UIBuyPowerView);
  MissionManager::Instance().ReportAddProgress("Unlock_Growth");
  Await([] { return Me().MissionRecords.Find("Unlock_Growth")->State() == MissionState::Finished; }, "the unlock");
  driver->Advance(1);
  EXPECT_FALSE(UIViewManager::ViewIsShow(views::UISubsystemUnlockHintView));
  Shut(views::UIBuyPowerView);
  AwaitView(views::UISubsystemUnlockHintView);
}

// Contests open after three matches or levels; here the server wants one level.
struct LevelGatedLobbyJourney : support::FightJourney {
  LevelGatedLobbyJourney() : FightJourney(Overrides()) {}

  static std::map<std::string, std::string> Overrides() {
    auto overrides = support::BriskFights();
    support::Patch(overrides, "MissionDefines.json", R"({"Unlock_Contests": {"MaxProgress": 1}})");
    return overrides;
  }

  // Plays the first level to its end by the fight's controller alone: the level's screen has journeys of its own.
  void PassTheFirstLevel() {
    FightManager& fights = FightManager::Instance();
    fights.OnNotifyStartFight.Clear();
    ASSERT_EQ(fights.StartFight("Map_Orchard01", {}, {}), 0);
    Await([&] { return static_cast<bool>(fights.Controller()); }, "the level");
    const auto level = fights.Controller().As<PVEFightController>();
    level->ReportReady();
    Await([&] { return level->FightDataIsInited(); }, "its board");
    level->ReportStandby();
    Await([&] { return level->StateId() == PVEFightStateId::ReadyBattleState; }, "its opening");
    level->ReportReadyEnd();
    const auto isOver = [&] { return level->MyContext()->BattleEnded() || level->MyContext()->CompletedBattle(); };
    LineGrid::PairList moves;
    const auto findMoves = [&] {
      moves.clear();
      level->ShownLineGridOf(level->MyContext()->Union())->DetectConnectCellPair(0, &moves);
      return !moves.empty();
    };
    while (!isOver()) {
      Await([&] { return isOver() || findMoves(); }, "a move");
      if (isOver()) break;
      const auto confirmed = level->MyLineGrid()->GetCell(moves[0].EndCell->Id());
      const int32_t hitPoints = confirmed->HP();
      ASSERT_EQ(level->ConnectLineCell(*moves[0].StartCell, *moves[0].EndCell), 0);
      Await([&] { return confirmed->HP() != hitPoints || isOver(); }, "the answer to a link", 10);
    }
    Await([&] { return level->StateId() == PVEFightStateId::WaitFinalSettleState; }, "the settlement");
    level->Quit();
    Await([&] { return !fights.Controller(); }, "the way back");
  }
};

TEST_F(LevelGatedLobbyJourney, AnAdventureLevelOpensTheContests) {
  Play();
  Open("UILobbyView/moreModes", views::UIChooseFightModeView);
  AwaitText("more to play", "UIChooseFightModeView/contest");
  Open("UIChooseFightModeView/contest", views::UISubsystemUnlockProgressView);
  EXPECT_FALSE(UIViewManager::ViewIsShow(views::UIContestListView));
  Photograph("UISubsystemUnlockProgressView-contests");
  Shut(views::UISubsystemUnlockProgressView);

  PassTheFirstLevel();
  EXPECT_EQ(MyRecord().LastPassedPVELevelName(), "Orchard01");
  Await([&] { return !driver->Shows("more to play", "UIChooseFightModeView/contest"); }, "the open tile");
  Open("UIChooseFightModeView/contest", views::UIContestListView);
}

}  // namespace
}  // namespace client
