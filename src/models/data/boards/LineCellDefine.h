#pragma once

#include "common/config/Define.h"
#include "models/data/boards/CellEnums.h"
#include "models/data/boards/PieceType.h"

namespace models {

struct LineCellStateConfig {
  int64_t Duration{};
  std::string CardDefineName;
  int32_t DeltaScore{};
  int32_t ThinkInterval{};
  int32_t AttackInterval{};
  int32_t AttackDamage{};
  int32_t MoveAfterEraseCount{};
};

// A kind of cell. Most of it is for the server to apply.
struct LineCellDefine : Define {
  models::PieceType PieceType{};
  bool IsOrdinary{};
  bool ReservedPosition{};
  int32_t ScoreValue{};
  int32_t MaxHP{};
  int32_t InitialHP{};
  bool ShowHP{};
  LineCellState InitialState{};
  bool Moveable{};
  LineCellConnectMethod ConnectMethod{};
  std::string DeathEffect;
  List<LineCellStateConfig> States;
  std::string RebornDefineName;
  int32_t RebornCount{};
  int32_t RebornDelay{};
  std::string SpawnDefineName;
  int32_t SpawnCount{};
  int32_t SpawnDuration{};
  int32_t SpeedUpTime{};
  int32_t RestoreHPInterval{};
  List<std::string> DropSkills;
  bool EnabledAdvancePresent{};  // a link that starts here may be drawn before the server confirms it
  int32_t AddBattleDuration{};
  int32_t AddCoin{};
  std::string DestroyAfterClear;
  bool FallDownBlock{};
  int32_t RecoverDisguiseDelayMs{};  // from the deselection of a concealed cell until it hides its face again
  int32_t ConnectCount{};
  std::string PveCollectEffect;

  // Whether the kind brings its own faces, and is not dealt one.
  bool CustomCard() const { return !States.empty(); }
};

}  // namespace models
