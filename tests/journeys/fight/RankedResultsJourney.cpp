#include <gmock/gmock.h>

#include "appcore/fight/FightManager.h"
#include "appcore/managers/play/FightMatchManager.h"
#include "client/ui/Views.h"
#include "client/ui/views/UIEffectSceneView.h"
#include "journeys/support/FightJourney.h"
#include "models/account/PlayerStanding.h"
#include "models/progression/DivisionManager.h"
#include "views/Common.h"
#include "views/Fight.h"
#include "views/Lobby.h"
#include "views/Settlement.h"

namespace client {
namespace {

using testing::ElementsAre;

// Ranked play's results, where each close opens exactly one view, and the division moves.
struct RankedResultsJourney : support::FightJourney {
  explicit RankedResultsJourney(const std::map<std::string, std::string>& overrides = support::BriskFights())
      : FightJourney(Unlocked(overrides)) {
    UIViewManager::OnViewOpenEvent.Add(&m_owner, [this](UIBaseView&, const std::string& name) {
      // The share button's bubble, which shows its mission's award, is no step of the road.
      if (name != views::PFBWaitingView && name != views::UIEffectSceneView && name != views::UIBubbleHintView)
        opened.push_back(name);
    });
  }

  // Nothing waits to be unlocked, so that no greeting covers the views.
  static std::map<std::string, std::string> Unlocked(std::map<std::string, std::string> overrides) {
    support::Patch(overrides, "MissionDefines.json", R"({"Unlock_Growth": {"State": "Taken", "Progress": 1},
      "Unlock_Contests": {"State": "Taken", "Progress": 3}})");
    return overrides;
  }

  // Photographs the view, leaves it by its button, and returns what opened then. All players open above the view.
  std::vector<std::string> GoOnFrom(const std::string& view, const std::string& button = "continue") {
    AwaitView(view);
    AwaitNode(view + "/" + button);
    driver->Advance(1.2);
    Photograph(view);
    opened.clear();
    Click(view + "/" + button);
    if (button == "allPlayers") {
      AwaitView(views::UISoloModeFightResultView);
      return opened;
    }
    AwaitClosed(view);
    driver->Advance(0.5);
    return opened;
  }

  void ExpectTheFightIsGone() {
    EXPECT_FALSE(FightManager::Instance().Controller());
    for (const client::ViewName& view :
         {views::UILinePVPFightView, views::UILastStandFightView, views::UICompetitionPersonalFightResultView,
          views::UISoloModeFightResultView, views::UILastStandModeSettleView})
      EXPECT_FALSE(UIViewManager::ViewIsShow(view)) << view.Text();
  }

  std::vector<std::string> opened;

 private:
  Object m_owner;
};

struct LastStandResultsJourney : RankedResultsJourney {
  LastStandResultsJourney() : RankedResultsJourney(QuickLastStands()) {}

  static std::map<std::string, std::string> QuickLastStands() {
    auto overrides = support::BriskFights();
    support::Patch(overrides, "ChessboardDefines.json", R"({"Rules_LastStand": {"EnableLastStandModeSpawnerTime": 1000,
      "LastStandModeSpawner": [{"FightingPlayersMaxPercent": 1, "ReadyDuration": 50, "SpawnSpeed": 600,
      "SpawnTimes": 12}]}})");
    return overrides;
  }
};

// Ranked play takes turns between the classic board and the last stand.
TEST_F(LastStandResultsJourney, ALastStandAndThenARankedFightOpenOneViewAtEachClose) {
  Play();
  StartMatch("Map_LastStand", views::UILastStandFightView);
  for (const char* wayOn : {"again", "lobby"}) {
    EXPECT_THAT(GoOnFrom(views::UIRankScoreFightResultView), ElementsAre(views::UIRankDivisionFightResultView));
    std::vector<std::string> next = GoOnFrom(views::UIRankDivisionFightResultView);
    if (next == std::vector<std::string>{views::UILastStandRankTop3View})
      next = GoOnFrom(views::UILastStandRankTop3View);
    EXPECT_THAT(next, ElementsAre(views::UILastStandModeSettleView));
    GoOnFrom(views::UILastStandModeSettleView, wayOn);
  }
  ExpectTheFightIsGone();
  AwaitView(views::UILobbyView);

  StartMatch("Map_Competition_Solo_Props");
  ClearBoard();
  EXPECT_THAT(GoOnFrom(views::UIRankScoreFightResultView), ElementsAre(views::UIRankDivisionFightResultView));
  EXPECT_THAT(GoOnFrom(views::UIRankDivisionFightResultView), ElementsAre(views::UISoloModeMVPSettlementView));
  EXPECT_THAT(GoOnFrom(views::UISoloModeMVPSettlementView), ElementsAre(views::UITakePVPDropPointView));
  EXPECT_THAT(GoOnFrom(views::UITakePVPDropPointView), ElementsAre(views::UICompetitionPersonalFightResultView));
  EXPECT_THAT(GoOnFrom(views::UICompetitionPersonalFightResultView, "allPlayers"),
              ElementsAre(views::UISoloModeFightResultView));
  GoOnFrom(views::UISoloModeFightResultView, "lobby");
  ExpectTheFightIsGone();
  AwaitView(views::UILobbyView);
}

// A win lifts the player into the next division; their robots then clear their boards while the player waits.
struct DivisionJourney : RankedResultsJourney {
  DivisionJourney() : RankedResultsJourney(PromotingWins()) {}

  static std::map<std::string, std::string> PromotingWins() {
    // The robots link about twice a second, slowly enough that a player on a loaded machine finishes first, and clear
    // the board in about twelve seconds when he waits. The race goes on past the first finisher for at most a second.
    return support::BriskFights("Board_Picnic", 500, R"({"Awards": {"DivisionExp": [270, -15, -15, -15, -15, -15]},
      "SeriousDuration": 1000})");
  }

  static std::string DivisionOf(int32_t exp) { return DivisionManager::Instance().GetItem(exp)->Name; }

  // Waits out the robots, takes the division view's offer if there is one, and leaves for the lobby.
  void LoseAndProtect(bool byAd) {
    FightMatchManager::Instance().StartQuickMatch("Map_Competition_Solo");
    GoOnFrom(views::UIRankScoreFightResultView);
    AwaitView(views::UIRankDivisionFightResultView);
    if (byAd) {
      AwaitNode("UIRankDivisionFightResultView/offer");
      driver->Advance(0.5);
      Photograph("UIRankDivisionFightResultView-offer");
      Click("UIRankDivisionFightResultView/offer");
    }
    AwaitNode("UIRankDivisionFightResultView/_protectDivisionIsAppliedLabel");
    AwaitText(DivisionOf(270), views::UIRankDivisionFightResultView);
    std::vector<std::string> next = GoOnFrom(views::UIRankDivisionFightResultView);
    if (next == std::vector<std::string>{views::UILastStandRankTop3View})
      next = GoOnFrom(views::UILastStandRankTop3View);
    if (next == std::vector<std::string>{views::UILastStandModeSettleView}) {
      GoOnFrom(views::UILastStandModeSettleView, "lobby");
    } else {
      GoOnFrom(views::UISoloModeMVPSettlementView);
      GoOnFrom(views::UITakePVPDropPointView);
      GoOnFrom(views::UICompetitionPersonalFightResultView, "lobby");
    }
    ExpectTheFightIsGone();
    AwaitView(views::UILobbyView);
  }
};

TEST_F(DivisionJourney, ANewDivisionIsCelebratedAndAnAdKeepsItAfterTheFreeGuardIsSpent) {
  Play();
  StartMatch("Map_Competition_Solo");
  ClearBoard();
  GoOnFrom(views::UIRankScoreFightResultView);
  AwaitText(Language::GetText("ResultPromoted"), views::UIRankDivisionFightResultView);
  EXPECT_TRUE(driver->Find("UIRankDivisionFightResultView/PFBDivisionUp"));
  driver->Advance(0.3);
  Photograph("UIRankDivisionFightResultView-promoted");
  GoOnFrom(views::UIRankDivisionFightResultView);
  GoOnFrom(views::UISoloModeMVPSettlementView);
  GoOnFrom(views::UITakePVPDropPointView);
  GoOnFrom(views::UICompetitionPersonalFightResultView, "lobby");
  AwaitView(views::UILobbyView);
  EXPECT_EQ(Me().DivisionExp(), 270);

  LoseAndProtect(false);  // a last stand, and the guard that comes with a promotion
  LoseAndProtect(true);   // on the classic board
  Await([] { return !Me().DivisionInProtectionByAd(); }, "the spent ad guard");
  EXPECT_EQ(Me().DivisionExp(), 270);
}

}  // namespace
}  // namespace client
