/*
 * Shows a contest round on top of the shared race view, together with a short ranking panel. The
 * panel redraws itself from `ContestManager` whenever it is enabled or the contest moves on. The
 * fight view adds the idle countdown and the hint on the obsolete score, and opens the contest's
 * results when the settlement arrives.
 */
#include <ranges>

#include "appcore/fight/FightManager.h"
#include "appcore/fight/modes/TraditionalPVPFightController.h"
#include "appcore/managers/play/ContestManager.h"
#include "client/fight/fight/FightTexts.h"
#include "client/fight/fight/hud/Countdowns.h"
#include "client/fight/fight/views/BasePvpFightView.h"
#include "client/fight/settlement/views/AllPlayersViews.h"
#include "client/fight/settlement/views/ResultRoads.h"
#include "client/ui/Views.h"
#include "client/ui/binding/PooledRows.h"
#include "models/fight/FightStateId.h"
#include "views/Settlement.h"

namespace client {

// The first rows of the contest's ranking.
class ContestShortRankingsPnl : public Component {
  static constexpr int MostRows = 5;

  void OnEnabled() override {
    ContestManager& contests = ContestManager::Instance();
    for (auto* event :
         {&contests.OnNotifyContestStarted, &contests.OnNotifyRoundFinished, &contests.OnNotifySettlement})
      WhileEnabled(*event, this, &ContestShortRankingsPnl::Refresh);
    // Events that came while the panel was disabled were not heard, so it catches up at once.
    Refresh();
  }

  void Refresh() {
    const ContestManager& contests = ContestManager::Instance();
    _title->SetText(contests.RegisteredContest() ? contests.RegisteredContest()->Define()->DisplayName : "");
    _obsoleteText->SetText(Language::ObsoleteScoreHint(contests.ObsoleteScore));
    // Takes the ranks in the order the manager holds them: of 8 ranks the first 5 are shown, of 3
    // all 3.
    _root.Rebuild(contests.Ranks | std::views::take(MostRows), [](Node& row, const Shared<ContestRank>& rank) {
      row.Set("place", rank->Place);
      row.Set("nickname", std::string(rank->NickName));
      row.Set("score", rank->Score);
    });
  }

  Ref<Label> _title;
  Ref<Label> _obsoleteText;
  PooledRows<Node> _root;
};

COMPONENT(ContestShortRankingsPnl, _title, _obsoleteText, _root);

// A round of a contest, which cannot be left.
class LineContestFightView : public BasePvpFightView {
  void DoOpenStart() override {
    BasePvpFightView::DoOpenStart();
    _obsoleteScoreHint->SetActive(false);
    _rankingsSwitch->SetIsOn(false);
    // Bound to the opening rather than to the fight, so `DoClear` does not end it and a settlement
    // that comes after the fight was cleared still opens the results.
    WhileOpen(FightManager::Instance().OnNotifyContestFightSettleMsg, this,
              [](const NotifyContestSettleMsg& settlement) {
                UIViewManager::ShowFilled<ContestFightResultView>(settlement);
              });
  }

  // An idler is put out of a contest's table as of a quick match's, and warned alike.
  void DoOnEnterFight(IFightController& controller) override {
    const auto fight = Share(&controller).As<TraditionalPVPFightController>();
    // A controller of another kind, or one with the timeout switched off, runs no countdown.
    if (fight && fight->EnableAFKTimeOutt())
      _afkCountdown->Run(controller.MyContext().As<PVPFightContext>(), fight->AFKTimeout());
  }

  void DoAfterStateChanged(IFightController&, int32_t, int32_t newStateId) override {
    _obsoleteScoreHint->SetActive(newStateId == PVPFightStateId::HintBeforeBattleState);
    _obsoleteScoreHint->Set("text", Language::ObsoleteScoreHint(ContestManager::Instance().ObsoleteScore));
    // The states are ordered, so this covers whatever follows the serious phase, when idling no
    // longer counts.
    if (newStateId > PVPFightStateId::SeriousBattlingState) _afkCountdown->Stop();
  }

  void DoClear() override {
    _afkCountdown->Stop();
    BasePvpFightView::DoClear();
  }

  // Only explains: no handler is passed with the text, so confirming does not quit the round.
  void DoOnClickQuiteFight() override { ConfirmDialogView::Confirm(Language::QuitContestFightHint()); }
  // Closes whether or not the player escaped or idled; the results are a view of their own.
  void DoBeforeNotifyQuitFight(bool, bool) override { Close(); }

  Ref<Node> _obsoleteScoreHint;
  Ref<Toggle> _rankingsSwitch;
  Ref<TraditionalPVPAFKTimeCountdown> _afkCountdown;
};

COMPONENT(LineContestFightView, _obsoleteScoreHint, _rankingsSwitch, _afkCountdown);

}  // namespace client
