#pragma once

#include "common/records/SyncDictionary.h"
#include "models/fight/props/PropsSkillStatus.h"

namespace models {

// One player's state in one fight: what every mode has. The server owns it. Deadlines are on the device's local clock.
class IFightContext : public SyncRecord {
 public:
  // The flag says whether a combo is running.
  Event<IFightContext&, bool> OnComboCountChanged;

  OBSERVED(int32_t, Union);  // the player's team, and the key of its board
  OBSERVED(int32_t, SubfieldIndex);
  OBSERVED(int32_t, Score);
  OBSERVED(int32_t, ErasedCellsCount);
  OBSERVED(DateTime, ComboDeadline);
  OBSERVED(int32_t, ComboCount);
  OBSERVED(int32_t, MaxComboCount);
  OBSERVED(double, SilenceDurationMs);  // how much longer the player may not link, as of sending
  OBSERVED(DateTime, SilenceDeadline);
  OBSERVED(DateTime, InvincibleDeadline);
  OBSERVED(bool, CompletedBattle);  // has cleared the board
  OBSERVED(bool, BattleEnded);
  OBSERVED(int32_t, UsingPropsTimes);
  OBSERVED(bool, IsAFK);
  OBSERVED(int32_t, InvalidCellMaxCountBeforeEscape);
  LongKeySyncDictionary<PropsSkillStatus> PropsSkillsStatus;  // by entity id
  List<String> PassiveNamesInUsing;

  // Only a player with hit points can be hurt.
  virtual void Injure(int32_t /*damage*/) {}

 protected:
  void RaiseComboCountChanged() { OnComboCountChanged(*this, ComboCount() != 0); }
};

}  // namespace models
