#pragma once

#include "common/config/Define.h"
#include "models/data/boards/PropsSkillDrop.h"

namespace models {

// The last stand's rows of a board's rules: each holds while the share of players still fighting lies between its two
// bounds.
struct LastStandModeSpawner {
  float FightingPlayersMinPercent{};
  float FightingPlayersMaxPercent{};
  int64_t ReadyDuration{};
  int32_t SpawnSpeed{};
  int32_t SpawnTimes{};
};

struct SurvivalATKAddition {
  float FightingPlayersMinPercent{};
  float FightingPlayersMaxPercent{};
  float ATKAddition{};
};

// The rules of a fight on a board.
struct ChessboardDefine : Define {
  int32_t ComboCountDownSecond{};  // the time in which the next link continues a combo
  int32_t AFKTimeOut{};            // seconds
  int32_t SecondsLimit{};
  int32_t MinRobotLevel{};
  int32_t MaxRobotLevel{};
  List<std::string> LineCards;
  int32_t DuplicatedCardMaxPair{};  // the pairs of one face that are dealt before the next face is used
  List<std::string> AdditionalSkills;

  // The last stand.
  int32_t EnableHuntTimeSeconds{};
  int32_t LastStandFirstAttackCombo{};
  int32_t LastStandAttackComboInterval{};
  int32_t LastStandBaseAttackForce{};
  std::string LastStandPreAttackCellDefineName;
  std::string LastStandAttackCellDefineName;
  float LastStandMaxATKAddition{};
  float LastStandMaxAttackedHurt{};
  int64_t EnableLastStandModeSpawnerTime{};
  List<models::LastStandModeSpawner> LastStandModeSpawner;
  float ComboATKAddition{};
  float DefeatATKAddition{};
  float DefeatRewardATKAddition{};
  float CounterATKAddition{};
  List<SurvivalATKAddition> SurvivalATKAdditions;
  float EraseAllATKAddition{};
  float EraseAllAttackCellATKAddition{};
  List<PropsSkillDrop> AssistSkills;
  List<PropsSkillDrop> AttackSkills;
  int32_t RandomSkillStartTime{};
  int32_t RandomSkillInterval{};
};

}  // namespace models
