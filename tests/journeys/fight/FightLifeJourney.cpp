#include <gmock/gmock.h>

#include "appcore/fight/FightManager.h"
#include "appcore/managers/play/FightMatchManager.h"
#include "client/fight/fight/props/BasePropsOperationPnl.h"
#include "client/fight/fight/status/FightPlayerStatus.h"
#include "client/ui/Views.h"
#include "journeys/support/FightJourney.h"
#include "support/network/DelayedRelay.h"
#include "views/Fight.h"
#include "views/Lobby.h"

namespace client {
namespace {

using namespace std::chrono_literals;

const client::ViewName& View = views::UILinePVPFightView;

// What one link and one skill leave on the screen, and the widgets that a fight fills; a handler that a second fight
// adds again shows here twice.
struct Echoes {
  int lines = 0, clears = 0, trails = 0, missiles = 0, statuses = 0, buttons = 0;
  bool operator==(const Echoes&) const = default;
  friend std::ostream& operator<<(std::ostream& out, const Echoes& echoes) {
    return out << Format("{0} lines, {1} clears, {2} trails, {3} missiles, {4} statuses, {5} buttons", echoes.lines,
                         echoes.clears, echoes.trails, echoes.missiles, echoes.statuses, echoes.buttons);
  }
};

int CountShown(const Node& top, std::string_view name) {
  int count = 0;
  for (const Ref<Node>& child : top.Children()) {
    if (!child->ActiveSelf()) continue;
    count += (child->Name() == name) + CountShown(*child, name);
  }
  return count;
}

// The gateway is reached through a relay, so that the connection can be lost while the server runs on.
struct FightLifeJourney : support::FightJourney {
  static std::map<std::string, std::string> WithProps() {
    auto overrides = support::BriskFights("Board_Maze");
    support::Patch(overrides, "ChessboardDefines.json", R"({"Rules_Hard": {"AdditionalSkills": ["ZhaDan_1"]}})");
    return overrides;
  }
  FightLifeJourney() : FightJourney(WithProps()) { SetGateway(relay.Url()); }

  Node& ViewNode() const { return UIViewManager::GetView(View)->GetNode(); }

  // Links a pair and fires the first skill, then counts what the screen shows of both.
  Echoes LinkAndFire() {
    const LineCellPair move = *FindMove();
    Tap(*move.StartCell);
    Tap(*move.EndCell);
    Echoes echoes{.lines = CountShown(ViewNode(), "LinkLine"),
                  .clears = CountShown(ViewNode(), "act_clear"),
                  .trails = CountShown(ViewNode(), "Trail")};
    driver->Advance(1.5);  // lets them go
    const auto buttons = SkillButtons();
    echoes.buttons = static_cast<int>(buttons.size());
    Subscriptions scope;
    bool isFired = false;
    buttons.at(0)->Skill()->OnFireEvent.Add(&scope, [&] { isFired = true; });
    driver->PressKey(Key::Digit1);
    Await([&] { return isFired; }, "the firing", 10);
    echoes.missiles = CountShown(ViewNode(), "Missile");
    echoes.statuses = static_cast<int>(ViewNode().GetComponentsInChildren<FightPlayerStatus>().size());
    return echoes;
  }

  void AwaitIntroduction() {
    FightMatchManager::Instance().StartQuickMatch("Map_Fun_Solo_Props");
    AwaitView(View);
    AwaitText("You play on");
  }

  void AwaitEnding() {
    ClearBoard();
    AwaitText("You win!");
  }

  // The one question that a lost connection asks; its answer connects again, and the fight is taken up where it is.
  void Reconnect() {
    const int32_t connections = relay.ConnectionCount();
    relay.Sever();
    AwaitText(Language::NetworkDisconnected());
    Answer();
    Await([&] { return relay.ConnectionCount() > connections; }, "a new connection");
  }

  support::DelayedRelay relay{server.Url("tcp"), 0ms};
};

TEST_F(FightLifeJourney, ASecondFightOnThePooledViewDoublesNothing) {
  Play();
  std::vector<Echoes> fights;
  std::vector<const Node*> views;
  for (int fight = 0; fight < 3; ++fight) {
    StartMatch("Map_Fun_Solo_Props");
    views.push_back(&ViewNode());
    fights.push_back(LinkAndFire());
    if (fight == 0) {
      Escape();
    } else if (fight == 1) {
      AwaitEnding();
      Exit();  // the winner leaves before the results
      Play();
      // The growth ladder that the win opened is told at the lobby, since the results that would have told it never
      // came.
      AwaitView(views::UISubsystemUnlockHintView);
      Shut(views::UISubsystemUnlockHintView);
    }
  }
  EXPECT_EQ(fights[0], (Echoes{.lines = 1, .clears = 2, .trails = 2, .missiles = 1, .statuses = 6, .buttons = 3}));
  EXPECT_EQ(fights[1], fights[0]) << "after an escape";
  EXPECT_EQ(fights[2], fights[0]) << "after a win";
  EXPECT_EQ(views[0], views[1]) << "one view serves both fights";
}

TEST_F(FightLifeJourney, QuittingInTheIntroductionTheBattleOrTheEndingIsClean) {
  Play();
  AwaitIntroduction();
  Escape();
  EXPECT_TRUE(UIViewManager::ViewIsShow(views::UILobbyView));

  StartMatch("Map_Fun_Solo_Props");
  LinkPair();
  Escape();

  AwaitIntroduction();
  Exit();
  Launch();
  AwaitBattle(View);
  LinkPair();
  Exit();
  Launch();
  AwaitView(View);
  AwaitEnding();
  Exit();
  Play();
  EXPECT_FALSE(FightManager::Instance().Controller()) << "a settled fight is not taken up again";
}

TEST_F(FightLifeJourney, ALostConnectionInTheIntroductionTheBattleOrTheEndingIsClean) {
  Play();
  AwaitIntroduction();
  Reconnect();
  AwaitBattle(View);

  LinkPair();
  const int32_t left = Board().LineGrid()->DestroyableCellsCount();
  Reconnect();
  AwaitBattle(View);
  EXPECT_EQ(Board().LineGrid()->DestroyableCellsCount(), left);
  EXPECT_TRUE(driver->Shows(Format("{0} left", left)));

  AwaitEnding();
  Reconnect();
  AwaitLobby();
  EXPECT_FALSE(FightManager::Instance().Controller());
  EXPECT_FALSE(UIViewManager::ViewIsShow(View));
}

}  // namespace
}  // namespace client
