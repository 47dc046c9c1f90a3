/*
 * Carries what the fight views share: the large board, the props panel, the start countdown, the
 * hint for a stuck player and the cover over lower screens. The methods follow a fight's course:
 * InitMyCheckerboard and InitSkills set up, EnterFight subscribes, DoFightStart marks the fight as
 * running and LeaveFight undoes that. Closing the view clears the subscriptions and the board in
 * any case.
 */
#include "client/fight/fight/views/BaseLineFightView.h"

#include "appcore/fight/FightManager.h"
#include "appcore/resources/pools/SceneObjectPool.h"
#include "client/fight/fight/FightTexts.h"
#include "client/fight/fight/hud/Countdowns.h"
#include "client/fight/fight/props/BasePropsOperationPnl.h"
#include "client/ui/Views.h"
#include "client/ui/settings/CustomConfig.h"
#include "client/ui/sound/GameMusic.h"
#include "client/ui/views/UISuspendView.h"
#include "common/core/Numbers.h"
#include "engine/tween/NodeTweens.h"
#include "views/Common.h"
#include "views/Settings.h"

namespace client {

namespace {

constexpr const char* TrailEffect = "Art/Effect/PFB/Trail";

}  // namespace

COMPONENT(BaseLineFightView, myCheckerboard, skillOperationPnl, fightReadyCountdown, endSound, OnClickHelp);

// May be empty, and may change with the manager, so a caller that needs the fight beyond a quit
// takes a copy.
const Shared<IFightController>& BaseLineFightView::Controller() { return FightManager::Instance().Controller(); }

void BaseLineFightView::DoResetOpening() {
  UIBaseView::DoResetOpening();
  m_fighting = false;
}

void BaseLineFightView::DoOpenStart() {
  UIBaseView::DoOpenStart();
  // The props panel is optional here and wherever it is tested; InitSkills needs one.
  if (skillOperationPnl) skillOperationPnl->UnInit();
  fightReadyCountdown->Stop();
  fightReadyCountdown->ShowBlackMask(true);
  Waiting::ShowWhileLoading();
}

void BaseLineFightView::DoOpenComplete() {
  UIBaseView::DoOpenComplete();
  // A view that is no longer shown by now must not blank the screens below.
  if (IsShown()) CoverLowerScreens(true);
}

void BaseLineFightView::DoCloseStart() {
  CoverLowerScreens(false);
  fightReadyCountdown->Stop();
  m_wudiEffectTimer.Stop();
  // The timer that would have taken the shield off has just been stopped, so it is done by hand.
  myCheckerboard->GetNode().Set("shielded", false);
  m_whileInFight.Clear();
  DoClear();
  UIBaseView::DoCloseStart();
}

void BaseLineFightView::CoverLowerScreens(bool cover) const {
  // A view on the Normal layer would hide itself along with the rest.
  if (FormType() == UIFormType::Normal) return;
  Node& lowest = UIViewManager::Layer(UIFormType::Normal);
  lowest.SetAlpha(cover ? 0 : 1);
  lowest.SetTakesInput(!cover);
}

void BaseLineFightView::DoClear() {
  m_whileFighting.Clear();
  m_usePropsHintTimer.Stop();
  m_skillEffects.UnInit();
  if (skillOperationPnl) skillOperationPnl->UnInit();
  myCheckerboard->UnInit();
  UIPropsSuspendIntroduceView::Hide();
}

void BaseLineFightView::InitMyCheckerboard(IFightController& controller) {
  const auto& context = controller.MyContext();
  myCheckerboard->Init(context, controller.ShownLineGridOf(context->Union()), true, false, controller.Map()->GameType,
                       controller.LineGridFileDefine());
}

void BaseLineFightView::InitSkills(IFightController& controller, const std::string& propsItemPath,
                                   bool responseLongPress) {
  skillOperationPnl->Init(controller, propsItemPath, responseLongPress);
  m_skillEffects.Init(controller);
  WhileFighting(myCheckerboard->OnClickCellItemEvent, &*skillOperationPnl, &BasePropsOperationPnl::OnClickLineCell);
  WhileFighting(controller.OnFirePropsSkillRsp, &*skillOperationPnl,
                [this](const Shared<BasePropsSkill>& skill, int32_t, int32_t errorCode) {
                  if (skill) skillOperationPnl->OnFireRsp(errorCode, *skill);
                });
}

void BaseLineFightView::EnterFight(IFightController& controller) {
  // What a fight shows of its own, built before it starts rather than at its first use.
  if (CustomConfig::Effect()) SceneObjectPool::Reserve(TrailEffect, 4);
  UIViewManager::Prepare(views::UIBubbleHintView);
  m_whileInFight.Add(controller.OnNotifyLineCellsDestroyed, this, &BaseLineFightView::OnNotifyLineCellsDestroyed);
  DoOnEnterFight(controller);
}

void BaseLineFightView::DoFightStart() {
  // Set before the call below, since WatchForStuckPlayer returns at once while it is false.
  m_fighting = true;
  UISound::PlayOneShot("Art/Sound/Go");
  if (WatchesForStuckPlayerFromTheStart()) WatchForStuckPlayer();
}

// Suggests using props after 10 s without a cell destroyed on the player's own grid, in props
// fights of type PVP. A cell destroyed at 8 s moves the hint to 18 s. m_watchingForStuckPlayer
// keeps a second call from subscribing again until LeaveFight resets it.
void BaseLineFightView::WatchForStuckPlayer() {
  const Shared<IFightController>& controller = Controller();
  if (!m_fighting || m_watchingForStuckPlayer || !controller || !skillOperationPnl) return;
  const Map& map = *controller->Map();
  if (!map.IsPropsMode || map.GameType != GameType::PVP) return;
  m_watchingForStuckPlayer = true;
  const auto wait = [this] {
    m_usePropsHintTimer.After(10'000, this, [this] { skillOperationPnl->HintUseProps(4000); });
  };
  wait();
  m_whileInFight.Add(controller->MyLineGrid()->OnCellDestroyed, this, [this, wait] {
    // Only a wait still running is begun anew. Once the hint has come, or the timer was stopped,
    // later cells do not bring it back.
    if (m_usePropsHintTimer.Active()) wait();
  });
}

void BaseLineFightView::LeaveFight() {
  m_usePropsHintTimer.Stop();
  m_watchingForStuckPlayer = false;
  if (skillOperationPnl) skillOperationPnl->ResetCurClickedProps();
  m_whileInFight.Clear();
  // The exchange lets only a fight that had started stop the music; a second call leaves alone
  // what plays by then.
  if (std::exchange(m_fighting, false)) GameMusic::Stop();
}

void BaseLineFightView::ShowWuDiEffect(int32_t duration) {
  myCheckerboard->GetNode().Set("shielded", true);
  m_wudiEffectTimer.After(duration, this, [this] { myCheckerboard->GetNode().Set("shielded", false); });
}

void BaseLineFightView::PlayTrailingEffect(Vec2 from, NodeRef target) {
  if (!CustomConfig::Effect() || !target) return;
  const Ref<Node> spark = SceneObjectPool::Allocate(TrailEffect, this);
  spark->SetPosition(from);
  // Freed when the tween is killed rather than when it arrives, so a flight cut short gives its
  // spark back too. The target's position is read once, at the start.
  Tweens::Fly(spark, target->Position(), 0.5f).OnKill(this, [spark] { SceneObjectPool::Free(spark); });
}

void BaseLineFightView::AnnounceFinalPhase(IFightController& controller) {
  if (controller.Map()->IsPropsMode) return;
  const int64_t seconds = controller.SeriousBattleStateDuration() / 1000;
  const auto first = controller.FirstCompletedBattlePlayer().As<PVPFightContext>();
  // A finisher is told on their own board, and goes on to the results, which a toast would cover.
  if (first && first->UserId() == controller.MyContext()->UserId()) return;
  HintUtility::ShowHint(first ? Language::FirstCompleteBattleHint1(first->Nickname(), seconds)
                              : Language::SeriousBattlingStateHint(seconds));
}

void BaseLineFightView::OnSystemChongLieGrid(int32_t side, double durationMs) {
  if (!Controller()->IsMyUnion(side)) return;
  // The hint rounds, 2600 ms to 3 s, while the board counts down the exact time.
  HintUtility::ShowHint(Language::SystemChongLieHint(RoundToInt(durationMs / 1000)));
  UISound::PlayOneShot("Art/Sound/Shuffle");
  myCheckerboard->JinShouCountdown(durationMs);
}

void BaseLineFightView::OnClickHelp() { UIViewManager::ShowView(views::UISettingView); }

// Plays clear effects only for cells lost to KeyDestroyLock, and only if their union is the one on
// the large board. Cells that the grid no longer holds are passed over.
void BaseLineFightView::OnNotifyLineCellsDestroyed(const NotifyLineCellsDestroyedMsg& message) {
  const auto& context = myCheckerboard->FightContext();
  if (message.Reason != NotifyLineCellsDestroyedMsg::DestroyedReason::KeyDestroyLock || !context ||
      context->Union() != message.Union)
    return;
  for (const int64_t id : message.CellsId) {
    if (const auto cell = myCheckerboard->LineGrid()->GetCell(id)) myCheckerboard->PlayClearEffect(*cell);
  }
}

}  // namespace client
