#pragma once

#include "server/fight/pvp/ClassicFight.h"

namespace server {

class ContestRun;

// One table of a contest's round. It reports its order of arrival to the contest, and lets nobody linger afterwards.
class ContestFight : public ClassicFight {
 public:
  ContestFight(FightSetup setup, ContestRun& contest);

  // Only the first call counts. A fight that every person has left is scored as it stands.
  void ReportPlaces();

 private:
  void DoBegin() override;
  void DoSettleAll() override;
  void SendSettlement(Fighter& fighter, const Shared<TraditionalPvpFightResult>& result) override;
  int32_t IdleTimeout() const override;
  bool RanksLast(const Fighter& fighter) const override;

  Ref<ContestRun> m_contest;
  bool m_hasReported = false;
};

}  // namespace server
