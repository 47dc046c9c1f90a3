#include "appcore/fight/FightManager.h"
#include "appcore/managers/play/ContestManager.h"
#include "appcore/platform/PlatformManager.h"
#include "client/chat/ChatController.h"
#include "client/fight/fight/RestoredBattle.h"
#include "client/fight/fight/views/BaseLineFightView.h"
#include "client/screens/notice/UIGameNoticeShowView.h"
#include "client/ui/Views.h"
#include "client/ui/hints/HintUtility.h"
#include "common/core/ScopeExit.h"
#include "models/fight/props/PropsSkillStatus.h"
#include "serialisation/fight/BoardMessages.h"
#include "serialisation/fight/SettleMessages.h"
#include "serialisation/social/ChatMessages.h"
#include "views/Fight.h"
#include "views/Settlement.h"

namespace client {
namespace {

struct FightView : RestoredBattle {
  static constexpr const char* Hint = "Stuck? Try a prop!";

  // From the count before the battle into it, with a card in the player's hand.
  void Start(const std::string& map, const std::string& view = views::UILinePVPFightView) {
    Begin(map, view, 600'000, [](PVPRestoreFightSyncData& data) {
      data.StateId = PVPFightStateId::ReadyBattleState;
      data.RemainingTime = 1000;
      const auto card = New<PropsSkillStatus>();
      card->SyncId.Set(900);
      card->UserId.Set(Me);
      card->DefineName.Set("ChongLie_1");
      card->MaxCanFireCount.Set(2);
      data.Contexts.front()->PropsSkillsStatus.Add(card->EntityId(), card);
    });
    Deliver(NotifyStateChangedMsg{PVPFightStateId::RelaxedBattlingState, 60'000,
                                  ServerTimestamp::Instance().NowInMilliseconds() / 1000});
  }

  // One of the player's own pieces goes.
  static void ClearOne() {
    LineGrid& grid = *FightManager::Instance().Controller()->MyLineGrid();
    for (const auto& cell : grid.Cells.Values()) {
      if (cell->IsEmpty() || cell->Has(LineCellState::Destroyed)) continue;
      return cell->State.Set(cell->State() | LineCellState::Destroyed);
    }
  }
};

// With cards, a player who clears nothing for 10 s is told to try one, for 4 s and once in a fight; each piece that
// he clears starts the 10 s again. Without cards nobody is told.
TEST_F(FightView, AStuckPlayerIsToldOfTheCardsOnceAFight) {
  for (const std::string map : {"Map_Fun_Solo_Props", "Map_Fun_Solo"}) {
    SCOPED_TRACE(map);
    const bool withCards = map.ends_with("_Props");
    Start(map);
    Pass(6000);
    ClearOne();
    Pass(9800);
    EXPECT_FALSE(Shows(Hint)) << "the clear started the count again";
    Pass(400);
    EXPECT_EQ(Shows(Hint), withCards);
    if (withCards) Photograph("UsePropsHint");
    Pass(4000);
    EXPECT_FALSE(Shows(Hint));
    ClearOne();
    for (int tens = 0; tens < 3; ++tens) {
      Pass(10'500);
      EXPECT_FALSE(Shows(Hint)) << "once a fight";
    }
    server.Deliver(NotifyQuitFightMsg{map});
    UIViewManager::HidAllView();
    Settle();
  }
}

// In the guided race the guide tells the newcomer how to link, and the props wait for his first link: the 10 s count
// from there.
TEST_F(FightView, TheGuidedRaceRemindsOfTheCardsOnlyAfterTheFirstLink) {
  PlatformManager::Instance().Start();
  const ScopeExit stop([] { PlatformManager::Instance().Stop(); });
  Start("Map_Guide_Props", views::UIGuideFightView);
  for (int tens = 0; tens < 2; ++tens) {
    Pass(10'500);
    EXPECT_FALSE(Shows(Hint)) << "before the first link";
  }
  const LineGrid& grid = *FightManager::Instance().Controller()->MyLineGrid();
  const auto first = grid.GridLayout(1, 2), second = grid.GridLayout(1, 3);
  Deliver(NotifyConnectLineCellMsg{Me, 1, {{1, 2}, {1, 3}}, first, second});
  Pass(9800);
  EXPECT_FALSE(Shows(Hint));
  Pass(400);
  EXPECT_TRUE(Shows(Hint));
  server.Deliver(NotifyQuitFightMsg{"Map_Guide_Props"});
  UIViewManager::HidAllView();
  Settle();
}

// In the relaxed phase the clock counts down to the end of the serious phase that follows it; once that phase begins
// it counts what the server says is left.
TEST_F(FightView, TheEndClockOfTheRelaxedPhaseTakesInTheSeriousPhase) {
  Begin("Map_Fun_Solo", views::UILinePVPFightView, 600'000, [](PVPRestoreFightSyncData& data) {
    data.RemainingTime = 20'600;           // 20 s once the view has settled
    data.SeriousBattleStateDuration = 60;  // seconds
  });
  const auto clock = [&] { return driver.Get("UILinePVPFightView/endCountdown").Get("text").AsText(); };
  EXPECT_EQ(clock(), "1:20");
  Pass(5000);
  EXPECT_EQ(clock(), "1:15");
  Deliver(NotifyStateChangedMsg{PVPFightStateId::SeriousBattlingState, 45'000,
                                ServerTimestamp::Instance().NowInMilliseconds() / 1000});
  EXPECT_EQ(clock(), "0:45");
}

// The shield shows for as long as the invincibility lasts; a second one before the first has ended lasts its own
// length from then.
TEST_F(FightView, TheShieldLastsUntilTheLastInvincibilityEnds) {
  Start("Map_Fun_Solo_Props");
  auto& view = driver.Get<BaseLineFightView>("UILinePVPFightView");
  const auto shielded = [&] { return driver.Get("UILinePVPFightView/myCheckerboard").Get("shielded").AsBool(); };
  ASSERT_FALSE(shielded());
  view.ShowWuDiEffect(3000);
  Pass(1000);
  EXPECT_TRUE(shielded());
  view.ShowWuDiEffect(3000);
  Pass(2500);
  EXPECT_TRUE(shielded()) << "3.5 s after the first";
  Pass(600);
  EXPECT_FALSE(shielded());
}

// A broadcast in a race keeps off the board, the race's track with the players' marks on it, and what the player reads
// or presses, in the smallest window too.
TEST_F(FightView, ABroadcastKeepsOffTheBoardAndTheRacesTrack) {
  Start("Map_Fun_Solo");
  UIGameNoticeShowView::Show(1, "Double coins this weekend");
  for (const auto& [width, height] : {std::pair{800, 450}, {1333, 750}, {1600, 900}}) {
    SCOPED_TRACE(Format("{0}x{1}", width, height));
    driver.Resize(width, height);
    Pass(500);
    const Rect bar = driver.Get("UISystemBroadcastView/bar").WorldRect();
    EXPECT_THAT(CoveredIn(views::UILinePVPFightView, bar), testing::IsEmpty());
    for (const char* kept : {"myCheckerboard", "_clearCompletionProgress"})
      EXPECT_FALSE(bar.Overlaps(driver.Get(std::string("UILinePVPFightView/") + kept).WorldRect())) << kept;
    Photograph(Format("UISystemBroadcastView-race-{0}x{1}", width, height));
  }
}

// A broadcast in a race keeps off the player's own card, his cards and their counts, the chat's latest line and the
// rivals' cards, in the smallest window too: in a quick match with cards, five rivals and a long line in the chat, and
// in a room's race without cards, with one rival and with five.
TEST_F(FightView, ABroadcastKeepsOffTheCardsAndTheChatOfARace) {
  ChatController::Instance().Init();
  const ScopeExit stop([] { ChatController::Instance().UnInit(); });
  struct Race {
    const char* Map;
    int Rivals;
    bool Card;
  };
  for (const auto& race :
       {Race{"Map_Fun_Solo_Props", 5, true}, Race{"Map_Room_Solo", 1, false}, Race{"Map_Room_Solo", 5, false}}) {
    Begin(race.Map, views::UILinePVPFightView, 600'000, [&](PVPRestoreFightSyncData& data) {
      for (int more = 1; more < race.Rivals; ++more)
        AddPlayer(data, 2 + more, Rival + more, Format("Rival {0}", more),
                  data.Contexts.front()->OperateDeadlineTimestamp());
      if (!race.Card) return;
      const auto card = New<PropsSkillStatus>();
      card->SyncId.Set(900);
      card->UserId.Set(Me);
      card->DefineName.Set("ZhaDan_1");
      card->MaxCanFireCount.Set(2);
      data.Contexts.front()->PropsSkillsStatus.Add(card->EntityId(), card);
    });
    const auto line = New<ChatMessage>();
    line->ChatType = ChatType::Fight;
    line->Sender->NickName = "Rival 3";
    line->Content = "Nour has overtaken Rival 4, and says hello to everyone in the race!";
    Deliver(ReceiveChatMessageMsg{line});
    UIGameNoticeShowView::Show(1, "Double coins this weekend");
    for (const auto& [width, height] : {std::pair{800, 450}, {1333, 750}, {1600, 900}}) {
      SCOPED_TRACE(Format("{0} with {1} rivals at {2}x{3}", race.Map, race.Rivals, width, height));
      driver.Resize(width, height);
      Pass(500);
      const Rect bar = driver.Get("UISystemBroadcastView/bar").WorldRect();
      EXPECT_THAT(CoveredIn(views::UILinePVPFightView, bar), testing::IsEmpty());
      std::vector<std::string> kept{"myCheckerboard", "_clearCompletionProgress", "_myStatus", "thumbs", "_layout"};
      if (race.Card) kept.emplace_back("skillParent");
      for (const std::string& one : kept)
        EXPECT_FALSE(bar.Overlaps(driver.Get("UILinePVPFightView/" + one).WorldRect())) << one;
      Photograph(Format("UISystemBroadcastView-{0}-{1}-{2}x{3}", race.Map, race.Rivals, width, height));
    }
    server.Deliver(NotifyQuitFightMsg{race.Map});
    UIViewManager::HidAllView();
    Settle();
  }
  driver.Resize(1280, 720);
}

// One put out for idling as the last person of a race hears its end at once after his own settlement, as the fight
// closes, while his ending plays: the results open with the end, and the top player's card names who was ahead.
TEST_F(FightView, AnIdlersResultsOpenWithTheEndThatCameWhileHisEndingPlayed) {
  Start("Map_Fun_Solo");
  const auto settlement = [](bool ended) {
    auto result = New<TraditionalPvpFightResult>();
    result->MapName = "Map_Fun_Solo";
    result->LineGridName = "Board_Picnic";
    result->TargetUserId = Me;
    result->BattleEnded = ended;
    for (const int32_t userId : {Rival, Me}) {
      const auto& line = result->Results.emplace_back(New<TraditionalPvpPlayerFightResult>());
      line->PlayerInfo = New<PlayerInfo>();
      line->PlayerInfo->UserId = userId;
      line->PlayerInfo->NickName = userId == Me ? "Ann" : "Rex";
      line->Ranking = userId == Me ? 2 : 1;
      line->IsAFK = line->Escaped = line->Quitted = userId == Me;
    }
    result->PlayerInfo = result->Results[1]->PlayerInfo;
    result->Ranking = 2;
    return result;
  };
  FightManager::Instance().Controller()->MyContext()->IsAFK.Set(true);  // as the server tells first
  Deliver(NotifyFunModeSettleMsg{settlement(false)});
  Deliver(NotifyQuitFightMsg{"Map_Fun_Solo"});
  Deliver(NotifyFunModeSettleMsg{settlement(true)});
  Pass(2500);
  ASSERT_TRUE(UIViewManager::ViewIsShow(views::UISoloModeMVPSettlementView));
  EXPECT_FALSE(driver.Get(views::UISoloModeMVPSettlementView).Get("racing").AsBool());
  EXPECT_TRUE(driver.Shows("Rex", "UISoloModeMVPSettlementView/_mvpCard"));
  UIViewManager::HidAllView();
  Settle();
}

// The rival whose finish opens the race's final phase is told of once, by the notice that gives the time left, readable
// in full; his settlement just after it says nothing more. One who finishes after the clock opened it is told of by
// his settlement, as the notice of the phase named nobody.
TEST_F(FightView, TheFirstToFinishIsToldOfOnceWithTheTimeLeft) {
  for (const bool finishOpens : {true, false}) {
    SCOPED_TRACE(finishOpens ? "his finish opens the final phase" : "the clock opens it");
    Begin("Map_Fun_Solo", views::UILinePVPFightView, 600'000,
          [](PVPRestoreFightSyncData& data) { data.SeriousBattleStateDuration = 30; });
    const auto finish = [&] {
      Deliver(NotifyPlayerCompleteFightMsg{Rival, true});
      auto result = New<TraditionalPvpFightResult>();
      result->MapName = "Map_Fun_Solo";
      result->LineGridName = "Board_Picnic";
      result->TargetUserId = Rival;
      result->WinnerUnion = 2;
      return result;
    };
    const auto settlement = finishOpens ? finish() : nullptr;
    Deliver(NotifyStateChangedMsg{PVPFightStateId::SeriousBattlingState, 30'000,
                                  ServerTimestamp::Instance().NowInMilliseconds() / 1000});
    Deliver(NotifyFunModeSettleMsg{settlement ? settlement : finish()});
    Pass(700);
    Photograph(finishOpens ? "FinalPhaseOpenedByAFinish" : "FinalPhaseOpenedByTheClock");
    std::vector<std::string> told;
    for (const auto& label : driver.Get("UIHintView").GetComponentsInChildren<Label>()) {
      told.push_back(label->Text());
      EXPECT_FALSE(label->GetNode().Get("truncated").AsBool()) << label->Text();
    }
    if (finishOpens) {
      EXPECT_THAT(told, testing::ElementsAre("Rex has finished first. 30 seconds to go!"));
      EXPECT_FALSE(Shows("Rex has finished first!")) << "nor on the broadcast bar";
    } else {
      EXPECT_THAT(told, testing::ElementsAre("30 seconds to go!", "Rex has finished first!"));
    }
    Pass(4000);
    server.Deliver(NotifyQuitFightMsg{"Map_Fun_Solo"});
    UIViewManager::HidAllView();
    Settle();
  }
}

// A toast in a race, as the rival who finished first, keeps off the board, the race's track and what the player reads
// or presses, the chat's buttons and its latest line among them, in the smallest window too: with the rivals' cards
// filling the column beside the board, five of them as in a full race, and with a contest's rankings open below them.
TEST_F(FightView, AToastKeepsOffTheBoardAndTheRacesControls) {
  auto& ranks = ContestManager::Instance().Ranks;
  const ScopeExit forget([&] { ranks.clear(); });
  for (int32_t place = 1; place <= 5; ++place)
    ranks.push_back(New<ContestRank>(ContestRank{.Place = place, .NickName = Format("Racer{0}", place), .Score = 100}));
  struct Race {
    const char* Map;
    std::string View;
    int Rivals;
  };
  for (const auto& race :
       {Race{"Map_Fun_Solo", views::UILinePVPFightView, 1}, Race{"Map_Fun_Solo", views::UILinePVPFightView, 4},
        Race{"Map_Fun_Solo", views::UILinePVPFightView, 5}, Race{"Map_Contest", views::LineContestFightView, 1}}) {
    Begin(race.Map, race.View, 600'000, [&](PVPRestoreFightSyncData& data) {
      for (int more = 1; more < race.Rivals; ++more)
        AddPlayer(data, 2 + more, Rival + more, Format("Rival {0}", more),
                  data.Contexts.front()->OperateDeadlineTimestamp());
    });
    if (race.View == views::LineContestFightView) driver.Click("_rankingsSwitch");
    for (const auto& [width, height] : {std::pair{800, 450}, {1333, 750}, {1600, 900}}) {
      SCOPED_TRACE(Format("{0} with {1} rivals at {2}x{3}", race.View, race.Rivals, width, height));
      driver.Resize(width, height);
      Pass(500);
      HintUtility::ShowHint("Nour\U0001F31F\u0646\u0648\u0631 has finished first!");
      Pass(700);
      const auto toasts = driver.Get("UIHintView").GetComponentsInChildren<Label>();
      ASSERT_EQ(toasts.size(), 1U);
      const Rect toast = toasts.front()->GetNode().Parent()->WorldRect();
      EXPECT_THAT(CoveredIn(race.View, toast), testing::IsEmpty());
      for (const char* kept : {"myCheckerboard", "_clearCompletionProgress"})
        EXPECT_FALSE(toast.Overlaps(driver.Get(race.View + "/" + kept).WorldRect())) << kept;
      const Rect screen = driver.Get("UIHintView").WorldRect();
      EXPECT_TRUE(screen.Contains(toast.Min) && screen.Contains(toast.Max)) << "cut by the window";
      Photograph(Format("UIHintView-{0}-{1}-{2}x{3}", race.View, race.Rivals, width, height));
      Pass(4000);
    }
    server.Deliver(NotifyQuitFightMsg{race.Map});
    UIViewManager::HidAllView();
    Settle();
  }
  driver.Resize(1280, 720);
}

}  // namespace
}  // namespace client
