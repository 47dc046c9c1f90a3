#include "client/fight/fight/views/LinePVPFightView.h"

#include "appcore/account/PlayerManager.h"
#include "appcore/fight/FightManager.h"
#include "appcore/fight/modes/TraditionalPVPFightController.h"
#include "client/fight/fight/FightTexts.h"
#include "client/fight/fight/board/Subfields.h"
#include "client/fight/fight/hud/Countdowns.h"
#include "client/fight/fight/hud/FightGauges.h"
#include "client/fight/fight/hud/FightMapBriefInfo.h"
#include "client/fight/fight/hud/StandingPanels.h"
#include "client/fight/fight/messages/FightSystemMsg.h"
#include "client/fight/fight/messages/FightSystemMsgBoard.h"
#include "client/fight/fight/messages/PlayerBehaviorHandler.h"
#include "client/fight/fight/status/PlayerStatusManager.h"
#include "client/fight/settlement/views/RankViews.h"
#include "client/fight/settlement/views/ResultRoads.h"
#include "client/screens/chat/FightChatPanel.h"
#include "client/ui/Views.h"
#include "client/ui/dialogs/Requests.h"
#include "models/fight/FightStateId.h"

namespace client {

namespace {

// The view that the results begin with; each leads on to the next.
void OpenFirstResultView(const PvpResult& result) {
  const Map& map = MapOf(*result);
  if (map.GameMode == GameMode::Room) {
    OpenPersonalFightResultView(result);
  } else if (map.GameMode == GameMode::Competition) {
    OpenRankSteps(result);
  } else {
    OpenMVPSettlementView(result);
  }
}

// A race of each for themselves without cards goes on for the places behind the first finisher; a team's finish
// decides its fight, and so does the first finish where cards are played.
bool PlaysOnAfterMe(const Map& map) { return !map.IsTeamMode && !map.IsPropsMode; }

}  // namespace

COMPONENT(LinePVPFightView, _winEffect, _loseEffect, _winEffectDuration, _loseEffectDuration, _subfieldCtrllerPnl,
          _afkCountdown, _speedLabel, scoreDivisionInfo, _mapBriefInfo, _systemMsgHandler, _playerBehaviorHandler,
          fightChatPnl);

void LinePVPFightView::ShowFightResult(const Shared<TraditionalPvpFightResult>& result) { OpenFirstResultView(result); }

void LinePVPFightView::DoResetOpening() {
  BasePvpFightView::DoResetOpening();
  m_showingFightResult = false;
  m_settlement = nullptr;
  _winEffect->SetActive(false);
  _loseEffect->SetActive(false);
  _speedLabel->ResetState();
}

void LinePVPFightView::DoOpenStart() {
  BasePvpFightView::DoOpenStart();
  WhileOpen(FightManager::Instance().OnNotifyPVPFightSettleMsg, this, &LinePVPFightView::OnNotifyPVPFightSettleMsg);
}

void LinePVPFightView::DoClear() {
  EndOpening();
  _subfieldCtrllerPnl->UnInit();
  m_dispatchers.Reset();
  _systemMsgHandler->UnInit();
  _playerBehaviorHandler->UnInit();
  _afkCountdown->Stop();
  _speedLabel->Stop();
  fightChatPnl->UnInit();
  BasePvpFightView::DoClear();
}

void LinePVPFightView::DoOnEnterFight(IFightController& controller) {
  _subfieldCtrllerPnl->Init(controller);
  scoreDivisionInfo->SetData(controller.Map()->GameMode, *PlayerManager::MyStanding());
  m_dispatchers = New<TraditionalPVPFightSysMsgDispatchers>(controller);
  _systemMsgHandler->Init();
  _playerBehaviorHandler->Init(_playerStatusManager);
  const auto& fight = dynamic_cast<TraditionalPVPFightController&>(controller);
  if (fight.EnableAFKTimeOutt()) _afkCountdown->Run(controller.MyContext().As<PVPFightContext>(), fight.AFKTimeout());
  WhileFighting(controller.OnPlayerCompleteBattle, this, [](const Shared<IFightContext>& context, bool /*isWin*/) {
    if (context != Controller()->MyContext()) return;
    // The board is empty now: say why nothing happens on it until the results come. This line stands for the
    // announcement of a finisher, whose toast would cover the results.
    FightSystemMsgHandlersManager::PostHint(PlaysOnAfterMe(*Controller()->Map()) ? Language::OwnBoardCleared()
                                                                                 : Language::OwnBoardClearedResults());
  });
}

void LinePVPFightView::DoOnReady(IFightController& controller) {
  Waiting::HideLoading();
  fightChatPnl->Init();
  EndOpening();
  if (controller.StateId() != PVPFightStateId::WaitClientReportStandbyState) return;
  const auto fight = Share(&controller).As<PvpFightController>();
  m_opening = Sequence(&OpenScope())
                  .AppendInterval(1.5f)
                  .AppendCallback([this, fight] { _mapBriefInfo->Show(*fight, 3); })
                  .AppendCallback([this] { _playerStatusManager->ShowPlayerBriefInfo(); })
                  .AppendInterval(3.3f)
                  .AppendCallback([fight] { fight->ReportStandby(); });
}

void LinePVPFightView::EndOpening() {
  m_opening.Kill();
  _mapBriefInfo->Hide();
  _playerStatusManager->HidePlayerBriefInfo();
}

void LinePVPFightView::DoAfterStateChanged(IFightController& controller, int32_t oldStateId, int32_t newStateId) {
  if (oldStateId == PVPFightStateId::WaitClientReportStandbyState) EndOpening();
  if (newStateId == PVPFightStateId::RelaxedBattlingState || newStateId == PVPFightStateId::SeriousBattlingState)
    _speedLabel->Run(controller);
  if (newStateId > PVPFightStateId::SeriousBattlingState) {
    _speedLabel->Stop();
    _afkCountdown->Stop();  // no one is away once the battle is over
  }
}

void LinePVPFightView::DoOnClickQuiteFight() {
  ConfirmDialogView::Ask(Language::QuitPVPFightHint(), this, &LinePVPFightView::OnClickQuitFightWithoutHint);
}

void LinePVPFightView::OnClickQuitFightWithoutHint() {
  const auto fight = Controller().As<TraditionalPVPFightController>();
  if (!fight) return;
  ToastUnlessSuccess(fight->Quit());
  if (fight->CompletedBattle() && !fight->MyContext()->BattleEnded()) DoSettle(fight->LatestFightResult());
}

void LinePVPFightView::DoBeforeNotifyQuitFight(bool escape, bool isAFK) {
  if (escape && !isAFK) Close();
}

void LinePVPFightView::OnNotifyPVPFightSettleMsg(const Shared<TraditionalPvpFightResult>& result) {
  // One put out for idling who was the last person in the race is told its end at once after his own settlement,
  // while his ending plays and after the fight has let him go: the results open with that.
  const bool isMine = result->TargetUserId == 0 || result->TargetUserId == PlayerManager::MyUserId();
  if (m_showingFightResult && m_settlement && isMine && result->FightId == m_settlement->FightId)
    return void(m_settlement = result);
  if (!Controller() || !Controller()->FightDataIsInited()) return;
  if (result->TargetUserId == 0 || result->TargetUserId == Controller()->MyContext()->UserId()) return DoSettle(result);
  if (const auto finisher = Controller()->Contexts().GetOrDefault(result->TargetUserId))
    AnnounceFinisher(finisher, result->WinnerUnion == finisher->Union());
}

void LinePVPFightView::AnnounceFinisher(const Shared<IFightContext>& context, bool isWin) {
  if (Controller()->Map()->IsPropsMode || Controller()->StateId() != PVPFightStateId::SeriousBattlingState) return;
  // The final phase's notice has just named him, with the time left.
  if (context == Controller()->FinalPhaseOpener()) return;
  const String name = context.As<PVPFightContext>()->Nickname();
  HintUtility::ShowHint(isWin ? Language::FirstCompleteBattleHint2(name) : Language::SomeoneCompleteBattle(name));
}

void LinePVPFightView::DoSettle(const Shared<TraditionalPvpFightResult>& result) {
  if (std::exchange(m_showingFightResult, true)) return;
  _afkCountdown->Stop();
  const bool isWin = Controller()->IsMyUnion(result->WinnerUnion);
  (isWin ? _winEffect : _loseEffect)->SetActive(true);
  UISound::PlayOneShot(isWin ? "Art/Sound/Win" : "Art/Sound/Lose");
  m_settlement = result;
  engine::CallAfter(OpenScope(), isWin ? _winEffectDuration : _loseEffectDuration,
                    [this] { ShowFightResult(m_settlement); });
  LeaveFight();
}

}  // namespace client
