#pragma once

#include "common/core/Enum.h"

namespace models {

// The kinds of cell. A cell define is named by its kind's number: "1" is the ordinary piece.
// clang-format off
enum class PieceType : int32_t {
  Empty = -1, Placeholder, Ordinary, Block, Flower, Stream, WildPig, Tree, IceBlock, Ginseng, CamphorTree, Wood,
  WaterLily, Snowman, Grass, Ewe, EweMilk, Mare, Pony, Ger, RoastLegOfLamb, Bone, Turtle, SeaFish, Crab, MotherShrimp,
  ChildShrimp, DropSkill, DropPassCoin, DropBattleDuration, Disguise, Key1, Lock1, LSWarning, LSAttack, Key2, Lock2,
  Ordinary1, Ordinary2, Ordinary3, Ordinary4, Ordinary5, Ordinary6, Ordinary7, Ordinary8, Ordinary9, Ordinary10,
  Ordinary11, Ordinary12, Ordinary13, Ordinary14, Ordinary15, Ordinary16, Ordinary17, Ordinary18, Ordinary19,
  Ordinary20, Ordinary21, Ordinary22, Ordinary23, Ordinary24, Ordinary25, Ordinary26, Ordinary27, Ordinary28,
  Ordinary29, Ordinary30, Ordinary31, Ordinary32, Ordinary33, Ordinary34, Ordinary35, Ordinary36, Ordinary37,
  Ordinary38, Ordinary39, Ordinary40,
};
// clang-format on

inline constexpr char OrdinaryCellDefineName[] = "1";

}  // namespace models
