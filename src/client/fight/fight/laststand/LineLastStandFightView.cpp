/*
 * Runs the screen of a last stand from opening to result. Opening binds the controller's events
 * and reports ready; OnReady then builds the board, cards, skills and messages and reports
 * standby; from there OnStateChanged switches the countdowns as the fight moves on. It can end
 * through OnSettle, which shows the outcome, or through OnBeforeNotifyQuitFight, which closes the
 * view unless a result is shown or due.
 */
#include "appcore/account/PlayerManager.h"
#include "appcore/fight/FightManager.h"
#include "client/fight/fight/FightTexts.h"
#include "client/fight/fight/hud/Countdowns.h"
#include "client/fight/fight/hud/StandingPanels.h"
#include "client/fight/fight/laststand/AttackModePnl.h"
#include "client/fight/fight/laststand/LastStandCannon.h"
#include "client/fight/fight/laststand/LastStandPlayerStatus.h"
#include "client/fight/fight/messages/FightSystemMsgBoard.h"
#include "client/fight/fight/messages/LastStandFightSystemMsgDispatchers.h"
#include "client/fight/fight/messages/LastStandRules.h"
#include "client/fight/fight/views/BaseLineFightView.h"
#include "client/fight/settlement/views/ResultRoads.h"
#include "client/screens/chat/FightChatPanel.h"
#include "client/ui/Views.h"
#include "client/ui/dialogs/Requests.h"
#include "client/ui/sound/GameMusic.h"
#include "common/core/Numbers.h"
#include "models/data/boards/ChessboardDefine.h"
#include "models/data/boards/LineGridFileDefine.h"
#include "models/fight/FightStateId.h"
#include "models/fight/results/LastStandModeFightResult.h"

namespace client {

// Everyone defends a board that keeps filling, and combos send pieces to the others.
class LineLastStandFightView : public BaseLineFightView {
  using Self = LineLastStandFightView;

  // Dereferences the controller unchecked, so callers must know that a fight exists, as the checks
  // in DoOpenStart and DoOpenComplete make sure.
  static LastStandFightController& Fight() { return *Controller().As<LastStandFightController>(); }

  Ref<Node> TrgGetPlayerStatus(int32_t userId) const override {
    return NodeRef(_playerStatusManager->GetPlayerStatus(userId)).Get();
  }

  void DoResetOpening() override {
    BaseLineFightView::DoResetOpening();
    // More than looks depends on this: OnBeforeNotifyQuitFight takes an active effect to mean that
    // a result is showing, so one left on would keep the view open after a quit.
    _winEffect->SetActive(false);
    _loseEffect->SetActive(false);
    for (const auto& label : {_mapName, _serviving, _defeated}) label->SetText("");
    endCountdown->ShowSeconds(0);
  }

  void DoOpenStart() override {
    BaseLineFightView::DoOpenStart();
    if (Controller()) scoreDivisionInfo->SetData(Fight().Map()->GameMode, *PlayerManager::MyStanding());
    WhileFighting(FightManager::Instance().OnBeforeNotifyQuitFight, this, &Self::OnBeforeNotifyQuitFight);
    // Bound to the open view and not to the fight, because the settlement may come after
    // LeaveFight has ended the fight's own subscriptions.
    WhileOpen(FightManager::Instance().OnNotifyLastStandFightSettle, this, &Self::OnSettle);
  }

  void DoOpenComplete() override {
    BaseLineFightView::DoOpenComplete();
    if (!Controller()) return;
    LastStandFightController& fight = Fight();
    WhileFighting(fight.OnSystemChongLieGrid, this, &Self::OnSystemChongLieGrid);
    WhileFighting(fight.OnReady, this, &Self::OnReady);
    WhileFighting(fight.OnQuit, this, [](int32_t errorCode) { ToastUnlessSuccess(errorCode); });
    WhileFighting(fight.OnFirePropsSkillRsp, this,
                  [](const Shared<BasePropsSkill>&, int32_t, int32_t errorCode) { ToastUnlessSuccess(errorCode); });
    WhileFighting(fight.OnNotifyNoAnyCellCanConnect, this, [] {
      if (Fight().Map()->IsPropsMode) HintUtility::ShowHint(Language::LastStandChongLieHint());
    });
    WhileFighting(fight.OnNotifyStateChanged, this, &Self::OnStateChanged);
    // Sent after the handlers are bound, so that an answer that comes at once still finds OnReady
    // and OnStateChanged listening.
    ToastUnlessSuccess(fight.ReportReady());
    GameMusic::Play(fight.Map()->Bgm);
  }

  void DoClear() override {
    // The source of the hints goes before the board that shows them.
    m_dispatchers.Reset();
    _systemMsgHandler->UnInit();
    _attackModePnl->UnInit();
    _comboCountDown->Stop();
    _dangerEffect->SetActive(false);
    endCountdown->Stop();
    fightChatPnl->UnInit();
    BaseLineFightView::DoClear();
    _playerStatusManager->UnInit();
  }

  void OnReady() {
    LastStandFightController& fight = Fight();
    _mapName->SetText(fight.LineGridFileDefine()->DisplayName);
    InitMyCheckerboard(fight);
    WhileFighting(myCheckerboard->OnUpdateCombEvent, this, [this](const Shared<IFightContext>&, Vec2 position) {
      PlayTrailingEffect(position, _playerStatusManager->Cannon());
    });
    _playerStatusManager->Init(fight);
    _attackModePnl->Init(fight);
    InitSkills(fight, "Views/Fight/PVPPropsItem", true);
    // Applies the state that the fight is already in. With old and new equal, the right countdown
    // starts, but neither the fight's start nor the final phase is announced, as both need a real
    // change.
    OnStateChanged(fight.StateId(), fight.StateId());
    fight.ReportStandby();
    fightChatPnl->Init();

    // Held as a member because the remarks last as long as this object does; DoClear drops it.
    m_dispatchers = New<LastStandFightSystemMsgDispatchers>(fight);
    _systemMsgHandler->Init();
    WhileFighting(fight.OnNotifyPlayerOut, this, &Self::ShowSurvivors);
    // The event reports later knock-outs, so the first count has to be made by hand.
    ShowSurvivors();
    _comboCountDown->Run(fight.MyLastStandContext(), fight.ChessboardDefine()->ComboCountDownSecond);
    WhileFighting(fight.MyLineGrid()->OnDestroyableCellCountChanged, this,
                  [this](LineGrid& grid, int32_t) { _dangerEffect->SetActive(IsInDanger(grid)); });
    EnterFight(fight);
  }

  void OnStateChanged(int32_t oldStateId, int32_t newStateId) {
    // Both countdowns are stopped on each change, and below only the one that the new state needs
    // is started again.
    endCountdown->Stop();
    if (newStateId != PVPFightStateId::WaitClientReportStandbyState) Waiting::HideLoading();
    fightReadyCountdown->Stop();
    // Relies on the numeric order of the state ids: each state before ReadyBattleState keeps the
    // screen masked.
    fightReadyCountdown->ShowBlackMask(newStateId < PVPFightStateId::ReadyBattleState);

    // The two spawn states count as one phase, so passing from one to the other restarts the
    // countdown but does not announce the phase again.
    const bool isSpawning =
        newStateId == PVPFightStateId::LastStandSpawnReadyState || newStateId == PVPFightStateId::LastStandSpawnState;
    if (newStateId == PVPFightStateId::ReadyBattleState) fightReadyCountdown->StartCount(Fight().RemainingTime());
    if (newStateId == PVPFightStateId::RelaxedBattlingState || isSpawning)
      endCountdown->Run([fight = Controller()] { return fight->RemainingTime(); });
    // Both ends of the change are checked, so that entering the battle state from elsewhere, as
    // OnReady may do, does not start the fight a second time.
    if (newStateId == PVPFightStateId::RelaxedBattlingState && oldStateId == PVPFightStateId::ReadyBattleState)
      DoFightStart();
    if (isSpawning && oldStateId == PVPFightStateId::RelaxedBattlingState) AnnounceFinalPhase(Fight());
    if (newStateId == PVPFightStateId::BattleendState) UISound::PlayOneShot(endSound);
  }

  void ShowSurvivors() {
    int32_t players = 0;
    int32_t survivors = 0;
    // The player is among the contexts too: with five contexts and two of them out, this gives 3
    // survivors of 5.
    for (const auto& [userId, context] : Fight().Contexts()) {
      ++players;
      if (!context.As<LastStandModeFightContext>()->Out()) ++survivors;
    }
    _serviving->SetText(Language::LastStandSurvivorsTextFormat(survivors, players));
    _defeated->SetText(Language::LastStandefeatedTextFormat(Fight().MyLastStandContext()->DefeatedUnionsId.size()));
  }

  void OnClickQuitFight() {
    ConfirmDialogView::Ask(Language::QuitPVPFightHint(), this, [] {
      // Asked again on confirming, as the fight may have ended while the dialog was open.
      if (Controller()) ToastUnlessSuccess(Controller()->Quit());
    });
  }

  // A player whose battle is over stays for the settlement.
  void OnBeforeNotifyQuitFight() {
    // Worked out before the fight is left. The check that the data is ready must come before
    // MyContext is read.
    const bool awaitsResult = _winEffect->ActiveSelf() || _loseEffect->ActiveSelf() ||
                              (Controller()->FightDataIsInited() && Controller()->MyContext()->CompletedBattle());
    LeaveFight();
    DoClear();
    // The view stays open here, and OnSettle closes it once the result has been shown.
    if (awaitsResult) return;
    Waiting::HideLoading();
    Close();
  }

  void OnSettle(const Shared<LastStandModeFightResult>& result) {
    _comboCountDown->Stop();
    (result->IsWin ? _winEffect : _loseEffect)->SetActive(true);
    UISound::PlayOneShot(result->IsWin ? "Art/Sound/Win" : "Art/Sound/Lose");
    // The effect plays for its own duration before the result replaces the view. The call is tied
    // to the open scope, so it does not outlive a view that closes sooner.
    engine::CallAfter(OpenScope(), result->IsWin ? _winEffectDuration : _loseEffectDuration, [this, result] {
      Close();
      ShowLastStandFightReusltHelper::Show(result);
    });
    // Leaves the fight at once, without waiting for the effect to finish.
    LeaveFight();
  }

  Ref<Label> _mapName, _serviving, _defeated;
  Ref<PlayerScoreDivisionInfo> scoreDivisionInfo;
  Ref<EndCountdown> endCountdown;
  Ref<AttackModePnl> _attackModePnl;
  Ref<LastStandPlayerStatusManager> _playerStatusManager;
  Ref<FightSystemMsgBoard> _systemMsgHandler;
  Ref<ComboCountDown> _comboCountDown;
  Ref<FightChatPnl> fightChatPnl;
  Ref<Node> _winEffect, _loseEffect, _dangerEffect;
  float _winEffectDuration = 2;
  float _loseEffectDuration = 1.5f;
  Shared<LastStandFightSystemMsgDispatchers> m_dispatchers;
};

COMPONENT(LineLastStandFightView, _mapName, _serviving, _defeated, scoreDivisionInfo, endCountdown, _attackModePnl,
          _playerStatusManager, _systemMsgHandler, _comboCountDown, _winEffect, _loseEffect, _dangerEffect,
          _winEffectDuration, _loseEffectDuration, fightChatPnl, OnClickQuitFight);

}  // namespace client
