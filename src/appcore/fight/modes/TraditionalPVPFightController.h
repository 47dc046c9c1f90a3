#pragma once

#include "appcore/fight/modes/PvpFightController.h"
#include "models/fight/results/TraditionalPvpFightResult.h"
#include "serialisation/fight/RestoreMessages.h"

namespace appcore {

// A race to clear the same deal: casual, ranked, room and contest fights. Whoever finishes early may stay and watch.
class TraditionalPVPFightController : public PvpFightController {
 public:
  using PvpFightController::PvpFightController;

  // Whether a settlement has come for the player, or for everyone. Contests and the guide fight have their own.
  bool CompletedBattle() const { return m_completedBattle; }
  // Whomever it concerns; empty before the first.
  const Shared<TraditionalPvpFightResult>& LatestFightResult() const { return m_latestFightResult; }
  // Whether the screens count down to the player's being taken for away, and from how many milliseconds.
  bool EnableAFKTimeOutt() const { return m_enableAFKTimeOut; }
  int32_t AFKTimeout() const { return m_afkTimeout; }

 protected:
  void DoStart() override;
  void DoStateChangedMsg(int32_t oldStateId, const NotifyStateChangedMsg& message) override;

 private:
  void HandleRestoreSyncDataMsg(const PVPRestoreSyncDataMsg& message);
  void HandleNotifyPlayerCompleteFightMsg(const NotifyPlayerCompleteFightMsg& message);
  void OnNotifyPVPFightSettleMsg(const Shared<TraditionalPvpFightResult>& result);

  bool m_completedBattle = false;
  Shared<TraditionalPvpFightResult> m_latestFightResult;
  bool m_enableAFKTimeOut = false;
  int32_t m_afkTimeout = 0;
};

using IAllowSpectatorsPvpFightController = TraditionalPVPFightController;

}  // namespace appcore
