/*
 * Describes a cell kind by a shorter list of fields than LineCellDefine has.
 */
#include "models/data/boards/PieceDefine.h"

#include "common/records/Describe.h"

namespace models {

// Only Define is inherited, so the cell fields are listed again; IsOrdinary and PveCollectEffect
// are left out.
JSON_RECORD(PieceDefine, Inherits(Define), PieceType, ReservedPosition, ScoreValue, MaxHP, InitialHP, ShowHP,
            InitialState, Moveable, ConnectMethod, DeathEffect, States, RebornDefineName, RebornCount, RebornDelay,
            SpawnDefineName, SpawnCount, SpawnDuration, SpeedUpTime, RestoreHPInterval, DropSkills,
            EnabledAdvancePresent, AddBattleDuration, AddCoin, DestroyAfterClear, FallDownBlock, RecoverDisguiseDelayMs,
            ConnectCount);

}  // namespace models
