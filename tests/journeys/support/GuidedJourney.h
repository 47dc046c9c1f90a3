#pragma once

#include "appcore/managers/progression/GuideManager.h"
#include "client/ui/views/UIViewManager.h"
#include "journeys/support/FightJourney.h"
#include "views/Guide.h"

namespace support {

// A journey that meets the tutorial's guides and steps through them.
class GuidedJourney : public FightJourney {
 protected:
  using FightJourney::FightJourney;

  // Until that guide's step shows and takes taps.
  void AwaitStep(const std::string& guide, int32_t step) {
    Await(
        [&] {
          const auto& current = appcore::GuideManager::Instance().CurrentStep();
          const auto view = client::UIViewManager::GetView(views::UIGuideView);
          return current->Name == guide && current->StepIndex == step && view && view->IsShown() &&
                 driver->Find("UIGuideView/_content") && driver->Get("UIGuideView/_content").ActiveInHierarchy();
        },
        common::Format("{0} at step {1}", guide, step));
  }
};

}  // namespace support
