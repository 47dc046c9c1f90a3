/*
 * Keeps the attack mode toggles in step with the fight: notices and replies from the controller
 * decide which toggle is lit, and changes of targets, hunting or danger decide which can be
 * pressed. Init must come before RefreshChoices, which reads the bound fight without a check.
 */
#include "client/fight/fight/laststand/AttackModePnl.h"

#include "client/fight/fight/messages/LastStandRules.h"
#include "client/ui/Views.h"
#include "client/ui/dialogs/Requests.h"

namespace client {

COMPONENT(AttackModePnl, _btns, OnSelectMode);

void AttackModePnl::Init(LastStandFightController& fight) {
  // Drops the earlier subscriptions, or a second Init would run each handler twice.
  UnInit();
  m_fight = &fight;
  m_whileBound.Add(fight.OnNotifyAttackModeChanged, this, &AttackModePnl::ShowMode);
  m_whileBound.Add(fight.OnChangedAttackModeRsp, this, [this](int32_t errorCode, LastStandAttackMode mode) {
    if (!ToastUnlessSuccess(errorCode)) ShowMode(mode);
  });
  m_whileBound.Add(fight.OnNotifyAttackTargetsChanged, this, &AttackModePnl::RefreshChoices);
  m_whileBound.Add(fight.OnNotifyHuntEnabled, this, &AttackModePnl::RefreshChoices);
  m_whileBound.Add(fight.NotifyLastDangerDegreeChanged, this, &AttackModePnl::RefreshChoices);
  RefreshChoices();
  ShowMode(fight.MyLastStandContext()->AttackMode());
}

void AttackModePnl::OnSelectMode(int32_t mode) {
  if (m_fight) ToastUnlessSuccess(m_fight->ChangedAttackMode(static_cast<LastStandAttackMode>(mode)));
}

void AttackModePnl::ShowMode(LastStandAttackMode mode) {
  SetActive(mode != LastStandAttackMode::Undefined);
  // Set without notice, so that showing a mode does not count as a choice and send a request
  // again.
  if (ActiveSelf()) ToggleOf(mode).SetIsOnWithoutNotify(true);
}

void AttackModePnl::RefreshChoices() {
  using enum LastStandAttackMode;
  const auto me = m_fight->MyLastStandContext();
  const auto& boards = m_fight->DangerDegreeList();
  // The front and back of the list are read below, so it must hold at least one board.
  if (boards.empty()) return;
  ToggleOf(Counter).SetInteractable(AimedAtCount(*m_fight, me->Union()) > 0);
  ToggleOf(Bully).SetInteractable(me->BullyTargetUnion() != -1 || AreRivalsTiedAt(boards.front().DangerDegree));
  ToggleOf(Hunt).SetInteractable(me->HuntEnabled() &&
                                 (me->HuntTargetUnion() != -1 || AreRivalsTiedAt(boards.back().DangerDegree)));
}

bool AttackModePnl::AreRivalsTiedAt(float dangerDegree) const {
  // With rivals at 0.5, 0.5 and 0.2, the degree 0.5 counts two and passes, while 0.2 counts one
  // and does not.
  return std::ranges::count_if(m_fight->DangerDegreeList(), [&](const auto& board) {
           return board.DangerDegree == dangerDegree && !m_fight->IsMyUnion(board.FightContext->Union());
         }) > 1;
}

}  // namespace client
