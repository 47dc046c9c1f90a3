#pragma once

#include "server/core/Feature.h"
#include "server/play/contests/ContestRun.h"

namespace server {

// Keeps one contest of every kind open, and nearly full, so that one is always about to start.
class Contests : public Feature<Contests> {
 public:
  void Start();

  bool IsRegistered(int32_t userId) const { return static_cast<bool>(RunOf(userId)); }

 private:
  GetRegisteringContestsRspMsg GetRegistering(Player& player, const GetRegisteringContestsReqMsg& request);
  RegisterContestRspMsg Register(Player& player, const RegisterContestReqMsg& request);
  void Unregister(Player& player, const UnregisterContestReqMsg& request);
  ResotreContestRspMsg Restore(Player& player, const ResotreContestReqMsg& request);
  GetContestPresentRspMsg GetPresent(Player& player, const GetContestPresentReqMsg& request);

  ContestRun& OpenRun(const Shared<ContestDefine>& define);
  Shared<ContestRun> RunOf(int32_t userId) const;

  std::vector<Shared<ContestRun>> m_runs;
  int64_t m_lastId = 0;
};

}  // namespace server
