/*
 * Lists the members of the replay structs by name for the record system, from the whole fight down
 * to a single cell event. The three context headers are included here because the replay header
 * only forward-declares those classes.
 */
#include "models/replay/ReplayRecord.h"

#include "common/records/Describe.h"
#include "models/fight/context/LastStandModeFightContext.h"
#include "models/fight/context/PVEFightContext.h"
#include "models/fight/context/PVPFightContext.h"

namespace models {

RECORD(ConnectCellRecord, OperatorId, Union, Path, StartCellId, EndCellId, Combo, MaxCombo);
RECORD(GridCellPosChangedRecord, Union, ExchangeInfo, ExchangesInfo);
RECORD(GridCellDestroyedRecord, LineGridId, DestroyedCellId);
RECORD(GridCellReBornRecord, LineGridId, LineCell);
RECORD(ReplayRecord, Sequence, RecordType, Mode, GameType, LineGrid, PVPFightContexts, PVEFightContexts,
       ConnectLineCellRecord, FireSkillRecord, FireSkillZhaDanRecord, GridCellPosChangedInfo, GridCellDestroyedInfo,
       GridCellReBornInfo, LastStandModeFightContexts, Union, LineGridFileDefineName);
RECORD(FightRecord, Data);

}  // namespace models
