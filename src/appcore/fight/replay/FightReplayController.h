#pragma once

#include "appcore/fight/replay/FightReplayPlayer.h"
#include "common/async/Cancellation.h"
#include "common/core/Singleton.h"

namespace appcore {

// Downloads recorded fights.
class FightReplayController : public Singleton<FightReplayController> {
 public:
  // The error code, and with 0 the player.
  Event<FightReplayController&, int32_t, const Shared<FightReplayPlayer>&> OnGetFightReplayDataRsp;

  void Start() { m_cancellation = {}; }
  // Calls off every download, without a word.
  void Stop();

  // With any code but 0 nothing was sent, and no event follows.
  int32_t GetFightReplayData(int64_t fightId);

 private:
  // Empty for a download that failed.
  void OnOperationCompleted(const std::optional<std::string>& body);

  CancellationSource m_cancellation;
};

}  // namespace appcore
