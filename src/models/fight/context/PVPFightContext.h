#pragma once

#include "models/fight/context/IFightContext.h"

namespace models {

struct PlayerInfo;
enum class Sex : int32_t;

class PVPFightContext : public IFightContext {
 public:
  // Unix seconds on the server's clock. Each follows its deadline, but does not set it.
  OBSERVED(int64_t, ComboDeadlineTimestamp);
  OBSERVED(int64_t, OperateDeadlineTimestamp);
  OBSERVED(DateTime, OperateDeadline);  // a player who has not acted by then counts as away
  Shared<models::PlayerInfo> PlayerInfo;

  // Views of the profile; they throw when there is none.
  String Nickname() const;
  String HeadIcon() const;
  String HeadFrame() const;
  models::Sex Sex() const;
  int32_t DivisionExp() const;
  int32_t ScoreExp() const;
  float FunWinRate() const;
  String FamilyName() const;

  static void Describe(Rules<PVPFightContext>& rules);
};

using IPvpFightContext = PVPFightContext;

}  // namespace models
