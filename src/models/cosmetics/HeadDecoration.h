#pragma once

#include "common/config/Define.h"
#include "models/cosmetics/OwnedCosmetic.h"

namespace models {

// How a frame or a head disguise is obtained.
enum class HeadFrameType : int32_t { Consume, Rank, Achievement, Activity, Other };
using HeadDisguiseType = HeadFrameType;

struct HeadDecorationDefine : Define {
  int32_t Order{};
  std::string Icon;
  HeadFrameType Type{};
  int32_t VipLevel{};       // the level that grants it
  bool IsVipFamilyOwner{};  // granted to the owners of VIP families
  int32_t LikeCount{};      // the likes that earn it
  std::string ObtainingDescription;
};

struct HeadFrameDefine : HeadDecorationDefine {};
struct HeadDisguiseDefine : HeadDecorationDefine {};

// An owned frame around the head icon, or a disguise over it.
class HeadDecoration : public OwnedCosmetic {
 public:
  OBSERVED(int64_t, UnlockTimestamp);
  OBSERVED(bool, ConfirmedUnlock);                  // the player has seen that it is new
  OBSERVED(DateTime, UnlockTime, DateTime::Now());  // does not travel

  static void Describe(Rules<HeadDecoration>& rules);
};

class HeadFrame : public HeadDecoration {
 public:
  Shared<HeadFrameDefine> Define() const;
};

class HeadDisguise : public HeadDecoration {
 public:
  Shared<HeadDisguiseDefine> Define() const;
};

}  // namespace models
