#pragma once

#include "common/core/Enum.h"

namespace models {

enum class LineCellState : int32_t {
  Undefined = 0,
  UnInitiated = 1,
  Destroyed = 2,     // the position looks empty
  Destroyable = 4,   // a piece that can be cleared
  IsBlock = 8,       // no path passes
  InProtected = 16,  // neither attacked nor chosen
  Frozen = 32,       // not chosen
  Moveable = 64,
  InRebirth = 128,
  ConcealCard = 256,

  Destroyed_Destroyable = Destroyed | Destroyable,
  IsBlock_Destroyable = IsBlock | Destroyable,
  Protected_IsBlock_Destroyable = InProtected | IsBlock_Destroyable,
  IsBlock_Destroyable_ConcealCard = IsBlock_Destroyable | ConcealCard,
};
ENUM_FLAGS(LineCellState);

// What two cells must have in common to pair.
enum class LineCellConnectMethod : int32_t {
  None,
  Any,
  OnlyDefineName,
  OnlyCardDefineName,
  DefineNameAndCardDefineName
};

enum class Terrain : int32_t { Empty = 1, River = 2, Tide = 4 };
ENUM_FLAGS(Terrain);

enum class LineCellDamageType : int32_t {
  None,
  Link,
  Props,
  ScoreBomb,
  LSAFCounteract,
  KeyDestroyed,
  DamageSpread,
  GrassSpread
};

}  // namespace models
