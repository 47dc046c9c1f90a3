#pragma once

#include "models/general/DefinedRecord.h"

namespace models {

enum class PropsType : int32_t {
  Undefined,
  DivisionProtection,
  DivisionScoreProtection,
  AddTime,
  Decompress,
  BombSpeedUp,
  Hammer,
  CrossBomb,
  Explosive,
  MagicStick,
  SpacePhagocytosisEx
};

// The packs from which card fragments are drawn.
enum class PropsPackageType : int32_t { Undefined, Chase, Smart, Speed };

// A kind of item in the player's bag.
struct PropsDefine : Define {
  std::string IconAtlas;
  std::string Icon;
  std::string SmallIconAtlas;
  std::string SmallIcon;
  std::string Tips;
  bool IsTimeliness{};
  bool IsCountOverlapped{};  // whether grants join one stack
  int32_t MaxCount{};
  bool CanUse{};  // from the bag
  bool AutoUse{};
  models::PropsType PropsType{};
  PropsPackageType PackageType{};
  std::string Skill;
  List<std::string> Buffs;
  int32_t Amount{};
  int32_t VipDailyUpGrowth{};
  std::string JumpView;
  std::string JumpParam;
  std::string BuyView;
  std::string BuyParam;
  std::string MascotAtlas;
  std::string MascotImage;
};

// One stack in the bag.
class PropsRecord : public DefinedRecord<PropsDefine> {
 public:
  OBSERVED(int64_t, Id);
  OBSERVED(int32_t, Count);
  OBSERVED(DateTime, ExpiredTime);
  OBSERVED(int64_t, ExpiredTimestamp);  // 0: it keeps for ever

  bool IsTimeliness() const { return ExpiredTimestamp() > 0; }
  // A stack is still good during the second of its expiry.
  bool IsExpired() const;
  // In seconds.
  int64_t RemainingTime() const;

  static void Describe(Rules<PropsRecord>& rules);
};

}  // namespace models
