/*
 * Adds a skip request to the traditional fight: SkipGuideFight sends it, and the relay set up in
 * DoStart passes the response to OnSkipGuideFight.
 */
#pragma once

#include "appcore/fight/modes/TraditionalPVPFightController.h"
#include "serialisation/progression/GuideFightMessages.h"

namespace appcore {

// The tutorial's fight, which the player may skip.
class GuidePVPFightController : public TraditionalPVPFightController {
 public:
  Answer<> OnSkipGuideFight;

  using TraditionalPVPFightController::TraditionalPVPFightController;

  int32_t SkipGuideFight() { return SendRequest(SkipGuideFightReqMsg{}); }

 protected:
  void DoStart() override {
    // Keeps the traditional fight's own handlers registered.
    TraditionalPVPFightController::DoStart();
    Relay<SkipGuideFightRspMsg>(OnSkipGuideFight);
  }
};

}  // namespace appcore
