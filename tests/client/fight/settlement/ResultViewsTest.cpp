#include <gmock/gmock.h>

#include "appcore/account/PlayerManager.h"
#include "appcore/fight/FightManager.h"
#include "appcore/live/LiveController.h"
#include "appcore/managers/play/ContestManager.h"
#include "client/fight/fight/views/LinePVPFightView.h"
#include "client/fight/settlement/SettlementTexts.h"
#include "client/fight/settlement/views/AllPlayersViews.h"
#include "client/fight/settlement/views/PersonalViews.h"
#include "client/fight/settlement/views/RankViews.h"
#include "client/fight/settlement/views/ResultRoads.h"
#include "client/fight/settlement/views/SmallResultViews.h"
#include "client/fight/settlement/views/UITakePVPDropPointView.h"
#include "client/fight/settlement/widgets/ResultRows.h"
#include "client/screens/notice/UIGameNoticeShowView.h"
#include "client/screens/playerspace/UIPlayerSpaceView.h"
#include "client/ui/Views.h"
#include "client/ui/hints/UIHintItem.h"
#include "client/widgets/player/PlayerBadges.h"
#include "models/account/PlayerStanding.h"
#include "models/cosmetics/Disguise.h"
#include "models/economy/drops/Box.h"
#include "models/general/Misc.h"
#include "models/progression/DivisionManager.h"
#include "models/progression/Mission.h"
#include "serialisation/account/ProfileMessages.h"
#include "serialisation/fight/SettleMessages.h"
#include "serialisation/room/ContestMessages.h"
#include "serialisation/social/CommunityMessages.h"
#include "serialisation/social/FriendMessages.h"
#include "support/client/ScreenTest.h"
#include "views/Fight.h"
#include "views/Lobby.h"
#include "views/PlayerSpace.h"
#include "views/Settlement.h"

namespace client {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

struct ResultViews : support::ScreenTest {
  ResultViews() {
    UIViewManager::OnViewOpenEvent.Add(&owner,
                                       [this](UIBaseView&, const std::string& name) { opened.push_back(name); });
  }

  static Shared<PlayerInfo> Profile(int32_t userId) {
    auto profile = New<PlayerInfo>();
    profile->UserId = userId;
    profile->NickName = Format("Player {0}", userId);
    profile->Fashion =
        DefineManager::Instance().GetDefine<DisguiseDefine>(Misc::Get()->DefaultRoles.Values().front())->DefaultFashion;
    profile->PVPWeeklyDropMaxPoint = 100;
    return profile;
  }

  static int32_t Silver() { return DivisionManager::Instance().GetItem(1, 0, 0)->ThresholdExp; }

  // The player wins it alone, in no time at all.
  static PvpResult Classic(const char* map) {
    auto result = New<TraditionalPvpFightResult>();
    result->MapName = map;
    result->LineGridName = "Board_Picnic";
    result->PlayerInfo = Profile(Me);
    const auto line = result->Results.emplace_back(New<PvpLine>());
    line->PlayerInfo = result->PlayerInfo;
    line->Ranking = result->Ranking = 1;
    line->UseVipScoreAddition = true;  // but the player has no privilege to show
    return result;
  }

  std::vector<std::string> GoOnFrom(const std::string& view) {
    driver.Advance(3.5);
    Photograph(view + "-unit");
    opened.clear();
    driver.Click(view + "/continue");
    Settle();
    return opened;
  }

  Object owner;
  std::vector<std::string> opened;
};

TEST_F(ResultViews, ALastStandAndThenARankedFightOpenOneViewAtEachClose) {
  auto result = New<LastStandModeFightResult>();
  result->IsWin = true;
  result->Ranking = 1;
  result->Score = 30;
  result->SpentTime = TimeSpan::FromSeconds(185);
  result->LastStandScoreLevels = {{ScoreLevelType::Survive, ScoreLevel::S},
                                  {ScoreLevelType::Erase, ScoreLevel::A},
                                  {ScoreLevelType::Fight, ScoreLevel::B}};
  result->LastStandHonorLevels = {{LastStandHonorType::Erase, LastStandHonorLevel::Gold}, {}};
  for (int32_t index = 0; index < 4; ++index) {
    const auto line = result->SimpleFightResults.emplace_back(New<LastStandSimpleFightResult>());
    line->UserId = Me + index;
    line->Ranking = index + 1;
    result->PlayerInfos.Add(Me + index, Profile(Me + index));
  }
  result->AttackerCellsCount = {{Me + 1, 8}, {Me + 2, 2}, {Me + 3, 8}};
  result->PlayerInfo = result->PlayerInfos.at(Me);
  result->PlayerInfo->DivisionExp = Silver() - 10;

  ShowLastStandFightReusltHelper::Show(result);
  EXPECT_THAT(GoOnFrom(views::UIRankScoreFightResultView), ElementsAre(views::UIRankDivisionFightResultView));
  driver.Advance(2.5);
  EXPECT_TRUE(driver.Shows("New division!") && driver.Shows("Silver"));
  EXPECT_THAT(GoOnFrom(views::UIRankDivisionFightResultView), ElementsAre(views::UILastStandRankTop3View));
  EXPECT_THAT(GoOnFrom(views::UILastStandRankTop3View), ElementsAre(views::UILastStandModeSettleView));
  Photograph(views::UILastStandModeSettleView);
  EXPECT_TRUE(driver.Shows("3:05"));
  EXPECT_TRUE(driver.Shows("10002", "_attackerList") && driver.Shows("10004", "_attackerList"));
  EXPECT_FALSE(driver.Shows("10003", "_attackerList"));
  driver.Click("honours");
  Settle();
  Photograph(views::UILastStandHonorView);
  UIViewManager::HidAllView();
  Settle();

  const PvpResult ranked = Classic("Map_Competition_Solo");
  ranked->BattleEnded = true;
  OpenRankSteps(ranked);
  EXPECT_THAT(GoOnFrom(views::UIRankScoreFightResultView), ElementsAre(views::UIRankDivisionFightResultView));
  EXPECT_THAT(GoOnFrom(views::UIRankDivisionFightResultView), ElementsAre(views::UISoloModeMVPSettlementView));
  EXPECT_TRUE(driver.Shows("0 tiles a minute"));
}

TEST_F(ResultViews, AFallWaitsForTheOfferWhichMayPreventIt) {
  LiveController::Instance().ClientConfig.ControlSwitches["WatchAdBtn"] = true;
  for (const bool isGranted : {true, false}) {
    server.Deliver(NotifyStartFightMsg{"Map_Competition_Solo"});
    const PvpResult result = Classic("Map_Competition_Solo");
    result->Score = -15;
    result->DivisionFallDown = result->PlayerInfo->DivisionInProtectionByAd = true;
    result->PlayerInfo->DivisionExp = Silver();
    UIViewManager::ShowView<UIRankDivisionFightResultView>()->LeadOn(result);
    driver.Advance(4);
    EXPECT_TRUE(driver.Shows("Keep my division") && driver.Shows("Silver"));
    Photograph("UIRankDivisionFightResultView-offer");

    if (isGranted) server.Deliver(UseFightSettlePropsRspMsg{0, FightResultPropsNameConsts::ProtectDivision});
    server.Deliver(NotifyStateChangedMsg{PVPFightStateId::FinalSettleState, 0, 0});
    driver.Advance(3);
    EXPECT_FALSE(driver.Shows("Keep my division"));
    EXPECT_TRUE(driver.Shows(isGranted ? "Silver" : "Bronze"));
    EXPECT_EQ(result->Score, isGranted ? 0 : -15);
    UIViewManager::HidAllView();
    Settle();
  }
}

// An offer that something hides for a while still stands when it shows again: its video doubles the coins, and the
// fight's end takes it away.
TEST_F(ResultViews, AnOfferHiddenForAWhileStillDoublesTheCoinsOrLapses) {
  LiveController::Instance().ClientConfig.ControlSwitches["WatchAdBtn"] = true;
  for (const bool isWatched : {true, false}) {
    server.Deliver(NotifyStartFightMsg{"Map_Fun_Solo"});
    const PvpResult result = Classic("Map_Fun_Solo");
    result->Results[0]->DroppedPoint = 12;
    result->BattleEnded = true;
    UIViewManager::ShowFilled<UITakePVPDropPointView>(result);
    Settle();
    const Ref<Node> stage = driver.Get("UITakePVPDropPointView/offer").Parent();
    stage->SetActive(false);
    driver.Step();
    stage->SetActive(true);
    Settle();
    ASSERT_TRUE(Showing("UITakePVPDropPointView/offer"));

    if (isWatched) {
      Click("UITakePVPDropPointView/offer");  // the video pays at once
      EXPECT_EQ(server.LastSent<UseFightSettlePropsReqMsg>().Name, FightResultPropsNameConsts::DoubleDrop);
      Deliver(UseFightSettlePropsRspMsg{0, FightResultPropsNameConsts::DoubleDrop});
      Pass(700);
      EXPECT_TRUE(Shows("24", "UITakePVPDropPointView/_pointAmount"))
          << driver.Get<Label>("UITakePVPDropPointView/_pointAmount").Text();
    } else {
      Deliver(NotifyStateChangedMsg{PVPFightStateId::FinalSettleState, 0, 0});
    }
    EXPECT_FALSE(Showing("UITakePVPDropPointView/offer")) << isWatched;
    UIViewManager::HidAllView();
    Settle();
  }
}

TEST_F(ResultViews, ARefusedQuitIsForgotten) {
  server.Deliver(NotifyStartFightMsg{"Map_Fun_Solo"});
  OpenPersonalFightResultView(Classic("Map_Fun_Solo"));
  Settle();
  const Ref<Node> badge = driver.Find("UIFunModePersonalFightResultView/_vipScoreAddition");
  EXPECT_FALSE(badge && badge->ActiveInHierarchy());
  driver.Click("again");
  server.Deliver(QuitFightRspMsg{EC::InvalidOperation, {}});
  server.Deliver(NotifyQuitFightMsg{});
  Settle();
  EXPECT_THAT(server.SentNames(), ElementsAre("QuitFightReqMsg"));
  EXPECT_EQ(toasts.size(), 1U);
  EXPECT_TRUE(UIViewManager::ViewIsShow(views::UIFunModePersonalFightResultView));
}

TEST_F(ResultViews, ARecordIsCelebratedBeforeThePersonalView) {
  TraditionalPVPFightResultShow::Instance().FightResult = Classic("Map_Fun_Solo");
  TraditionalPVPFightResultShow::Show(TraditionalPVPFightResultShow::Instance().FightResult);
  EXPECT_THAT(GoOnFrom(views::UIBreakRaceRankingFightResultView), ElementsAre(views::UIFunModePersonalFightResultView));
  UIViewManager::HidView(views::UIFunModePersonalFightResultView);
  EXPECT_EQ(opened.back(), views::UISoloModeFightResultView);
}

TEST_F(ResultViews, AContestsResultCountsDownAndGivesWayToTheKnockOut) {
  ContestManager& contests = ContestManager::Instance();
  contests.MyRank = New<ContestRank>();
  contests.MyRank->Place = 5;
  NotifyContestSettleMsg result;
  result.MapName = "Map_Contest_Props";
  for (int32_t index = 0; index < 4; ++index) {
    ContestSettleInfo& line = result.Results.emplace_back();
    line.PlayerInfo = Profile(line.UserId = Me + index);
    line.Union = index;
    line.Ranking = index + 1;
  }
  UIViewManager::ShowFilled<ContestFightResultView>(result);
  contests.ReadyCountDown.TotalSeconds = 9;
  contests.ReadyCountDown.Start();
  EXPECT_TRUE(driver.WaitUntil([&] { return driver.Shows("in 7 s"); }));
  EXPECT_TRUE(driver.Shows("You win!") && driver.Shows("10004"));
  Photograph(views::ContestFightResultView);
  contests.ReadyCountDown.Stop();

  UIViewManager::ShowView(views::UIChooseFightModeView);  // stands for whatever led to the contest
  contests.IsObsoleted = true;
  contests.OnNotifyRoundFinished(contests);
  Settle();
  EXPECT_TRUE(driver.Shows("in place 5", views::ContestObsoletedView));
  Photograph(views::ContestObsoletedView);
  opened.clear();
  driver.Click("ContestObsoletedView/lobby");
  Settle();
  EXPECT_THAT(opened, ElementsAre(views::UILobbyView));
  EXPECT_FALSE(UIViewManager::ViewIsShow(views::UIChooseFightModeView));
  contests.IsObsoleted = false;
  contests.MyRank.Reset();
}

// The warning of one who idled at his table stands beside his own row of the contest's table, which keeps it and its
// medal, and says that his race ended, not that he left the table.
TEST_F(ResultViews, AnIdlersWarningLeavesHisRowOfTheContestsTableInSight) {
  ContestManager::Instance().MyRank = New<ContestRank>();
  ContestManager::Instance().MyRank->Place = 1;
  NotifyContestSettleMsg result;
  result.MapName = "Map_Contest_Props";
  for (int32_t index = 0; index < 4; ++index) {
    ContestSettleInfo& line = result.Results.emplace_back();
    line.PlayerInfo = Profile(line.UserId = index == 0 ? Me : Me + 10 + index);
    line.Union = index;
    line.Ranking = index + 1;
  }
  UIViewManager::ShowFilled<ContestFightResultView>(result);
  Settle();
  HintUtility::ShowHint(Language::ContestPassiveWarning());  // as the contest's reactions do
  Pass(600);
  Photograph("ContestFightResultView-idle");
  EXPECT_THAT(toasts, ElementsAre(Language::ContestPassiveWarning()));
  EXPECT_THAT(toasts[0], Not(HasSubstr("off the table")));
  Ref<Node> mine;
  for (const auto& row : driver.Get("ContestFightResultView").GetComponentsInChildren<FightResultBaseItem>())
    if (row->GetNode().Get("mine").AsBool()) mine = &row->GetNode();
  ASSERT_TRUE(mine);
  std::vector<Rect> shown;
  for (const auto& toast : driver.Get("UIHintView").GetComponentsInChildren<UIHintItem>())
    if (toast->GetNode().ActiveInHierarchy()) shown.push_back(toast->GetNode().Find("m_TextUI")->Parent()->WorldRect());
  ContestManager::Instance().MyRank.Reset();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_FALSE(shown[0].Overlaps(mine->WorldRect()));
}

// Each standing of the contest that comes while the result shows says whether it raised or lowered the player since
// the one before, by an arrow beside his place, and a standing that leaves him where he was shows none.
TEST_F(ResultViews, AContestsResultPointsUpOrDownAsTheStandingsMoveThePlayer) {
  const auto rank = [](int32_t place) {
    auto rank = New<ContestRank>();
    rank->Place = place;
    return rank;
  };
  ContestManager::Instance().MyRank = rank(5);
  NotifyContestSettleMsg result;
  result.MapName = "Map_Contest_Props";
  ContestSettleInfo& line = result.Results.emplace_back();
  line.PlayerInfo = Profile(line.UserId = Me);
  UIViewManager::ShowFilled<ContestFightResultView>(result);
  Settle();
  // The sign that stands beside the place: Glyph.Up is 6, Glyph.Down 7.
  const auto arrow = [&]() -> std::string {
    for (const Ref<Node>& sibling : driver.Get("ContestFightResultView/_contestRanking").Parent()->Children()) {
      if (!sibling->Has("sign")) continue;
      if (!sibling->ActiveSelf()) return "none";
      return sibling->Get("sign").AsInt() == 6 ? "up" : sibling->Get("sign").AsInt() == 7 ? "down" : "another sign";
    }
    return "no sign at all";
  };
  EXPECT_EQ(arrow(), "none");
  for (const auto& [place, shown] : {std::pair{3, "up"}, {3, "none"}, {7, "down"}, {6, "up"}}) {
    Deliver(NotifyContestSettlementMsg{.MyRank = rank(place)});
    EXPECT_EQ(arrow(), shown) << place;
    EXPECT_TRUE(Shows(Format("place {0} of", place), "_contestRanking")) << place;
  }
  ContestManager::Instance().MyRank.Reset();
}

// The last round ends for everyone at its table: each is told who won the contest, where they finished and what
// they won.
TEST_F(ResultViews, TheLastRoundEndsOnTheChampionAndThePrize) {
  struct Case {
    int32_t place;
    const char* award;
    const char* says;
    const char* prize;  // nullptr: no prize is shown
  };
  for (const auto& [place, award, says, prize] : {
           Case{1, "Award_Coin_1500", "You are the champion!", "You win 1500 Coins."},
           Case{3, "Award_Coin_500", "Player 10002 is the champion. You finished in place 3.", "You win 500 Coins."},
           Case{8, "", "Player 10002 is the champion. You finished in place 8.", nullptr},
       }) {
    SCOPED_TRACE(place);
    ContestManager& contests = ContestManager::Instance();
    contests.Ranks.clear();
    for (const int32_t rankPlace : {2, 1, 3}) {  // in any order
      const auto& rank = contests.Ranks.emplace_back(New<ContestRank>());
      rank->Place = rankPlace;
      rank->NickName = Format("Player {0}", Me + rankPlace);
    }
    contests.MyRank = New<ContestRank>();
    contests.MyRank->Place = place;
    contests.MyRank->Award = award;
    NotifyContestSettleMsg result;
    result.MapName = "Map_Contest_Props";
    ContestSettleInfo& line = result.Results.emplace_back();
    line.PlayerInfo = Profile(line.UserId = Me);
    UIViewManager::ShowFilled<ContestFightResultView>(result);

    contests.IsOver = true;
    contests.IsObsoleted = place > 1;
    contests.OnNotifyRoundFinished(contests);
    Settle();
    EXPECT_FALSE(UIViewManager::ViewIsShow(views::ContestFightResultView));
    EXPECT_TRUE(driver.Shows(says, views::ContestObsoletedView));
    EXPECT_EQ(driver.Shows(prize ? prize : "You win", views::ContestObsoletedView), prize != nullptr);
    if (place == 1) Photograph("ContestObsoletedView-champion");
    UIViewManager::HidView(views::ContestObsoletedView);
  }
  ContestManager::Instance().IsOver = ContestManager::Instance().IsObsoleted = false;
  ContestManager::Instance().MyRank.Reset();
  ContestManager::Instance().Ranks.clear();
}

TEST_F(ResultViews, TheTwoPageSettlementShowsTheStarsAndThenTheNewDivision) {
  const auto view = UIViewManager::ShowView<CompetitionModeSettleView>();
  view->SetData(true, Silver() - 10, 30);
  driver.Advance(3);
  Photograph(views::CompetitionModeSettleView);
  EXPECT_TRUE(driver.Shows("+30"));
  EXPECT_FALSE(driver.Shows("Silver"));

  for (const char* page : {"division", "closing"}) {
    driver.Click("CompetitionModeSettleView/continue");
    driver.Advance(1.5);
    if (page == std::string("division")) {
      EXPECT_TRUE(driver.Shows("New division!") && driver.Shows("Silver"));
      EXPECT_TRUE(driver.Find("CompetitionModeSettleView/PFBDivisionUp"));
      Photograph("CompetitionModeSettleView-division");
    }
  }
  EXPECT_FALSE(UIViewManager::ViewIsShow(views::CompetitionModeSettleView));
}

TEST_F(ResultViews, AnHonourListUnfoldsOnlyWhenItHoldsMoreThanOne) {
  const PvpResult result = Classic("Map_Fun_3V3_Props");
  // Of a level that its honour lacks, the last is left out.
  result->Results[0]->PVPHonors = {{"Honor_ShiRuJiFeng", 1}, {"Honor_YiJiJueChen", 2}, {"Honor_GeRenJiLu", 3}};
  for (int32_t index = 1; index < 6; ++index) {
    const auto line = result->Results.emplace_back(New<PvpLine>());
    line->PlayerInfo = Profile(Me + index);
    line->Union = index / 3;
    line->Ranking = 1 + index / 3;
    line->IsWin = index < 3;
  }
  result->Results[0]->IsWin = result->BattleEnded = true;
  result->Results[1]->PVPHonors = {{"Honor_DaoDanGui", 1}};
  result->Results[2]->PVPHonors = {{"Honor_DaoDanGui", 9}};  // no such level
  OpenMVPSettlementView(result);
  Settle();

  const auto lists = driver.Get(views::UITeamModeMVPSettlementView).GetComponentsInChildren<Button>(true);
  std::vector<std::pair<bool, bool>> shown;  // active, and interactable
  for (const auto& head : lists) {
    if (head->GetNode().Name() == "_honorsList") shown.emplace_back(head->ActiveSelf(), head->IsInteractable());
  }
  EXPECT_THAT(shown, ElementsAre(std::pair(true, true), std::pair(true, false), std::pair(false, false),
                                 std::pair(false, false), std::pair(false, false), std::pair(false, false)));
  EXPECT_EQ(driver.Get<Label>("UITeamModeMVPSettlementView/_honorCount").Text(), "2");
  EXPECT_FALSE(driver.Shows("Runaway Winner"));
  driver.Click("UITeamModeMVPSettlementView/_honorsList");
  EXPECT_TRUE(driver.Shows("Runaway Winner"));
  EXPECT_FALSE(driver.Shows("Personal Best"));
  Photograph("UITeamModeMVPSettlementView-honours");
}

// One put out of a team race for idling sees its teams while the others race on: the team ahead is no winner yet, on
// the card nor on the table, until he hears of the race's end.
TEST_F(ResultViews, AnIdlersTeamCardMarksTheWinnersOnlyOnceTheRaceIsOver) {
  const auto settlement = [](bool ended) {
    PvpResult result = Classic("Map_Fun_3V3_Props");
    result->FightId = 900;
    result->BattleEnded = ended;
    result->WinnerUnion = 1;
    result->Results[0]->IsAFK = true;
    for (int32_t index = 1; index < 6; ++index) {
      const auto line = result->Results.emplace_back(New<PvpLine>());
      line->PlayerInfo = Profile(Me + index);
      line->Union = index / 3;
      line->Ranking = 1 + index / 3;
      line->IsWin = index < 3;
    }
    return result;
  };
  server.Deliver(NotifyStartFightMsg{"Map_Fun_3V3_Props"});
  OpenMVPSettlementView(settlement(false));
  Settle();
  const std::string& card = views::UITeamModeMVPSettlementView.Text();
  EXPECT_FALSE(Shows(Language::GetText("ResultWinners"), card));
  EXPECT_FALSE(Shows(Language::GetText("ResultLosers"), card));
  EXPECT_TRUE(Shows(Language::GetText("ResultRacing"), card + "/_team1"));
  Photograph("UITeamModeMVPSettlementView-racing");

  Deliver(NotifyFunModeSettleMsg{settlement(true)});
  Settle();
  EXPECT_TRUE(Shows(Language::GetText("ResultWinners"), card + "/_team2"));
  EXPECT_TRUE(Shows(Language::GetText("ResultLosers"), card + "/_team1"));
  UIViewManager::HidAllView();
  server.Deliver(NotifyQuitFightMsg{});
  Settle();
}

// The profiles in a settlement are those of the fight's start, so a like given since shows in every view of it.
TEST_F(ResultViews, ALikeCountsAlikeOnEveryViewOfTheSettlement) {
  const PvpResult result = Classic("Map_Fun_Solo");
  const auto rival = result->Results.emplace_back(New<PvpLine>());
  rival->PlayerInfo = Profile(Me + 1);
  rival->PlayerInfo->LikeCount = 4;
  rival->Ranking = 2;
  result->BattleEnded = true;
  TraditionalPVPFightResultShow::Instance().FightResult = result;
  const auto counts = [this](const std::string& view) {
    std::vector<std::string> shown;
    for (const auto& button : driver.Get(view).GetComponentsInChildren<LikeButton>())
      shown.push_back(button->GetNode().Find("m_labCount")->GetComponent<Label>()->Text());
    return shown;
  };

  OpenMVPSettlementView(result);
  Settle();
  EXPECT_THAT(counts(views::UISoloModeMVPSettlementView), ElementsAre("4"));
  driver.Click(driver.Get(views::UISoloModeMVPSettlementView).GetComponentInChildren<LikeButton>());
  EXPECT_THAT(counts(views::UISoloModeMVPSettlementView), ElementsAre("4"));  // until the server takes it
  Deliver(LikeRspMsg{EC::Success, Me + 1});
  EXPECT_THAT(counts(views::UISoloModeMVPSettlementView), ElementsAre("5"));

  // A later settlement of the same fight still has the count of its start.
  const PvpResult later = Classic("Map_Fun_Solo");
  later->Results.push_back(New<PvpLine>(*rival));
  later->Results.back()->PlayerInfo = Profile(Me + 1);
  later->Results.back()->PlayerInfo->LikeCount = 4;
  later->BattleEnded = true;
  TraditionalPVPFightResultShow::Instance().FightResult = later;
  TraditionalPVPFightResultShow::Instance().ShowAllPlayers();
  Settle();
  EXPECT_THAT(counts(views::UISoloModeFightResultView), ElementsAre("5"));
}

// A friend request from a row is told once: its refusal is toasted by the request, not again by the view.
TEST_F(ResultViews, ARowsRefusedFriendRequestIsToastedOnce) {
  const PvpResult result = Classic("Map_Fun_Solo");
  const auto rival = result->Results.emplace_back(New<PvpLine>());
  rival->PlayerInfo = Profile(Me + 1);
  rival->Ranking = 2;
  result->BattleEnded = true;
  TraditionalPVPFightResultShow::Instance().FightResult = result;
  TraditionalPVPFightResultShow::Instance().ShowAllPlayers();
  Settle();
  driver.Click(views::UISoloModeFightResultView.Text() + "/befriend");
  Settle();
  Ref<Button> befriend;
  for (const auto& button : driver.Get(views::UISoloModeFightResultView.Text()).GetComponentsInChildren<Button>())
    if (button->GetNode().Name() == "addFriendBtn" && button->GetNode().ActiveInHierarchy()) befriend = button;
  ASSERT_TRUE(befriend);
  driver.Click(befriend->GetNode());
  EXPECT_EQ(server.LastSent<AddFriendReqMsg>().FriendId, Me + 1);
  Deliver(AddFriendRspMsg{EC::FriendExists, nullptr});
  EXPECT_THAT(toasts, ElementsAre(EC::ToString(EC::FriendExists)));
}

// Every player a result shows, by head or by figure, leads to their card; the own one leads to the own space.
TEST_F(ResultViews, AHeadOrFigureOpensItsPlayersCardOrTheOwnSpace) {
  const auto lastStand = New<LastStandModeFightResult>();
  for (int32_t index = 0; index < 3; ++index) {
    const auto line = lastStand->SimpleFightResults.emplace_back(New<LastStandSimpleFightResult>());
    line->UserId = Me + index;
    line->Ranking = index + 1;
    lastStand->PlayerInfos.Add(Me + index, Profile(Me + index));
  }
  lastStand->PlayerInfo = lastStand->PlayerInfos.at(Me);
  lastStand->AttackerCellsCount = {{Me + 2, 5}};

  // The player comes second, behind the rival: one in each team, or the solo MVP.
  const auto rivalFirst = [](const char* map) {
    PvpResult result = Classic(map);
    const auto rival = result->Results.emplace_back(New<PvpLine>());
    rival->PlayerInfo = Profile(Me + 1);
    rival->Union = 1;
    rival->Ranking = 1;
    rival->IsWin = rival->CompletedBattle = rival->UnerasedAllCells = true;  // he finished first
    result->Results[0]->Ranking = 2;
    return result;
  };
  struct Case {
    std::function<void()> show;
    std::string head;
    std::string opens;
  };
  for (const auto& [show, head, opens] : std::vector<Case>{
           {[&] { UIViewManager::ShowFilled<UILastStandModeSettleView>(lastStand); }, "_attackerList/_headIcon",
            "card 10003"},
           {[&] { UIViewManager::ShowView<UILastStandRankTop3View>()->SetData(true, *lastStand); },
            "UILastStandRankTop3View/second/_playerHeadIcon", "card 10002"},
           {[&] { UIViewManager::ShowView<UILastStandRankTop3View>()->SetData(true, *lastStand); },
            "UILastStandRankTop3View/first/_playerHeadIcon", "space 10001"},
           {[&] { OpenMVPSettlementView(rivalFirst("Map_Fun_Solo")); }, "UISoloModeMVPSettlementView/mvpFigure",
            "card 10002"},
           {[&] { OpenMVPSettlementView(rivalFirst("Map_Fun_Solo")); },
            "UISoloModeMVPSettlementView/_othersHonorsParent/_playerHeadIcon", "space 10001"},
           {[&] { OpenMVPSettlementView(rivalFirst("Map_Fun_3V3_Props")); },
            "UITeamModeMVPSettlementView/_team2/figure", "card 10002"},
           {[&] { OpenMVPSettlementView(rivalFirst("Map_Fun_3V3_Props")); },
            "UITeamModeMVPSettlementView/_team1/figure", "space 10001"},
           {[] {
              auto& show = TraditionalPVPFightResultShow::Instance();
              show.FightResult = Classic("Map_Fun_Solo");
              TraditionalPVPFightResultShow::Show(show.FightResult);
            },
            "UIBreakRaceRankingFightResultView/_headIcon", "space 10001"},  // last, for its road goes on
       }) {
    SCOPED_TRACE(head);
    show();
    Settle();
    server.ForgetSent();
    Click(head);
    const bool isSpace = UIViewManager::ViewIsShow(views::UIPlayerSpaceView);
    ASSERT_TRUE(isSpace || UIViewManager::ViewIsShow(views::UIPlayerInfoView));
    const int32_t shown =
        isSpace ? UIViewManager::GetView<UIPlayerSpaceView>()->UserId() : server.LastSent<GetPlayerInfoReqMsg>().UserId;
    EXPECT_EQ(Format("{0} {1}", isSpace ? "space" : "card", shown), opens);
    UIViewManager::HidAllView();
    Settle();
  }
}

TEST_F(ResultViews, AnHonoursPageWithoutHonoursSaysSo) {
  for (const bool isHonoured : {false, true}) {
    const PvpResult result = Classic("Map_Fun_Solo_Props");
    if (isHonoured) result->Results[0]->PVPHonors = {{"Honor_DaoDanGui", 1}};
    result->BattleEnded = true;
    UIViewManager::ShowFilled<SoloModeFightResultView>(views::UISoloModeFightResultView, result);
    Settle();
    Click("UISoloModeFightResultView/_nextTableBtn");
    EXPECT_EQ(Shows(Language::GetText("ResultNoHonours")), !isHonoured);
    EXPECT_EQ(Shows("Mischief Maker"), isHonoured);
    UIViewManager::HidAllView();
    Settle();
  }
}

// A casual fight that lifts the score into the next tier celebrates it.
TEST_F(ResultViews, ANewTierIsCelebrated) {
  for (const int32_t gained : {5, 20}) {
    const PvpResult result = Classic("Map_Fun_Solo");
    result->PlayerInfo->Score = 90;
    result->Results[0]->Score = gained;
    OpenPersonalFightResultView(result);
    Settle();
    EXPECT_EQ(Shows(Language::GetText("ResultNewTier")), gained == 20) << gained;
    EXPECT_TRUE(Shows(gained == 20 ? "Clover" : "Seedling"));
    if (gained == 20) Photograph("UIFunModePersonalFightResultView-tier");
    UIViewManager::HidAllView();
    Settle();
  }
}

// A race's personal view gives a time only to a player who cleared the board, and otherwise says what his row of the
// table says: one put out idle has left, one who stayed to the end never finished.
TEST_F(ResultViews, OnlyAFinishedRaceShowsItsTimeAndTheCardTellsTheRestAsTheTableDoes) {
  struct Case {
    const char* Name;
    bool Finished, Left;
    std::string Told;
  };
  for (const Case& c :
       {Case{"finished", true, false, "0:45.025"}, Case{"put out idle", false, true, Language::Escaped()},
        Case{"stayed to the end", false, false, Language::Uncompleted()}}) {
    SCOPED_TRACE(c.Name);
    const PvpResult result = Classic("Map_Room_Solo");
    const auto& me = result->Results[0];
    me->UnerasedAllCells = me->CompletedBattle = c.Finished;
    me->IsAFK = me->Escaped = me->Quitted = c.Left;
    me->SpentTime = TimeSpan::FromMilliseconds(45'025);
    result->BattleEnded = true;
    OpenPersonalFightResultView(result);
    Settle();
    EXPECT_EQ(driver.Get<Label>("UIFunModePersonalFightResultView/_eraseCount").Text(), c.Told);
    UIViewManager::HidAllView();
    UIViewManager::ShowFilled<SoloModeFightResultView>(views::UISoloModeFightResultView, result);
    Settle();
    EXPECT_TRUE(Shows(c.Told, views::UISoloModeFightResultView)) << "the table says the same";
    UIViewManager::HidAllView();
    Settle();
  }
}

// Whichever card a race's results open with offers an early finisher to watch the others race on: not on a map with
// props, nor once the race is over, which the last settlement or the end of the others' time tells while it is open.
TEST_F(ResultViews, TheFirstCardOffersToWatchWhileTheOthersRaceOn) {
  enum class End { LastSettlement, TimeRunsOut };
  struct Case {
    const char* map;
    ViewName firstCard;
    bool ended;
    bool offered;
    End end;
  };
  auto& show = TraditionalPVPFightResultShow::Instance();
  show.Init();
  int64_t fightId = 700;
  for (const auto& c : {Case{"Map_Fun_Solo", views::UISoloModeMVPSettlementView, false, true, End::TimeRunsOut},
                        {"Map_Competition_Solo", views::UIRankScoreFightResultView, false, true, End::LastSettlement},
                        {"Map_Room_Solo", views::UIFunModePersonalFightResultView, false, true, End::TimeRunsOut},
                        {"Map_Room_Solo", views::UIFunModePersonalFightResultView, false, true, End::LastSettlement},
                        {"Map_Fun_Solo_Props", views::UISoloModeMVPSettlementView, false, false, {}},
                        {"Map_Room_Solo", views::UIFunModePersonalFightResultView, true, false, {}}}) {
    SCOPED_TRACE(Format("{0}, ended {1}", c.map, c.ended));
    server.Deliver(NotifyStartFightMsg{c.map});
    server.Deliver(NotifyStateChangedMsg{PVPFightStateId::SeriousBattlingState, 0, 0});
    const PvpResult result = Classic(c.map);
    result->FightId = ++fightId;
    result->BattleEnded = c.ended;
    result->Results[0]->CompletedBattle = result->Results[0]->UnerasedAllCells = true;  // the player finished first
    Deliver(NotifyFunModeSettleMsg{result});
    LinePVPFightView::ShowFightResult(result);
    Settle();
    const std::string offer = Format("{0}/spectateBtn", c.firstCard.Text());
    ASSERT_TRUE(UIViewManager::ViewIsShow(c.firstCard));
    EXPECT_EQ(Showing(offer), c.offered);
    EXPECT_EQ(Shows(Language::GetText("ResultOthersRaceOn"), c.firstCard), c.offered);
    if (c.offered) {
      driver.Advance(3.5);
      Photograph(Format("{0}-watch", c.firstCard.Text()));
      if (c.end == End::TimeRunsOut) {
        Deliver(NotifyStateChangedMsg{PVPFightStateId::BattleendState, 0, 0});
      } else {
        const PvpResult last = Classic(c.map);
        last->FightId = fightId;
        last->BattleEnded = true;
        Deliver(NotifyRoomModeSettleMsg{last});
      }
      Settle();
      EXPECT_FALSE(Showing(offer));
      EXPECT_FALSE(Shows(Language::GetText("ResultOthersRaceOn"), c.firstCard));
    }
    UIViewManager::HidAllView();
    server.Deliver(NotifyQuitFightMsg{});
    Settle();
  }
  show.UnInit();
}

// An early finisher who goes on past the first card while the others race meets the offer again on the personal card;
// once the race is over for everyone it is on neither. A player who has left the fight hears no more of the others,
// and keeps the offer, whose press says that the fight is over.
TEST_F(ResultViews, AnOfferToWatchGoesOnlyOnceTheRaceIsOverForEveryone) {
  enum class End { None, LastSettlement, TimeRunsOut, PlayerLeft };
  auto& show = TraditionalPVPFightResultShow::Instance();
  show.Init();
  int64_t fightId = 800;
  for (const End end : {End::None, End::LastSettlement, End::TimeRunsOut, End::PlayerLeft}) {
    SCOPED_TRACE(static_cast<int>(end));
    server.Deliver(NotifyStartFightMsg{"Map_Fun_Solo"});
    server.Deliver(NotifyStateChangedMsg{PVPFightStateId::SeriousBattlingState, 0, 0});
    const PvpResult early = Classic("Map_Fun_Solo");
    early->FightId = ++fightId;
    Deliver(NotifyFunModeSettleMsg{early});
    LinePVPFightView::ShowFightResult(early);
    Settle();
    ASSERT_TRUE(Showing("UISoloModeMVPSettlementView/spectateBtn"));
    if (end == End::LastSettlement) {
      const PvpResult last = Classic("Map_Fun_Solo");
      last->FightId = fightId;
      last->BattleEnded = true;
      Deliver(NotifyFunModeSettleMsg{last});
    }
    if (end == End::TimeRunsOut) Deliver(NotifyStateChangedMsg{PVPFightStateId::BattleendState, 0, 0});
    if (end == End::PlayerLeft) {
      // Only for the player, as the server lets a finisher go.
      Deliver(NotifyStateChangedMsg{PVPFightStateId::FinalSettleState, 0, 0});
      EXPECT_TRUE(Showing("UISoloModeMVPSettlementView/spectateBtn"));
      Deliver(NotifyQuitFightMsg{});
    }
    Settle();
    const bool racing = end == End::None || end == End::PlayerLeft;
    EXPECT_EQ(Showing("UISoloModeMVPSettlementView/spectateBtn"), racing);

    // The coins' card, and the personal card, which the early result fills.
    driver.Advance(3.5);
    Click("UISoloModeMVPSettlementView/continue");
    ASSERT_TRUE(UIViewManager::ViewIsShow(views::UITakePVPDropPointView));
    Click("UITakePVPDropPointView/continue");
    ASSERT_TRUE(UIViewManager::ViewIsShow(views::UIFunModePersonalFightResultView));
    EXPECT_EQ(Showing("UIFunModePersonalFightResultView/spectateBtn"), racing);
    if (end == End::PlayerLeft) {
      Click("UIFunModePersonalFightResultView/spectateBtn");
      EXPECT_THAT(toasts, ElementsAre(Language::FightFinished()));
      EXPECT_FALSE(UIViewManager::ViewIsShow(views::UISpectateView));
      toasts.clear();
    }
    UIViewManager::HidAllView();
    server.Deliver(NotifyQuitFightMsg{});
    Settle();
  }
  show.UnInit();
}

// A room won as the others left says so, and a place shows as a medal only for one who has cleared something.
TEST_F(ResultViews, AWinByTheOthersLeavingSaysSoAndAnUntouchedBoardEarnsNoMedal) {
  struct Case {
    const char* Name;
    bool Won, Finished, OthersLeft;
    int32_t Cleared;
    const char* Banner;
    bool Medal;
  };
  for (const Case& c : {Case{"finished first", true, true, false, 40, "ResultWon", true},
                        Case{"the others left", true, false, true, 12, "ResultWonByLeaving", true},
                        Case{"the others left an untouched board", false, false, true, 0, "ResultLost", false}}) {
    SCOPED_TRACE(c.Name);
    const PvpResult result = Classic("Map_Room_Solo");
    const auto& me = result->Results[0];
    me->IsWin = result->IsWin = c.Won;
    me->Union = 1;
    me->UnerasedAllCells = me->CompletedBattle = c.Finished;
    me->PersonalErasedCellsCount = c.Cleared;
    const auto other = result->Results.emplace_back(New<PvpLine>());
    other->PlayerInfo = Profile(Me + 1);
    other->Union = 2;
    other->Ranking = 2;
    other->IsAFK = other->Escaped = other->Quitted = c.OthersLeft;
    result->WinnerUnion = c.Won ? 1 : 0;
    result->BattleEnded = true;
    OpenPersonalFightResultView(result);
    Settle();
    EXPECT_TRUE(Shows(Language::GetText(c.Banner)));
    EXPECT_EQ(driver.Get("UIFunModePersonalFightResultView/placeBadge").Get("medal").AsBool(), c.Medal);
    Photograph(Format("UIFunModePersonalFightResultView-{0}", c.Banner));
    UIViewManager::HidAllView();
    Settle();
  }
}

// The broadcast bar, which lies over every view, keeps off the banner that tops a result, whatever the window's shape.
TEST_F(ResultViews, TheBroadcastKeepsOffTheBannerOfAResult) {
  for (const char* map : {"Map_Fun_Solo", "Map_Fun_3V3_Props"}) {
    const PvpResult result = Classic(map);
    result->Results[0]->IsWin = result->IsWin = true;
    result->WinnerUnion = result->Results[0]->Union = 1;
    result->BattleEnded = true;
    OpenMVPSettlementView(result);
    UIGameNoticeShowView::Show(1, "Double coins this weekend");
    for (const auto& [width, height] : {std::pair{800, 450}, {1600, 900}, {1280, 720}}) {
      SCOPED_TRACE(Format("{0} at {1}x{2}", map, width, height));
      driver.Resize(width, height);
      driver.Advance(1);
      Photograph(Format("UISystemBroadcastView-over-a-result-{0}-{1}x{2}", map, width, height));
      const Rect bar = driver.Get("UISystemBroadcastView/bar").WorldRect();
      int banners = 0;
      for (const auto& label : UIViewManager::Layer(UIFormType::NormalUp).GetComponentsInChildren<Label>()) {
        const std::string text = label->Text();
        if (text != Language::GetText("ResultWon") && text != Language::GetText("ResultMvp")) continue;
        ++banners;
        EXPECT_FALSE(label->GetNode().Parent()->WorldRect().Overlaps(bar)) << text;
      }
      EXPECT_GT(banners, 0);
    }
    driver.Resize(1280, 720);
    UIViewManager::HidAllView();
    Settle();
  }
}

// The bubble at the result's share button, which lies above every view, stays off a dialog that opens over the result,
// as the card of a feature unlocked does, and comes back at its button once the dialog has gone.
TEST_F(ResultViews, TheShareButtonsBubbleKeepsUnderADialogOverTheResult) {
  LiveController::Instance().ClientConfig.ControlSwitches["ShareBtn"] = true;
  standing->MissionRecords.GetValue("ShareActivityMission1")->State.Set(MissionState::Unlocked);
  const PvpResult result = Classic("Map_Fun_Solo");
  result->BattleEnded = true;
  OpenPersonalFightResultView(result);
  Settle();
  const auto bubble = [this] {
    return Showing("UIBubbleHintView/_bubbleTransform") ? driver.Get("UIBubbleHintView/_bubbleTransform").WorldRect()
                                                        : Rect{};
  };
  const Rect atTheButton = bubble();
  ASSERT_GT(atTheButton.Size().x, 0) << "the share mission's award is offered";

  UIViewManager::ShowView(views::UISubsystemUnlockHintView);
  Settle();
  Photograph("UISubsystemUnlockHintView-over-a-result");
  EXPECT_EQ(bubble().Size().x, 0) << "over the dialog";
  driver.Click(driver.Get("UISubsystemUnlockHintView/close"));
  Settle();
  EXPECT_EQ(bubble(), atTheButton);
}

// The box that a fight dropped shows its picture and name, and goes at the next press anywhere.
TEST_F(ResultViews, ADroppedBoxShowsItselfUntilAPress) {
  const auto view = UIViewManager::ShowView<UIDroppedBoxInfoView>();
  ASSERT_TRUE(view);
  view->SetData(*DefineManager::Instance().GetDefine<BoxDefine>("GoldenBox"));
  Settle();
  EXPECT_TRUE(Shows("Golden Chest", views::UIDroppedBoxInfoView));
  Photograph(views::UIDroppedBoxInfoView);
  driver.ClickAt({300, 200});
  Settle();
  EXPECT_FALSE(UIViewManager::ViewIsShow(views::UIDroppedBoxInfoView));
}

// A room's player put out for idling reads one place on his card and on his table, while the others still race.
TEST_F(ResultViews, AnIdlersPlaceIsTheSameOnHisCardAndHisTable) {
  const PvpResult result = Classic("Map_Room_Solo");
  const auto& me = result->Results[0];
  me->Union = 1;
  me->Ranking = result->Ranking = 2;
  me->PersonalErasedCellsCount = 6;
  me->IsAFK = me->Escaped = me->Quitted = true;
  const auto other = result->Results.emplace_back(New<PvpLine>());
  other->PlayerInfo = Profile(Me + 1);
  other->Union = 2;
  other->Ranking = 1;
  OpenPersonalFightResultView(result);
  Settle();
  EXPECT_EQ(driver.Get("UIFunModePersonalFightResultView/placeBadge").Get("place").AsInt(), 2);

  UIViewManager::HidAllView();
  UIViewManager::ShowFilled<SoloModeFightResultView>(views::UISoloModeFightResultView, result);
  Settle();
  std::map<int32_t, int32_t> places;  // of the rows, by whose they are, 0 where they show none
  for (const auto& row : driver.Get(views::UISoloModeFightResultView.Text()).GetComponentsInChildren<FightResultRow>())
    places[row->GetNode().Get("mine").AsBool() ? Me : Me + 1] = row->GetNode().Get("place").AsInt();
  EXPECT_THAT(places, ElementsAre(std::pair{Me, 2}, std::pair{Me + 1, 0}));  // the other has no place yet
  Photograph("UISoloModeFightResultView-idler");
}

// The table of one put out of a room's race stays open while the others race on: each who finishes after him shows
// as finished, with his time, in the row that the news updates in place. Though the news is of that finisher, the
// player has left and is offered nothing to watch; and news of another fight leaves his table as it is.
TEST_F(ResultViews, AnIdlersTableShowsTheWinnerFinishedAsTheNewsComes) {
  const auto lines = [](int64_t fightId, int32_t target, bool winnerFinished) {
    PvpResult result = Classic("Map_Room_Solo");
    result->FightId = fightId;
    result->TargetUserId = target;
    const auto& me = result->Results[0];
    me->Union = 1;
    me->Ranking = result->Ranking = 2;
    me->PersonalErasedCellsCount = 6;
    me->IsAFK = me->Escaped = me->Quitted = true;
    const auto winner = result->Results.emplace_back(New<PvpLine>());
    winner->PlayerInfo = Profile(Me + 1);
    winner->Union = 2;
    winner->Ranking = 1;
    winner->CompletedBattle = winner->UnerasedAllCells = winnerFinished;
    winner->SpentTime = TimeSpan::FromMilliseconds(41'250);
    if (target != Me) {
      result->PlayerInfo = winner->PlayerInfo;
      result->Ranking = 1;
    }
    return result;
  };
  UIViewManager::ShowFilled<SoloModeFightResultView>(views::UISoloModeFightResultView, lines(900, Me, false));
  Settle();
  ASSERT_TRUE(Shows(Language::Battling(), views::UISoloModeFightResultView));

  Deliver(NotifyRoomModeSettleMsg{lines(900, Me + 1, true)});
  Settle();
  EXPECT_TRUE(Shows(SpentTimeText(TimeSpan::FromMilliseconds(41'250)), views::UISoloModeFightResultView));
  EXPECT_FALSE(Shows(Language::Battling(), views::UISoloModeFightResultView));
  EXPECT_TRUE(Shows(Language::Escaped(), views::UISoloModeFightResultView));
  EXPECT_FALSE(Showing("UISoloModeFightResultView/spectateBtn"));
  driver.Advance(1);
  Photograph("UISoloModeFightResultView-idlerHearsOfTheWinner");

  Deliver(NotifyRoomModeSettleMsg{lines(901, Me + 1, false)});
  Settle();
  EXPECT_FALSE(Shows(Language::Battling(), views::UISoloModeFightResultView)) << "another fight's news";
}

// One put out of a quick race for idling before anyone has finished is told that the race is on, not who led it as he
// went. The card names the top player as the news of the first finisher comes, with his numbers then, and keeps him to
// the end; news of another fight leaves it as it is. A race that its time ended names the one ahead.
TEST_F(ResultViews, AnIdlersTopPlayerIsTheWinnerOnceThereIsOne) {
  constexpr int32_t Leader = Me + 1, Winner = Me + 2;
  const auto news = [](int64_t fightId, bool finished, bool ended) {
    PvpResult result = Classic("Map_Fun_Solo");
    result->FightId = fightId;
    result->BattleEnded = ended;
    const auto& me = result->Results[0];
    me->Ranking = result->Ranking = 3;
    me->IsAFK = me->Escaped = me->Quitted = true;
    for (const int32_t userId : {Leader, Winner}) {
      const auto line = result->Results.emplace_back(New<PvpLine>());
      line->PlayerInfo = Profile(userId);
      line->PlayerInfo->NickName = userId == Winner ? "Rowan" : "Juniper";
      line->Ranking = (userId == Winner) == finished ? 1 : 2;
      line->CompletedBattle = line->UnerasedAllCells = finished && userId == Winner;
      line->MaxComboCount = userId == Winner ? 7 : 3;
    }
    return result;
  };
  const std::string card = "UISoloModeMVPSettlementView/_mvpCard", leader = "Juniper", winner = "Rowan";
  const std::string racing = Language::GetText("ResultOthersRaceOn");
  OpenMVPSettlementView(news(910, false, false));
  Settle();
  EXPECT_TRUE(Shows(racing, card));
  EXPECT_FALSE(Shows(leader, card));
  EXPECT_FALSE(Showing("UISoloModeMVPSettlementView/mvpFigure"));
  EXPECT_TRUE(Shows(leader, "UISoloModeMVPSettlementView/_othersHonorsParent"));
  driver.Advance(3.5);
  Photograph("UISoloModeMVPSettlementView-idler");

  Deliver(NotifyFunModeSettleMsg{news(911, true, false)});
  EXPECT_TRUE(Shows(racing, card)) << "another fight's news";
  for (const bool ended : {false, true}) {
    Deliver(NotifyFunModeSettleMsg{news(910, true, ended)});
    EXPECT_FALSE(Shows(racing, card));
    EXPECT_TRUE(Shows(winner, card));
    EXPECT_TRUE(Shows(Language::SoloModeMVPBriefInfo(7, 0), card));
    EXPECT_TRUE(Showing("UISoloModeMVPSettlementView/mvpFigure"));
  }
  UIViewManager::HidAllView();
  Settle();

  OpenMVPSettlementView(news(912, false, true));
  Settle();
  EXPECT_FALSE(Shows(racing, card));
  EXPECT_TRUE(Shows(leader, card));
}

}  // namespace
}  // namespace client
