/*
 * Fills the tables of all players' results after a solo fight, a team fight or a contest's round,
 * and the page that ends a contest for the player. SetData of each table view notes the fight and
 * its outcome through ShowOutcome and fills the rows, which RevealRows then animates with the
 * button of the chosen tab. The contest's view takes the player's place from ContestManager and
 * not from the settlement, so it follows that manager's notices while it is open. They refresh the
 * place, close the view for the next round, or hand over to ContestObsoletedView.
 */
#include "client/fight/settlement/views/AllPlayersViews.h"

#include "appcore/account/PlayerManager.h"
#include "appcore/fight/FightManager.h"
#include "appcore/managers/play/ContestManager.h"
#include "client/fight/settlement/SettlementTexts.h"
#include "client/fight/settlement/views/ResultRoads.h"
#include "client/fight/settlement/views/WatchOffer.h"
#include "client/fight/settlement/widgets/ResultTable.h"
#include "client/screens/contest/UIContestAwardItem.h"
#include "client/screens/contest/UIContestRegistView.h"
#include "client/ui/Views.h"
#include "client/ui/sound/GameMusic.h"
#include "models/play/Search.h"
#include "views/Contest.h"
#include "views/Fight.h"
#include "views/Lobby.h"
#include "views/Settlement.h"

namespace client {

namespace {

ContestManager& Contests() { return ContestManager::Instance(); }

}  // namespace

// Every settlement starts on the likes.
void BasePvpFightResultView::DoResetOpening() {
  BaseFightResultView::DoResetOpening();
  m_button = ButtonType::GiveLike;
  // The toggle must agree with m_button, as the last opening may have ended on another tab. It is
  // set without a notice because the rows are not to be touched here; RevealRows gives them the
  // button later.
  GetNode().Find("like")->GetComponent<Toggle>()->SetIsOnWithoutNotify(true);
}

void BasePvpFightResultView::DoOpenStart() {
  BaseFightResultView::DoOpenStart();
  GameMusic::Stop();
}

void BasePvpFightResultView::ShowOutcome(const IPVPFightResult& result, bool won) {
  SetFight(result.FightId, MapOf(result).GameMode == GameMode::Competition);
  // These are text keys, which the share button's handler looks up when it is clicked.
  SetShareText(won ? "ShareWinContent" : "ShareLoseContent");
  GetNode().Set("won", won);
  PlaySettleSound(won);
}

void BasePvpFightResultView::RevealRows() {
  constexpr float Interval = 0.1F, Duration = 0.4F;
  // Freshly filled rows do not know the chosen tab yet, so they get its button before they appear.
  // Each row then starts 0.1 seconds after the one before it: the fourth waits 0.3 seconds and is
  // done at 0.7.
  ShowBtn(m_button);
  for (float delay = 0; const auto& row : GetComponentsInChildren<FightResultBaseItem>()) {
    row->ShowAnimation(delay, Duration);
    delay += Interval;
  }
}

void BasePvpFightResultView::ShowBtn(ButtonType button) {
  // Kept so that rows filled later, by news of the same fight, show the same button.
  m_button = button;
  for (const auto& row : GetComponentsInChildren<FightResultBaseItem>()) row->ShowButton(button);
}

void SoloModeFightResultView::SetData(const PvpResult& result) {
  const Shared<PvpLine> me = MyLineOf(*result);
  // Without a line of the signed-in player the fight counts as not won.
  ShowOutcome(*result, me && me->IsWin);
  ShowTable(result);
}

void SoloModeFightResultView::DoOpenStart() {
  BasePvpFightResultView::DoOpenStart();
  WhileOpen(_displayTable->OnTableRefresh, this, [this] { RevealRows(); });
  // Those who played on finish one by one, and one put out of the race still hears of them. News of another fight is
  // not this table's.
  WhileOpen(FightManager::Instance().OnNotifyPVPFightSettleMsg, this, [this](const PvpResult& result) {
    if (result->FightId == FightId()) ShowTable(result);
  });
}

// Serves both the first result and later news of the fight. The outcome is left out here, so that
// news neither plays the sound again nor changes who won.
void SoloModeFightResultView::ShowTable(const PvpResult& result) {
  const bool hasProps = MapOf(*result).IsPropsMode;
  spectateBtn->Offer(result);
  _displayTable->RefreshData(result, {hasProps ? _propsPage : _nopropsPage, _honorPage}, 0);
}

void TeamModeFightResultView::SetData(const PvpResult& result) {
  ShowOutcome(*result, result->IsWin);
  // Set before the table is filled, so that a refresh raised by the filling already finds its
  // handler.
  _displayTable->OnTableRefresh.Set(this, [this] { RevealRows(); });
  _displayTable->RefreshData(result, {_dataPage, _scorePage, _honorPage}, 1);
}

class ContestFightResultItem : public Component {
 public:
  void SetSettleData(const NotifyContestSettleMsg& result, const ContestSettleInfo& line, bool hasBestCombo) {
    GetComponent<FightResultBaseItem>()->Init(result.FightId, *line.PlayerInfo, line.Ranking);
    score->SetNumber(line.Score);
    totalScore->SetNumber(line.ContestScore);
    const bool hasProps = MapOf(result).IsPropsMode;
    // Both marks belong to maps with props: the first goes to the members of the winning union,
    // the second to whoever reached the best combo, whatever their union.
    evalutionFrame1->SetActive(hasProps && line.Union == result.WinnerUnion);
    evalutionFrame2->SetActive(hasProps && hasBestCombo);
  }

 private:
  Ref<Label> score, totalScore;
  Ref<Node> evalutionFrame1, evalutionFrame2;
};

// It takes the settlement itself, which it reads while it fills and keeps no part of.
void ContestFightResultView::SetData(const NotifyContestSettleMsg& result) {
  bool won = false;
  // Starting at 1 keeps the mark away from everyone when no combo is above 0. With combos of 4, 7
  // and 7 the best is 7, and both of those rows are marked.
  int32_t bestCombo = 1;
  for (const ContestSettleInfo& line : result.Results) {
    won = won || (line.UserId == PlayerManager::MyUserId() && line.Union == result.WinnerUnion);
    bestCombo = std::max(bestCombo, line.MaxComboCount);
  }
  playerRecordsRoot.Rebuild(result.Results, [&](auto& row, const ContestSettleInfo& line) {
    row.SetSettleData(result, line, line.MaxComboCount == bestCombo);
  });
  ShowOutcome(result, won);
  RevealRows();
  // The place at this moment is the one to compare with, so the first refresh shows no places
  // gained. The next settlement notice then measures from here.
  m_lastRankPlace = MyPlace();
  RefreshMyRank();
}

int32_t ContestFightResultView::MyPlace() { return Contests().MyRank ? Contests().MyRank->Place : 0; }

void ContestFightResultView::DoOpenStart() {
  BasePvpFightResultView::DoOpenStart();
  WhileOpen(Contests().OnNotifySettlement, this, &ContestFightResultView::RefreshMyRank);
  WhileOpen(Contests().OnNotifyRoundStarted, this, [this] { Close(); });
  WhileOpen(Contests().OnNotifyRoundFinished, this, &ContestFightResultView::OnNotifyRoundFinished);
  // The countdown writes to the label that otherwise tells how many fights are pending, and takes
  // it over once the next round is being readied.
  WhileOpen(Contests().ReadyCountDown.OnChanged, this, [this](CountDown& countDown) {
    _remainFightCount->SetText(Language::StartNextRoundContestCountdown(countDown.Seconds()));
  });
}

void ContestFightResultView::DoCloseStart() {
  UIViewManager::HidView(views::LineContestFightView);
  BasePvpFightResultView::DoCloseStart();
}

void ContestFightResultView::RefreshMyRank() {
  // The old place minus the new one, so a rise is positive: from 5 to 3 gives 2, from 3 to 4 gives
  // -1. The exchange also stores the new place, and the next notice counts only what changed since
  // this one.
  GetNode().Set("placesGained", std::exchange(m_lastRankPlace, MyPlace()) - MyPlace());
  _contestRanking->SetText(Language::ContestFightResultTitle(MyPlace(), Contests().Ranks.size()));
  _remainFightCount->SetText(Language::RemainContestCount(Contests().PendingFightCount));
}

void ContestFightResultView::OnNotifyRoundFinished() {
  if (Contests().IsBeforeOver) Logger::LogInfo("The contest has reached its final round.");
  // A player knocked out leaves for the end page at once, except while IsBeforeOver is set: then
  // the view stays and only refreshes, until a later notice finds the contest over. The contest's
  // end closes the view for everyone, knocked out or not.
  const bool endsHere = Contests().IsOver || (Contests().IsObsoleted && !Contests().IsBeforeOver);
  if (!endsHere) return RefreshMyRank();
  Close();
  UIViewManager::ShowView(views::ContestObsoletedView);
}

// Where the player's contest ends: knocked out, or at the end of the last round, with the champion named.
class ContestObsoletedView : public UIBaseView {
  void DoOpenStart() override {
    UIBaseView::DoOpenStart();
    const ContestManager& contests = ContestManager::Instance();
    const Shared<ContestRank>& rank = contests.MyRank;
    const int32_t place = ContestFightResultView::MyPlace();
    _text->SetText(contests.IsOver ? ContestEnd(contests, place) : Language::ContestObsoletedText(place));
    // A player without a rank has place 0 and no award, and then the line about the prize stays
    // hidden.
    const bool wins = rank && !rank->Award.empty();
    _tips->SetActive(wins);
    if (wins) _tips->SetText(PrizeText(rank->Award));
    GameMusic::Play(GameMusic::Lobby);
  }

  // Place 1 gets the champion's own text. Others read the champion's name and their place, or,
  // when the ranks hold nobody in first place, the text for those knocked out, which needs no
  // name.
  static std::string ContestEnd(const ContestManager& contests, int32_t place) {
    if (place == 1) return Language::ContestChampionText();
    const auto champion = FirstWith(contests.Ranks, &ContestRank::Place, 1);
    if (!champion) return Language::ContestObsoletedText(place);
    return Language::ContestOverText(std::string(champion->NickName), place);
  }

  static std::string PrizeText(const std::string& award) {
    const std::string name = UIContestAwardItem::AwardName(award);
    // An award that yields no name still gets a general text about a prize.
    return name.empty() ? Language::ResultContestAward() : Language::ResultContestPrize(name);
  }

  // The contests' list, or whatever else led to the contest, may lie beneath.
  void OnClickLobby() {
    UIViewManager::HidAllViewEX({views::UILobbyView});
    UIViewManager::ShowView(views::UILobbyView);
  }

  void OnClickRegisterNextRound() {
    Close();
    if (const auto view = UIViewManager::ShowView<UIContestRegistView>())
      view->RefreshData(ContestManager::Instance().LastRegisteredContestDefineName);
  }

  Ref<Label> _text, _tips;
};

COMPONENT(BasePvpFightResultView, OnClickGiveLike, OnClickAddFriend, OnClickReportCheater);
COMPONENT(SoloModeFightResultView, _displayTable, _propsPage, _nopropsPage, _honorPage, spectateBtn);
COMPONENT(TeamModeFightResultView, _displayTable, _dataPage, _scorePage, _honorPage);
COMPONENT(ContestFightResultItem, score, totalScore, evalutionFrame1, evalutionFrame2);
COMPONENT(ContestFightResultView, playerRecordsRoot, _contestRanking, _remainFightCount);
COMPONENT(ContestObsoletedView, _text, _tips, OnClickLobby, OnClickRegisterNextRound);

}  // namespace client
