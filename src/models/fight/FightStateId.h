#pragma once

#include <cstdint>

namespace models {

// A fight's state travels as a plain number, whose meaning depends on the type of the fight.

namespace PVPFightStateId {
enum : int32_t {
  WaitClientReportStandbyState,
  HintBeforeBattleState,
  ReadyBattleState,
  RelaxedBattlingState,
  SeriousBattlingState,  // the final phase
  BattleendState,
  BattlePreSettleState,
  LastStandSpawnReadyState,
  LastStandSpawnState,
  WaitFinalSettleState = 20,
  FinalSettleState,
};
// The fight has ended: it is being settled, or its results are shown.
constexpr bool IsOver(int32_t stateId) {
  return stateId == BattleendState || stateId == BattlePreSettleState || stateId >= WaitFinalSettleState;
}
}  // namespace PVPFightStateId

namespace PVEFightStateId {
enum : int32_t {
  WaitClientReportStandbyState,
  ReadyBattleState,
  ChuZhiState,  // the level's main phase
  PauseChuZhiState,
  OvertimeState,
  XianZhiState,
  BuyRebornCountdownState,
  BuyingRebornState,
  RebornState,
  BattleendState,
  BattlePreSettleState,
  BuyPropsPause,
  BuyingRebornByAdState,
  WaitFinalSettleState = 20,
  FinalSettleState,
};
// The level is decided: it is being settled, or its results are shown.
constexpr bool IsOver(int32_t stateId) {
  return stateId == BattleendState || stateId == BattlePreSettleState || stateId >= WaitFinalSettleState;
}
}  // namespace PVEFightStateId

}  // namespace models
