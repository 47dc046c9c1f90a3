/*
 * Adds to the shared player-versus-player handling the snapshot's settings, the start time and the
 * completion of a player's fight. A completion message and a settlement both lead to
 * DoPlayerCompleteBattle for the player they name. Settlements come through an event of
 * FightManager, whose subscription is held in m_whileStarted.
 */
#include "appcore/fight/modes/TraditionalPVPFightController.h"

#include "appcore/account/PlayerManager.h"
#include "appcore/fight/FightManager.h"

namespace appcore {

void TraditionalPVPFightController::DoStart() {
  PvpFightController::DoStart();
  Handle(&TraditionalPVPFightController::HandleRestoreSyncDataMsg);
  Handle(&TraditionalPVPFightController::HandleNotifyPlayerCompleteFightMsg);
  m_whileStarted.Add(FightManager::Instance().OnNotifyPVPFightSettleMsg, this,
                     &TraditionalPVPFightController::OnNotifyPVPFightSettleMsg);
}

void TraditionalPVPFightController::DoStateChangedMsg(int32_t oldStateId, const NotifyStateChangedMsg& message) {
  if (message.StateId == PVPFightStateId::RelaxedBattlingState) m_fightStartTimestamp = message.Timestamp;
  if (oldStateId == PVPFightStateId::ReadyBattleState && !Map()->IsPropsMode) RecheckMyLineGrid();
}

void TraditionalPVPFightController::HandleRestoreSyncDataMsg(const PVPRestoreSyncDataMsg& message) {
  const PVPRestoreFightSyncData& data = *message.Data;
  // The fields are filled before DoRestoreSyncData, so code reached from there sees this
  // snapshot's values.
  m_afkTimeout = data.AFKTimeOut;
  m_enableAFKTimeOut = data.EnableAFKTimeOut;
  m_gridChooserId = data.GridChooserId;
  m_chooserIsVip = data.ChooserIsVip;
  m_chooserVipGrowth = data.ChooserVipGrowth;
  m_pieceCount = data.PieceCount;
  DoRestoreSyncData(data);
}

void TraditionalPVPFightController::HandleNotifyPlayerCompleteFightMsg(const NotifyPlayerCompleteFightMsg& message) {
  if (const Context context = Contexts().GetOrDefault(message.UserId)) DoPlayerCompleteBattle(context, message.IsWin);
}

void TraditionalPVPFightController::OnNotifyPVPFightSettleMsg(const Shared<TraditionalPvpFightResult>& result) {
  const int32_t target = result->TargetUserId;
  m_latestFightResult = result;
  // A target of 0 means everyone. For user 7, targets 0 and 7 set the flag, while 9 only replaces
  // the latest result.
  if (target == 0 || target == PlayerManager::MyUserId()) m_completedBattle = true;
  // The winner is a union, so every member of it counts as having won.
  if (const Context context = Contexts().GetOrDefault(target))
    DoPlayerCompleteBattle(context, result->WinnerUnion == context->Union());
}

}  // namespace appcore
