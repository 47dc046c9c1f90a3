/*
 * Carries what fight screens share: the player's board, the ready countdown, the shield and the
 * effects. Opening shows the waiting state, EnterFight subscribes to the fight, DoFightStart marks
 * it as running, and LeaveFight or closing ends the subscriptions. Closing also takes down the
 * board.
 */
#include "client/fight/views/BaseLineFightView.h"

#include "appcore/fight/FightManager.h"
#include "appcore/resources/SceneObjectPool.h"
#include "client/fight/hud/Countdowns.h"
#include "client/ui/Views.h"
#include "client/ui/settings/CustomConfig.h"
#include "client/ui/sound/GameMusic.h"
#include "engine/tween/NodeTweens.h"

namespace client {

COMPONENT(BaseLineFightView, myCheckerboard, fightReadyCountdown, endSound, OnClickHelp);

const Shared<IFightController>& BaseLineFightView::Controller() { return FightManager::Instance().Controller(); }

void BaseLineFightView::DoOpenStart() {
  UIBaseView::DoOpenStart();
  m_fighting = false;
  fightReadyCountdown->Stop();
  fightReadyCountdown->ShowBlackMask(true);
  Waiting::Show();
}

void BaseLineFightView::DoCloseStart() {
  fightReadyCountdown->Stop();
  m_wudiEffectTimer.Stop();
  // The stopped timer can no longer lower the shield, so it is lowered here; otherwise the next
  // fight would open with it.
  myCheckerboard->GetNode().Set("shielded", false);
  // Ended before DoClear takes down the board, so that news of destroyed cells cannot arrive for a
  // board that is gone.
  m_whileInFight.Clear();
  DoClear();
  UIBaseView::DoCloseStart();
}

void BaseLineFightView::DoClear() {
  m_whileFighting.Clear();
  myCheckerboard->UnInit();
  UIViewManager::HidView("UIPropsSuspendIntroduceView");
}

void BaseLineFightView::InitMyCheckerboard(IFightController& controller) {
  const auto& context = controller.MyContext();
  myCheckerboard->Init(context, controller.ShownLineGridOf(context->Union()), true, false, controller.Map()->GameType,
                       controller.LineGridFileDefine());
}

void BaseLineFightView::EnterFight(IFightController& controller) {
  // Each entry adds a subscription, so LeaveFight or a close belongs between two entries;
  // otherwise the clear effects would play twice.
  m_whileInFight.Add(controller.OnNotifyLineCellsDestroyed, this, &BaseLineFightView::OnNotifyLineCellsDestroyed);
  DoOnEnterFight(controller);
}

void BaseLineFightView::DoFightStart() {
  m_fighting = true;
  UISound::PlayOneShot("Art/Sound/Go");
}

void BaseLineFightView::LeaveFight() {
  m_whileInFight.Clear();
  // The music is stopped just for a fight that had started, and once: a second call finds the flag
  // already false.
  if (std::exchange(m_fighting, false)) GameMusic::Stop();
}

void BaseLineFightView::ShowWuDiEffect(int32_t duration) {
  myCheckerboard->GetNode().Set("shielded", true);
  m_wudiEffectTimer.After(duration, this, [this] { myCheckerboard->GetNode().Set("shielded", false); });
}

void BaseLineFightView::PlayTrailingEffect(Vec2 from, NodeRef target) {
  // Checked before a spark is taken from the pool, so nothing has to be given back.
  if (!CustomConfig::Effect() || !target) return;
  const Ref<Node> spark = SceneObjectPool::Allocate("Art/Effect/PFB/Trail", this);
  spark->SetPosition(from);
  // The target's position is read once, so the spark flies to where the target stood at the start.
  // It returns to the pool when the tween is killed, which covers a flight cut short.
  Tweens::Fly(spark, target->Position(), 0.5f).OnKill(this, [spark] { SceneObjectPool::Free(spark); });
}

void BaseLineFightView::OnClickHelp() { UIViewManager::ShowView("UISettingView"); }

void BaseLineFightView::OnNotifyLineCellsDestroyed(const NotifyLineCellsDestroyedMsg& message) {
  const auto& context = myCheckerboard->FightContext();
  // Effects play just for cells that a key has unlocked on the shown player's side. The context is
  // tested before its union is read, because a board that is not set up has none.
  if (message.Reason != NotifyLineCellsDestroyedMsg::DestroyedReason::KeyDestroyLock || !context ||
      context->Union() != message.Union)
    return;
  for (const int64_t id : message.CellsId) {
    // An id that the grid no longer holds is passed over, and the remaining cells still get their
    // effect.
    if (const auto cell = myCheckerboard->LineGrid()->GetCell(id)) myCheckerboard->PlayClearEffect(*cell);
  }
}

}  // namespace client
