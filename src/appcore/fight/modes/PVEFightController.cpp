/*
 * Handles the messages of a PVE fight: it relays answers to its events, restores the snapshot and
 * decides whether a stalemate is worth reporting. A stuck board is reported only while
 * m_systemAutoChongLie is set, which the server's stalemate message does.
 */
#include "appcore/fight/modes/PVEFightController.h"

namespace appcore {

void PVEFightController::DoStart() {
  Handle(&PVEFightController::HandleRestoreSyncDataMsg);
  Handle(&PVEFightController::HandleNotifyStalemateChongLieMsg);
  Relay<PVEUseBombRspMsg>(OnUseBombRsp, &PVEUseBombRspMsg::TargetCellId, &PVEUseBombRspMsg::DestroyedCellsId);
  Relay<NotifyGetScoreBombMsg>(OnNotifyGetScoreBomb, &NotifyGetScoreBombMsg::GetAtPosition);
  Relay<PVEBuyRebornRspMsg>(OnPVEBuyRebornRsp);
  Relay<PVEBuyPropsRspMsg>(OnPVEBuyPropsRsp);
}

void PVEFightController::DoStateChangedMsg(int32_t oldStateId, const NotifyStateChangedMsg& message) {
  if (message.StateId == PVEFightStateId::OvertimeState) SetRemainingTime(0);
  if (oldStateId == PVEFightStateId::ReadyBattleState) RecheckMyLineGrid();
}

// A level that is decided may leave pairs that no path joins; they no longer matter.
void PVEFightController::DoDetectedMyGridIsStalemate() {
  if (m_systemAutoChongLie && !PVEFightStateId::IsOver(StateId())) OnNotifyNoAnyCellCanConnect(*this);
}

void PVEFightController::HandleRestoreSyncDataMsg(const PVERestoreSyncDataMsg& message) {
  // In place before DoRestoreSyncData runs, so code reached from there reads the new limit.
  m_battleDurationLimit = message.Data->BattleDurationLimit;
  DoRestoreSyncData(*message.Data);
}

void PVEFightController::HandleNotifyStalemateChongLieMsg(const NotifyStalemateChongLieMsg& message) {
  // Set before the recheck, since a stalemate detected without it would go unreported.
  m_systemAutoChongLie = true;
  if (IsMyUnion(message.Union)) RecheckMyLineGrid();
}

}  // namespace appcore
