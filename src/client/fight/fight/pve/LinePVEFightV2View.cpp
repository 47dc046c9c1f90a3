#include "appcore/account/PlayerManager.h"
#include "appcore/fight/FightManager.h"
#include "appcore/fight/modes/PVEFightController.h"
#include "appcore/resources/pools/SceneObjectPool.h"
#include "client/fight/fight/FightTexts.h"
#include "client/fight/fight/hud/Countdowns.h"
#include "client/fight/fight/pve/PveBombGettingProgress.h"
#include "client/fight/fight/pve/PveEndingEffect.h"
#include "client/fight/fight/pve/PveLevelTargets.h"
#include "client/fight/fight/pve/PveWorldofwar.h"
#include "client/fight/fight/pve/StarsGraduation.h"
#include "client/fight/fight/views/BaseLineFightView.h"
#include "client/screens/pvemap/PveResultViews.h"
#include "client/screens/pvemap/UIPveLevelAwardPreviewView.h"
#include "client/screens/pvemap/UIStoryLineView.h"
#include "client/ui/Views.h"
#include "client/ui/dialogs/Requests.h"
#include "client/ui/settings/CustomConfig.h"
#include "client/ui/sound/GameMusic.h"
#include "common/config/DefineManager.h"
#include "common/core/Numbers.h"
#include "models/data/boards/LineCellDefine.h"
#include "models/data/pve/PVELevel.h"
#include "models/fight/FightStateId.h"
#include "models/fight/results/PVEModeFightResult.h"
#include "views/PVEMap.h"
#include "views/Settings.h"

namespace client {

// A level of the adventure: one board against the clock, with targets to collect, a bomb to earn and boosters brought
// along. It opens with the level's targets, and ends with the time that is left going up in smoke.
class LinePVEFightV2View : public BaseLineFightView {
  using Self = LinePVEFightV2View;

  static Shared<PVEFightController> Level() { return Controller().As<PVEFightController>(); }

  void DoInit() override {
    BaseLineFightView::DoInit();
    _pveEndingEffect->Init(starsGraduation);
  }

  void DoResetOpening() override {
    BaseLineFightView::DoResetOpening();
    _pveEndingEffect->Restore();
    _updateCountdown = false;
    _countdownSecond = -1;
  }

  void DoOpenStart() override {
    BaseLineFightView::DoOpenStart();
    WhileFighting(FightManager::Instance().OnBeforeNotifyQuitFight, this, &Self::OnBeforeNotifyQuitFight);
    WhileFighting(FightManager::Instance().OnNotifyPVEFightSettleMsg, this, &Self::OnSettle);
    if (const auto& controller = Controller()) {
      const auto level = controller->Map()->PVELevel();
      chapterLabel->SetText(level ? level->Title2 : "");
      starsGraduation->Reset(*controller->Map());
    }
    _pveGuideStep->SetActive(false);
    _pveWorldofwar->ShowRaycastMask(true);
  }

  void DoOpenComplete() override {
    BaseLineFightView::DoOpenComplete();
    const auto level = Level();
    if (!level) return;
    WhileFighting(level->OnReady, this, &Self::OnReady);
    WhileFighting(level->OnQuit, this, [this](int32_t errorCode) {
      if (ToastUnlessSuccess(errorCode)) _updateCountdown = false;
    });
    WhileFighting(level->OnFirePropsSkillRsp, this,
                  [](const Shared<BasePropsSkill>&, int32_t, int32_t errorCode) { ToastUnlessSuccess(errorCode); });
    WhileFighting(level->OnNotifyNoAnyCellCanConnect, this, [] {
      if (Controller()->Map()->IsPropsMode) HintUtility::ShowHint(Language::SuggestUseZhanDanProps());
    });
    WhileFighting(level->OnNotifyStateChanged, this, &Self::OnStateChanged);
    WhileFighting(level->OnNotifyStateDurationChanged, this, [this](int64_t remaining) {
      starsGraduation->Reset(*Controller()->Map());
      starsGraduation->UpdateRemainTime(remaining);
    });
    WhileFighting(level->OnUseBombRsp, this, &Self::OnUseBombRsp);
    WhileFighting(level->OnNotifyGetScoreBomb, this, &Self::OnNotifyGetScoreBomb);
    ToastUnlessSuccess(level->ReportReady());
    GameMusic::Play(level->Map()->Bgm);
  }

  void DoClear() override {
    BaseLineFightView::DoClear();
    _pveGuideStep->SetActive(false);
    _pveWorldofwar->UnInit();
    _pveBombGettingProgress->UnInit();
  }

  void DoCloseStart() override {
    _levelTargetsController->UnInit();
    m_whileBoardBound.Clear();
    BaseLineFightView::DoCloseStart();
  }

  void OnUpdate() override {
    const auto& controller = Controller();
    if (!controller || !_updateCountdown) return;
    const int64_t remaining = controller->RemainingTime();
    const int32_t seconds = RoundToInt(static_cast<double>(remaining) / 1000);
    if (seconds == _countdownSecond) return;
    _countdownSecond = seconds;
    starsGraduation->UpdateRemainTime(remaining);
  }

  void OnReady() {
    const auto level = Level();
    InitMyCheckerboard(*level);
    m_whileBoardBound.Clear();
    m_whileBoardBound.Add(myCheckerboard->LineGrid()->OnCellDestroyed, this, &Self::OnCellDestroyed);
    _levelTargetsController->Init(*level);
    _pveBombGettingProgress->Init(*level, level->MyPVEContext());
    InitSkills(*level, "Views/Fight/PVEPropsItem", true);
    // After the props panel, which has the first say on a tap.
    m_whileBoardBound.Add(myCheckerboard->OnClickCellItemEvent, &*_pveBombGettingProgress,
                          &PveBombGettingProgress::OnClickLineCell);
    starsGraduation->Reset(*level->Map());
    OnStateChanged(level->StateId(), level->StateId());
    EnterFight(*level);

    const auto& story = level->Map()->PVELevel()->MiddleStoryLineName;
    if (!story.empty()) Waiting::HideLoading();
    UIStoryLineView::Play(story, Bind(&OpenScope(), [] {
                            if (Controller()) ToastUnlessSuccess(Controller()->ReportStandby());
                          }));
  }

  void OnStateChanged(int32_t /*oldStateId*/, int32_t newStateId) {
    _pveGuideStep->SetActive(false);
    _updateCountdown = false;
    if (newStateId != PVEFightStateId::WaitClientReportStandbyState) Waiting::HideLoading();
    fightReadyCountdown->Stop();
    fightReadyCountdown->ShowBlackMask(false);
    _pveWorldofwar->HideBlackMask();

    const auto level = Level();
    switch (newStateId) {
      case PVEFightStateId::ReadyBattleState:
        _pveWorldofwar->UnInit();
        _pveWorldofwar->Init(*level);
        break;
      case PVEFightStateId::ChuZhiState:
        _pveGuideStep->SetActive(true);  // for a level joined again after its opening, which has had no word yet
        _updateCountdown = true;
        starsGraduation->UpdateRemainTime(level->RemainingTime());
        break;
      case PVEFightStateId::OvertimeState:
        ShowOvertimeHint();
        break;
      case PVEFightStateId::XianZhiState:
        _updateCountdown = true;
        break;
      case PVEFightStateId::BuyRebornCountdownState:
        UIViewManager::ShowView(views::UIPVEBuyRebornDialogView);
        break;
      case PVEFightStateId::RebornState:
        starsGraduation->Reset(*level->Map());
        break;
      case PVEFightStateId::BattleendState:
        UISound::PlayOneShot(endSound);
        break;
      default:
        break;
    }
  }

  // A long wait without a link: the game points at a pair.
  void ShowOvertimeHint() {
    const auto& grid = myCheckerboard->LineGrid();
    LineGrid::PairList pairs;
    if (!grid || !grid->DetectConnectCellPair(1, &pairs) || pairs.empty()) return;
    const LineCellPair& pair = pairs.front();
    LinkChecker::Corners corners;
    if (!LinkChecker::Check(*grid, pair.StartCell->LinePoint(), pair.EndCell->LinePoint(), corners)) return;
    const CellController& cells = *myCheckerboard->CellCtrller();
    for (const auto& line : cells.GetLinkCornersPosition(corners)) {
      if (!line.empty()) myCheckerboard->PlayLinkLightingEffect(line, true);
    }
    cells.BlinkCell(pair.StartCell->LinePoint());
    cells.BlinkCell(pair.EndCell->LinePoint());
  }

  void OnUseBombRsp(int32_t errorCode, int64_t /*targetCellId*/, const List<int64_t>& destroyedCellsId) {
    if (!ToastUnlessSuccess(errorCode)) return;
    const auto& grid = myCheckerboard->LineGrid();
    for (const int64_t id : destroyedCellsId) {
      const auto cell = grid ? grid->GetCell(id) : nullptr;
      if (!cell) return;
      if (const auto position = myCheckerboard->CellCtrller()->GetCellPosition(cell->LinePoint()))
        myCheckerboard->PlayBombEffect(*position);
    }
    UISound::PlayOneShot(_useBombSuccessAudio);
  }

  void OnNotifyGetScoreBomb(LinePoint position) {
    const auto context = Controller()->MyContext().As<PVEFightContext>();
    if (!context || context->CanUseBomb()) return;
    const auto item = myCheckerboard->CellCtrller()->GetCellItemUI(position);
    if (!item) return;
    const auto hint = _pveBombGettingProgress->GetGetScoreBombHint();
    if (!hint) return;
    hint->SetParent(myCheckerboard->GetNode());
    hint->SetScale(1);
    hint->GetComponent<PveGetScoreBombEffect>()->Show(item->Position());
  }

  void OnCellDestroyed(LineCell& cell) {
    if (!CustomConfig::Effect()) return;
    const auto flight = _levelTargetsController->NeedShowCollectionEffect(cell);
    if (!flight) return;
    const auto item = myCheckerboard->CellCtrller()->GetCellItemUI(cell.LinePoint());
    const auto define = DefineManager::Instance().GetDefine<LineCellDefine>(cell.DefineName());
    if (!item || !define || define->PveCollectEffect.empty()) return;
    const auto effect = SceneObjectPool::Allocate<PVECollectEffect>(define->PveCollectEffect, this);
    if (!effect) return;
    effect->GetNode().SetScale(1);
    effect->Init(flight->Icon, item->Position(), flight->EndPosition);
  }

  void OnClickQuitFight() {
    ConfirmDialogView::Ask(Language::QuitPVEFightHint(), this, [] {
      if (Controller()) ToastUnlessSuccess(Controller()->Quit());
    });
  }

  void OnClickSetting() { UIViewManager::ShowView(views::UIMiniSettingView); }

  // A finished level keeps its view for the ending; one that is left closes at once.
  void OnBeforeNotifyQuitFight() {
    const auto& controller = Controller();
    LeaveFight();
    _updateCountdown = false;
    if (controller->FightDataIsInited() && controller->MyContext()->BattleEnded()) return DoClear();
    const auto level = controller->Map()->PVELevel();
    Waiting::HideLoading();
    Close();
    if (level && level->Chapter) GameMusic::Play(level->Chapter->BgmPath);
  }

  void OnSettle(const Shared<PVEModeFightResult>& result) {
    const auto level = Controller()->Map()->PVELevel();
    const auto seconds = static_cast<int32_t>(result->RemainTime / 1000);
    starsGraduation->UpdateRemainTime(int64_t{1000} * seconds);
    _pveEndingEffect->StartShow(*myCheckerboard, seconds,
                                Bind(&OpenScope(), [level, result] { ShowResult(level, result); }));
  }

  static void ShowResult(const Shared<PVELevel>& level, const Shared<PVEModeFightResult>& result) {
    UIPveLevelAwardPreviewView::ShowUsePropsBobbleHint = !result->IsWin;
    if (!result->IsWin) {
      if (const auto view = UIViewManager::ShowView<UIPVEFailToPassLevelView>()) view->RefreshData(level, result);
    } else if (const auto view = UIViewManager::ShowView<UIPVEPassLevelV2View>()) {
      view->RefreshData(level, result);
    }
  }

  Ref<Label> chapterLabel;
  Ref<PveLevelTargetsController> _levelTargetsController;
  Ref<PveBombGettingProgress> _pveBombGettingProgress;
  Ref<StarsGraduationV2> starsGraduation;
  Ref<Node> _pveGuideStep;  // the guide's markers: the opening shows them first, once it has uncovered the board
  Ref<PveWorldofwar> _pveWorldofwar;
  std::string _useBombSuccessAudio = "Art/Sound/Bomb";
  Ref<PveEndingEffect> _pveEndingEffect;
  bool _updateCountdown = false;
  int32_t _countdownSecond = -1;
  Subscriptions m_whileBoardBound;  // from the ready notice to the closing
};

COMPONENT(LinePVEFightV2View, chapterLabel, _levelTargetsController, _pveBombGettingProgress, starsGraduation,
          _pveGuideStep, _pveWorldofwar, _useBombSuccessAudio, _pveEndingEffect, OnClickQuitFight, OnClickSetting);

}  // namespace client
