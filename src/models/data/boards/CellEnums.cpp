/*
 * Lists the names of the enums that describe a cell, its terrain and its damage.
 */
#include "models/data/boards/CellEnums.h"

namespace models {

// The last three names are combinations of flags: IsBlock_Destroyable is 8 | 4 = 12, and with
// InProtected it is 16 | 12 = 28.
ENUM_NAMES(LineCellState, Undefined, UnInitiated, Destroyed, Destroyable, IsBlock, InProtected, Frozen, Moveable,
           InRebirth, ConcealCard, Destroyed_Destroyable, IsBlock_Destroyable, Protected_IsBlock_Destroyable,
           IsBlock_Destroyable_ConcealCard);
ENUM_NAMES(LineCellConnectMethod, None, Any, OnlyDefineName, OnlyCardDefineName, DefineNameAndCardDefineName);
ENUM_NAMES(Terrain, Empty, River, Tide);
ENUM_NAMES(LineCellDamageType, None, Link, Props, ScoreBomb, LSAFCounteract, KeyDestroyed, DamageSpread, GrassSpread);

}  // namespace models
