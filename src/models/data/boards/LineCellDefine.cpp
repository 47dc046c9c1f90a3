/*
 * Binds a kind of cell to its define, together with the state rows nested in it.
 */
#include "models/data/boards/LineCellDefine.h"

#include "common/config/DefineManager.h"
#include "common/records/Describe.h"

namespace models {

// These rows fill States; a define with at least one of them counts as bringing its own faces.
JSON_RECORD(LineCellStateConfig, Duration, CardDefineName, DeltaScore, ThinkInterval, AttackInterval, AttackDamage,
            MoveAfterEraseCount);
// CustomCard is worked out from States, so it is not listed.
DEFINE(LineCellDefine, PieceType, IsOrdinary, ReservedPosition, ScoreValue, MaxHP, InitialHP, ShowHP, InitialState,
       Moveable, ConnectMethod, DeathEffect, States, RebornDefineName, RebornCount, RebornDelay, SpawnDefineName,
       SpawnCount, SpawnDuration, SpeedUpTime, RestoreHPInterval, DropSkills, EnabledAdvancePresent, AddBattleDuration,
       AddCoin, DestroyAfterClear, FallDownBlock, RecoverDisguiseDelayMs, ConnectCount, PveCollectEffect);

}  // namespace models
