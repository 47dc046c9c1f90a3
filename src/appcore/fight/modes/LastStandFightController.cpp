/*
 * Turns the server's last-stand messages into context changes and notices, and keeps a list of
 * boards ordered by how full they are. DoStart registers the handlers on top of those of
 * PvpFightController. DoReady fills the list from the contexts, and a change in the count of
 * destroyable cells scores and sorts it again before listeners are told.
 */
#include "appcore/fight/modes/LastStandFightController.h"

namespace appcore {

void LastStandFightController::DoStart() {
  PvpFightController::DoStart();
  Handle(&LastStandFightController::HandleRestoreSyncDataMsg);
  Handle(&LastStandFightController::HandleNotifyEnableHuntMsg);
  Relay<LastStandChangeAttackModeRspMsg>(OnChangedAttackModeRsp, &LastStandChangeAttackModeRspMsg::AttackMode);
  Handle(&LastStandFightController::HandleNotifyAttackModeChangedMsg);
  Handle(&LastStandFightController::HandleNotifyAttackTargetsChangedMsg);
  Handle(&LastStandFightController::HandleNotifyPlayerOutMsg);
  Relay<NotifyLastStandLaunchAttackMsg>(OnNotifyLastStandLaunchAttack, &NotifyLastStandLaunchAttackMsg::UserId,
                                        &NotifyLastStandLaunchAttackMsg::AttackTargetUnions);
  Relay<NotifyLastStandSpawnerIntervalChangedMsg>(NotifyLastStandSpawnerIntervalChanged,
                                                  &NotifyLastStandSpawnerIntervalChangedMsg::OldInterval,
                                                  &NotifyLastStandSpawnerIntervalChangedMsg::NewInterval);
}

void LastStandFightController::DoReady() {
  for (const auto& [userId, context] : Contexts()) {
    // A context whose union has no board gets no entry. The degree of 0 only holds the place until
    // the refresh below.
    if (const Shared<LineGrid> lineGrid = LineGridOf(context->Union()))
      m_dangerDegreeList.push_back({0, lineGrid, context});
  }
  RefreshDangerDegreeList();
}

void LastStandFightController::DoOnDestroyableCellCountChanged() {
  RefreshDangerDegreeList();
  NotifyLastDangerDegreeChanged(*this, m_dangerDegreeList);
}

void LastStandFightController::RefreshDangerDegreeList() {
  for (LineGridContext& entry : m_dangerDegreeList) {
    // At least 1, so a grid size of 0 cannot cause a division by zero. With a size of 80, 60
    // destroyable cells give 0.75.
    const int32_t size = std::max(entry.LineGrid->GridSize(), 1);
    entry.DangerDegree = static_cast<float>(entry.LineGrid->DestroyableCellsCount()) / static_cast<float>(size);
  }
  // Stable, so boards that are equally full do not swap places between refreshes: 0.5, 0.75, 0.5
  // puts the second in front and leaves the other two in their order.
  std::ranges::stable_sort(m_dangerDegreeList, std::greater(), &LineGridContext::DangerDegree);
}

int32_t LastStandFightController::ChangedAttackMode(LastStandAttackMode attackMode) {
  const Player me = MyLastStandContext();
  // Before the snapshot there is no context to compare with, so the request goes out whatever the
  // mode.
  return me && me->AttackMode() == attackMode ? EC::Success : SendRequest(LastStandChangeAttackModeReqMsg{attackMode});
}

void LastStandFightController::SetAttackTargets(LastStandModeFightContext& player, const Ids& unions) {
  // Stores the new unions and yields the old ones in one step, because the notice carries both.
  const Ids oldUnions = std::exchange(player.AttackTargetsUnion, unions);
  OnNotifyAttackTargetsChanged(*this, player.UserId(), oldUnions, unions);
}

void LastStandFightController::HandleNotifyEnableHuntMsg(const NotifyEnableHuntMsg& message) {
  if (const Player me = MyLastStandContext()) me->HuntEnabled.Set(message.Enable);
  OnNotifyHuntEnabled(*this, message.Enable);
}

void LastStandFightController::HandleNotifyAttackModeChangedMsg(const NotifyLastStandAttackModeChangedMsg& message) {
  if (const Player player = FindPlayer(message.UserId)) player->AttackMode.Set(message.AttackMode);
  OnNotifyAttackModeChanged(*this, message.AttackMode);
}

void LastStandFightController::HandleNotifyAttackTargetsChangedMsg(
    const NotifyLastStandAttackTargetsChangedMsg& message) {
  if (const Player player = FindPlayer(message.UserId)) SetAttackTargets(*player, message.AttackTargetUnions);
}

void LastStandFightController::HandleNotifyPlayerOutMsg(const NotifyPlayerOutMsg& message) {
  const Player loser = FindPlayer(message.UserId);
  if (!loser) return;
  loser->Out.Set(true);
  for (const int32_t userId : message.Attackers) {
    // An attacker without a context is passed over. The Contains test keeps a union from being
    // listed twice, for example when a second player of that union goes out.
    const Player attacker = FindPlayer(userId);
    if (attacker && !attacker->DefeatedUnionsId.Contains(loser->Union()))
      attacker->DefeatedUnionsId.push_back(loser->Union());
  }
  OnNotifyPlayerOut(*this, loser, message.Attackers);
  // Comes after the notice, so listeners of OnNotifyPlayerOut still find the loser's last targets
  // in the context. The clearing then raises a notice of its own.
  SetAttackTargets(*loser, Ids::Empty());
}

}  // namespace appcore
