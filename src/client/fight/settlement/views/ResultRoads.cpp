/*
 * Decides which view follows which after a fight, and how the player gets from the results to the
 * lobby, another fight, the spectator's view or a replay. The chains are lists of steps: the
 * `Show` functions build them, and `RunChain` opens one view at a time and resumes when it starts
 * to close. Steps capture the shared result by value, since they run long after the function that
 * built them has returned. The latest settlement, kept by a singleton between its `Init` and
 * `UnInit`, is read when the table of all players opens and when watching is offered.
 */
#include "client/fight/settlement/views/ResultRoads.h"

#include "appcore/fight/FightManager.h"
#include "appcore/fight/MapSelector.h"
#include "appcore/live/SwitchHelper.h"
#include "appcore/managers/play/DivisionSeasonManager.h"
#include "appcore/managers/play/FightMatchManager.h"
#include "appcore/managers/play/RoomManager.h"
#include "client/fight/settlement/SettlementTexts.h"
#include "client/fight/settlement/views/AllPlayersViews.h"
#include "client/fight/settlement/views/MvpViews.h"
#include "client/fight/settlement/views/PersonalViews.h"
#include "client/fight/settlement/views/RankViews.h"
#include "client/fight/settlement/views/UIBreakRaceRankingFightResultView.h"
#include "client/fight/settlement/views/UITakePVPDropPointView.h"
#include "client/screens/lobby/RankModeEntry.h"
#include "client/screens/room/RoomStart.h"
#include "client/ui/Views.h"
#include "client/ui/dialogs/Requests.h"
#include "views/Fight.h"
#include "views/Lobby.h"
#include "views/Room.h"
#include "views/Settlement.h"

namespace client {

namespace {

// Opens and fills a view, and returns it; or returns nothing, to pass its turn on.
using Step = std::function<Ref<UIBaseView>()>;

// Given steps A, B and C where A returns nothing, the loop drops A, opens B and stores a list
// holding just C for B's close. A step is erased before the list is copied into the handler, or
// the same view would open again. The chain ends when the list runs out.
void RunChain(std::vector<Step> steps) {
  while (!steps.empty()) {
    const Ref<UIBaseView> view = steps.front()();
    steps.erase(steps.begin());
    if (!view) continue;
    // Once only, because the view is pooled and will close again after another fight.
    return view->OnCloseStart.Set(view.Get(), [view, steps] {
      view->OnCloseStart.Clear();
      RunChain(steps);
    });
  }
}

// A template because the last stand and the classic result are separate types that share the
// fields read here. The caller appends its own closing steps to the returned list.
template <class Result>
std::vector<Step> RankSteps(const Shared<Result>& result, bool isLastStand) {
  return {[=] {
            return UIViewManager::ShowFilled<UIRankScoreFightResultView>(result->IsWin, result->Ranking, result->Score);
          },
          [=] { return UIViewManager::ShowFilled<UIRankDivisionFightResultView>(result); },
          [=] {
            return result->Ranking > 2 ? nullptr
                                       : UIViewManager::ShowFilled<UILastStandRankTop3View>(isLastStand, *result);
          }};
}

// Returns nothing even though it opens a view, so a chain does not wait for it; it therefore
// belongs at the end. It shows the singleton's latest settlement, not the result that the chain
// was started with, so players who finished meanwhile are included.
Ref<UIBaseView> AllPlayersStep() {
  TraditionalPVPFightResultShow::Instance().ShowAllPlayers();
  return nullptr;
}

// Does nothing when no fight is running, so callers need not check first.
void QuitRunningFight() {
  if (const auto& fight = FightManager::Instance().Controller()) ToastUnlessSuccess(fight->Quit());
}

// The way out when the results cannot be shown: it logs the fault, quits the fight and clears the
// screen before the lobby opens, so the player is not left on an empty or half-filled view.
void GiveUpResults(const std::string& fault) {
  Logger::LogError(fault);
  QuitRunningFight();
  UIViewManager::HidAllView();
  UIViewManager::ShowView(views::UILobbyView);
}

// Plain pointers, so that each is there before the view that installs it.
SpectateRoad installedSpectateRoad = nullptr;
ReplayRoad installedReplayRoad = nullptr;

// Turns a missing installation into an exception that names the road, instead of a call through a
// null pointer.
template <class Road>
Road Installed(Road road, const char* what) {
  if (!road) throw std::logic_error(Format("No road to the {0} is installed", what));
  return road;
}

}  // namespace

// The constant return value lets a static initialiser make this call.
bool InstallSpectateRoad(SpectateRoad road) {
  installedSpectateRoad = road;
  return true;
}

bool InstallReplayRoad(ReplayRoad road) {
  installedReplayRoad = road;
  return true;
}

bool CanWatchTheRest(const TraditionalPvpFightResult& result) {
  // A card may show an earlier result than the race has reached: its last settlement, or the state that the end of its
  // time brings, says that it is over. The final state is the player's own leaving, past which the others may race on;
  // one who has left hears no more, and keeps the offer, which then tells that the fight is over for them.
  const PvpResult& latest = TraditionalPVPFightResultShow::Instance().FightResult;
  const auto& fight = FightManager::Instance().Controller();
  const int32_t state = fight ? fight->StateId() : PVPFightStateId::WaitClientReportStandbyState;
  // The fight's id is compared because the kept settlement may belong to an earlier fight, whose
  // end says nothing about this race. The test for an empty `latest` has to come first.
  const bool isOver = (latest && latest->FightId == result.FightId && latest->BattleEnded) ||
                      (PVPFightStateId::IsOver(state) && state != PVPFightStateId::FinalSettleState);
  // A later finisher's settlement speaks of him: whether the player has left is in the player's own line.
  const Shared<PvpLine> me = MyLineOf(result);
  // Without a line of the player's own, the result's flag is the best answer left.
  const bool hasLeft = me ? me->Quitted : result.Quitted;
  return !MapOf(result).IsPropsMode && !result.BattleEnded && !hasLeft && !isOver;
}

void WatchTheRest(TimeSpan spentTime) {
  // Checked again at the press, since the fight may have gone after the offer was made.
  if (!FightManager::Instance().Controller()) return HintUtility::ShowHint(Language::FightFinished());
  OpenSpectateView(spentTime);
}

Ref<UIBaseView> OpenSpectateView(TimeSpan spentTime) {
  return Installed(installedSpectateRoad, "spectator's view")(spentTime);
}

Ref<UIBaseView> OpenFightReplayView(const Shared<FightReplayPlayer>& player) {
  return Installed(installedReplayRoad, "replay")(player);
}

Ref<UIBaseView> OpenMVPSettlementView(const PvpResult& result) {
  const bool isTeamMode = MapOf(*result).IsTeamMode;
  return UIViewManager::ShowFilled<MVPSettlementView>(
      isTeamMode ? views::UITeamModeMVPSettlementView : views::UISoloModeMVPSettlementView, result);
}

void ShowDropPointStep(const PvpResult& result) {
  // The later views need the player's own line too, so a result without one is given up here, with
  // the number of lines logged to help trace it.
  const Shared<PvpLine> me = MyLineOf(*result);
  if (!me) {
    return GiveUpResults(
        Format("UITakePVPDropPointView - ShowView - myFightResult is Null ! ResultsCount={0}", result->Results.size()));
  }
  const PlayerInfo& profile = *me->PlayerInfo;
  // With 950 points this week, 60 just dropped and a limit of 1000, the sum of 1010 reaches the
  // limit. Widening to 64 bits before adding keeps the sum from overflowing.
  const bool reachesLimit = int64_t{me->DroppedPoint} + profile.PVPWeeklyDroppedPoint >= profile.PVPWeeklyDropMaxPoint;
  // The drop view is skipped just when the limit is reached, a fight is still running and the
  // video switch is on. In the other cases it is tried, and a failure to open leads to the lobby.
  if (reachesLimit && FightManager::Instance().Controller() && SwitchHelper::SwitchIsOn(SwitchNames::WatchAdBtn)) {
    // An early finisher stays in the fight, to watch it from the table of all players; leaving it later pays.
    if (!result->BattleEnded) return void(OpenPersonalFightResultView(result));
    // The race is over, so there is nothing left to stay for, and the fight is quit before the
    // personal view opens.
    QuitRunningFight();
    OpenPersonalFightResultView(result);
  } else if (!UIViewManager::ShowFilled<UITakePVPDropPointView>(result)) {
    GiveUpResults("Show UITakePVPDropPointView, But View Is Null !");
  }
}

Ref<UIBaseView> OpenPersonalFightResultView(const PvpResult& result) {
  const bool isRanked = MapOf(*result).GameMode == GameMode::Competition;
  // The key picks the layout while the C++ type stays the common base, so both layouts are filled
  // through the same `SetData`.
  return UIViewManager::ShowFilled<BaseTraditionalPersonalSettleView>(
      isRanked ? views::UICompetitionPersonalFightResultView : views::UIFunModePersonalFightResultView, result);
}

// Closing the room's view leaves the room by itself.
void BackToLobby() {
  RoomManager& rooms = RoomManager::Instance();
  // This test must run before the views are hidden: afterwards the room's view would no longer
  // count as shown, and the room would be left a second time.
  if (rooms.Room && !UIViewManager::ViewIsShow(views::UIRoomView))
    Request(WhicheverScreen(), rooms.OnLeaveRoom, rooms.LeaveRoom(), [] {});
  UIViewManager::HidAllViewEX({views::UILobbyView});
  UIViewManager::ShowView(views::UILobbyView);
}

void MatchAgain(bool isRanked) {
  const auto quickMatch = [](const std::string& map) {
    FightMatchManager& matching = FightMatchManager::Instance();
    Request(WhicheverScreen(), matching.OnStartQuickMatch, matching.StartQuickMatch(map), [] {});
  };
  // A room takes precedence over `isRanked`: while the player is in one, the button acts as the
  // room's own start.
  if (RoomManager::Instance().Room) {
    PressRoomStart(WhicheverScreen());
  } else if (!isRanked) {
    // If no map fits, nothing is started and nothing is told.
    if (const auto map = MapSelector::Select(GameMode::Fun, "Solo", PropsModeOption::Have)) quickMatch(map->Name);
  } else if (const auto season = DivisionSeasonManager::Instance().CurrentSeason()) {
    quickMatch(season->MapName);
  } else {
    RankModeEntry::ExplainClosedSeason();
  }
}

void TraditionalPVPFightResultShow::Init() {
  // Each settlement replaces the one before, including those sent when others finish. `this` is
  // the key under which `UnInit` removes the handler, so the two calls belong in pairs.
  FightManager::Instance().OnNotifyPVPFightSettleMsg.Add(this,
                                                         [this](const PvpResult& result) { FightResult = result; });
}

void TraditionalPVPFightResultShow::UnInit() { FightManager::Instance().OnNotifyPVPFightSettleMsg.Remove(this); }

// Dereferences the kept settlement, so one must have arrived before this is called.
void TraditionalPVPFightResultShow::ShowAllPlayers() const {
  const Ref<UIBaseView> shown =
      MapOf(*FightResult).IsTeamMode
          ? UIViewManager::ShowFilled<TeamModeFightResultView>(views::UITeamModeFightResultView, FightResult)
          : UIViewManager::ShowFilled<SoloModeFightResultView>(views::UISoloModeFightResultView, FightResult);
  if (!shown) Logger::LogError("FightResultView Not Found!");
}

// A race without a record begins at the second step. The fight's view is hidden in that step, not
// earlier, so that it stays up while the record view shows.
void TraditionalPVPFightResultShow::Show(const PvpResult& result) {
  using RecordView = UIBreakRaceRankingFightResultView;
  RunChain(
      {[=] { return RecordView::BreaksARecord(*result) ? UIViewManager::ShowFilled<RecordView>(*result) : nullptr; },
       [=] {
         UIViewManager::HidView(views::UILinePVPFightView);
         // A room's fight passes over the personal view and goes straight to all players.
         return MapOf(*result).GameMode == GameMode::Room ? nullptr : OpenPersonalFightResultView(result);
       },
       AllPlayersStep});
}

// The last stand's own view ends this chain; the table of all players belongs to classic fights
// and is not appended.
void ShowLastStandFightReusltHelper::Show(const Shared<LastStandModeFightResult>& result) {
  std::vector<Step> steps = RankSteps(result, true);
  steps.push_back([=] { return UIViewManager::ShowFilled<UILastStandModeSettleView>(result); });
  RunChain(std::move(steps));
}

// The fight's view is hidden just before the personal view opens, after the place, division and
// best-three steps have had their turn.
void ShowTraditionalRankModeFightReusltHelper::Show(const PvpResult& result) {
  std::vector<Step> steps = RankSteps(result, false);
  steps.push_back([=] {
    UIViewManager::HidView(views::UILinePVPFightView);
    return OpenPersonalFightResultView(result);
  });
  steps.push_back(AllPlayersStep);
  RunChain(std::move(steps));
}

}  // namespace client
