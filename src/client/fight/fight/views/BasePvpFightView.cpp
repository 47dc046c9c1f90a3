/*
 * Carries the view of a race from its opening to its quitting by turning the controller's events
 * into changes of the board, the clocks and the status panels. Opening first empties the widgets,
 * then subscribes to the controller and reports ready; the controller's `OnReady` fills them, and
 * from there `OnStateChanged` drives clocks, mask and sounds. Handlers are added with
 * `WhileFighting`, so one `DoClear` ends them together. Derived views steer the rest through hooks
 * such as `DoOnReady`, `DoAfterStateChanged` and `DoBeforeNotifyQuitFight`.
 */
#include "client/fight/fight/views/BasePvpFightView.h"

#include "appcore/fight/FightManager.h"
#include "appcore/fight/modes/PvpFightController.h"
#include "client/fight/fight/FightTexts.h"
#include "client/fight/fight/hud/Countdowns.h"
#include "client/fight/fight/hud/FightGauges.h"
#include "client/fight/fight/props/BasePropsOperationPnl.h"
#include "client/fight/fight/status/PlayerStatusManager.h"
#include "client/ui/Views.h"
#include "client/ui/dialogs/Requests.h"
#include "client/ui/sound/GameMusic.h"
#include "models/data/boards/ChessboardDefine.h"
#include "models/data/boards/LineGridFileDefine.h"
#include "models/fight/FightStateId.h"

namespace client {

COMPONENT(BasePvpFightView, _playerStatusManager, _mapName, endCountdown, _clearCompletionProgress, _rankChangeHint,
          OnClickQuitFight);

Ref<Node> BasePvpFightView::TrgGetPlayerStatus(int32_t userId) const {
  return NodeRef(_playerStatusManager->GetPlayerStatus(userId)).Get();
}

void BasePvpFightView::DoResetOpening() {
  BaseLineFightView::DoResetOpening();
  _mapName->SetText("");
  endCountdown->ShowSeconds(0);
}

void BasePvpFightView::DoOpenStart() {
  BaseLineFightView::DoOpenStart();
  _playerStatusManager->UnInit();
  _clearCompletionProgress->UnInit();
  // Heard from the start of the opening, unlike the controller's events, so that a quit notice
  // which comes before `DoOpenComplete` still closes the view.
  WhileFighting(FightManager::Instance().OnBeforeNotifyQuitFight, this, &BasePvpFightView::OnBeforeNotifyQuitFight);
}

void BasePvpFightView::DoOpenComplete() {
  BaseLineFightView::DoOpenComplete();
  const auto controller = Controller().As<PvpFightController>();
  if (!controller) return;
  WhileFighting(controller->OnSystemChongLieGrid, this, &BasePvpFightView::OnSystemChongLieGrid);
  WhileFighting(controller->OnReady, this, &BasePvpFightView::OnReady);
  WhileFighting(controller->OnQuit, this, [](int32_t errorCode) { ToastUnlessSuccess(errorCode); });
  WhileFighting(controller->OnFirePropsSkillRsp, this,
                [](const Shared<BasePropsSkill>&, int32_t, int32_t errorCode) { ToastUnlessSuccess(errorCode); });
  WhileFighting(controller->OnNotifyNoAnyCellCanConnect, this,
                [] { HintUtility::ShowHint(Language::SuggestUseChongLieProps()); });
  WhileFighting(controller->OnNotifyStateChanged, this, &BasePvpFightView::OnStateChanged);
  WhileFighting(controller->OnNotifyBeforeChangeChessboard, this, &BasePvpFightView::OnBeforeChangeChessboard);
  WhileFighting(controller->OnNotifyAfterChangeChessboard, this, &BasePvpFightView::OnAfterChangeChessboard);
  // Ready is reported only after the handlers are in place: an answer through `OnReady` or
  // `OnQuit` that came sooner would reach nobody.
  ToastUnlessSuccess(controller->ReportReady());
  GameMusic::Play(controller->Map()->Bgm);
}

void BasePvpFightView::DoClear() {
  endCountdown->Stop();
  _playerStatusManager->UnInit();
  _clearCompletionProgress->UnInit();
  _rankChangeHint->UnInit();
  BaseLineFightView::DoClear();
}

void BasePvpFightView::LeaveFight() {
  _playerStatusManager->DisableRankFrameEffect();
  BaseLineFightView::LeaveFight();
}

void BasePvpFightView::OnReady(IFightController& controller) {
  _mapName->SetText(controller.LineGridFileDefine()->DisplayName);
  endCountdown->ShowSeconds(controller.ChessboardDefine()->SecondsLimit);
  ShowMyBoard(controller);
  _playerStatusManager->Init(controller);
  _clearCompletionProgress->Init(controller);
  _rankChangeHint->Init(controller);
  InitSkills(controller, "Views/Fight/PVPPropsItem", AnswersLongPress());
  WhileFighting(_playerStatusManager->OnOtherPlayerClickEvent, this,
                [this](const Shared<IFightContext>& rival) { skillOperationPnl->OnClickPlayer(rival->UserId()); });
  // Old and new state are the same here: mask and clocks are set for the state the fight is
  // already in, while the steps that need a passage from one state to another, `DoFightStart` and
  // `AnnounceFinalPhase`, stay out.
  OnStateChanged(controller, controller.StateId(), controller.StateId());
  EnterFight(controller);
  // Comes last because the hook may report standby, which tells the controller that this view is
  // set up.
  DoOnReady(controller);
}

void BasePvpFightView::ShowMyBoard(IFightController& controller) {
  InitMyCheckerboard(controller);
  // The subscription belongs to the grid now bound, not to the board, so it is made again for each
  // new layout; otherwise its cells would send no sparks.
  WhileFighting(myCheckerboard->LineGrid()->OnCellDestroyed, this, &BasePvpFightView::OnCellDestroyed);
}

void BasePvpFightView::OnStateChanged(IFightController& controller, int32_t oldStateId, int32_t newStateId) {
  endCountdown->Stop();
  if (newStateId != PVPFightStateId::WaitClientReportStandbyState) Waiting::HideLoading();
  fightReadyCountdown->Stop();
  // The deal stays covered until everyone may begin.
  fightReadyCountdown->ShowBlackMask(newStateId < PVPFightStateId::ReadyBattleState);

  if (newStateId == PVPFightStateId::ReadyBattleState) fightReadyCountdown->StartCount(controller.RemainingTime());
  if (newStateId == PVPFightStateId::RelaxedBattlingState || newStateId == PVPFightStateId::SeriousBattlingState) {
    // The clock counts to the end of the whole battle, so the relaxed phase adds the serious one
    // still to come. With 100 left of the relaxed phase and a serious phase of 60 it shows 160;
    // when the phase changes, 60 remain and nothing is added, so it does not jump.
    const int64_t afterwards =
        newStateId == PVPFightStateId::RelaxedBattlingState ? controller.SeriousBattleStateDuration() : 0;
    endCountdown->Run([fight = Share(&controller), afterwards] { return fight->RemainingTime() + afterwards; });
  }
  if (newStateId == PVPFightStateId::RelaxedBattlingState && oldStateId == PVPFightStateId::ReadyBattleState)
    DoFightStart();
  if (newStateId == PVPFightStateId::SeriousBattlingState && oldStateId == PVPFightStateId::RelaxedBattlingState)
    AnnounceFinalPhase(controller);
  if (newStateId == PVPFightStateId::BattleendState) UISound::PlayOneShot(endSound);
  DoAfterStateChanged(controller, oldStateId, newStateId);
}

// Pairs with `OnAfterChangeChessboard`: the main board lets go of the old grid before the change
// and is bound to the new one after it. Changes to the boards of other unions leave it alone.
void BasePvpFightView::OnBeforeChangeChessboard(IFightController& controller, int32_t side, const Shared<LineGrid>&) {
  if (controller.IsMyUnion(side)) myCheckerboard->UnInit();
}

// The new layout takes the old one's place at once: a curtain over the whole screen hid the counters and the rivals
// while the fight ran on.
void BasePvpFightView::OnAfterChangeChessboard(IFightController& controller, int32_t side, const Shared<LineGrid>&) {
  if (controller.IsMyUnion(side)) ShowMyBoard(controller);
}

void BasePvpFightView::OnCellDestroyed(LineCell& cell) {
  const auto& context = myCheckerboard->FightContext();
  const auto position = myCheckerboard->CellCtrller()->GetCellPosition(cell.LinePoint());
  if (context && position) PlayTrailingEffect(*position, _clearCompletionProgress->GetHandlerByUnion(context->Union()));
}

void BasePvpFightView::OnBeforeNotifyQuitFight() {
  // This copy keeps the controller in reach after `LeaveFight` and `DoClear`, since the hook below
  // still needs the player's context.
  const auto controller = Controller();
  const bool wasReady = controller && controller->FightDataIsInited();
  // Worked out before the teardown. Quitting counts as an escape if the fight never got its data
  // or the player's own battle had not ended. Without data the view closes itself; with it, the
  // derived view decides. Only an escape brings back the lobby's music here.
  const bool escape = !wasReady || !controller->MyContext()->BattleEnded();
  LeaveFight();
  DoClear();
  if (wasReady) {
    DoBeforeNotifyQuitFight(escape, controller->MyContext()->IsAFK());
  } else {
    Waiting::HideLoading();
    Close();
  }
  if (escape) GameMusic::Play(GameMusic::Lobby);
}

}  // namespace client
