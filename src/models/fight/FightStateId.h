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
}  // namespace PVEFightStateId

}  // namespace models
