/*
 * Loads the table of guides and follows a guide from step to step. Steps refer to each other by
 * number and not by their place in the list, so each lookup scans from the front and the first
 * match wins.
 */
#include "models/data/Guide.h"

#include "common/config/ConfigManager.h"
#include "common/records/Describe.h"

namespace models {

ENUM_NAMES(GuideStepItemType, HintText, ClickButton);
ENUM_NAMES(SkipGuideType, Manual, Auto);
JSON_RECORD(GuideStep, StepIndex, LastStepIndex, NextStepIndex, Type, AllowClickOtherUI, MaskingAlpha, DelaySecond,
            SpeakerAtlas, Speaker, BgpAtlas, BgpName, Text);
JSON_RECORD(Guide, Description, IsTrigger, MissionName, PreGuideName, ShowGuideName, OpenViewOnMissionFinish,
            CloseViewsOnMissionFinish, RestoreView, CompleteAtInit, CompleteAtStart, CompleteOnMissionFinish,
            OldHandSkip, Steps);

void GuideModel::Start() {
  m_guides = std::move(*ConfigManager::Instance().Create<OrderedMap<std::string, Shared<Guide>>>("Guide.json"));
}

Shared<GuideStep> GuideModel::FirstStep(const Guide& guide) {
  for (const auto& step : guide.Steps) {
    // The first step is known by its -1, wherever it stands in the list.
    if (step->LastStepIndex == -1) return step;
  }
  return nullptr;
}

Shared<GuideStep> GuideModel::GetStep(const Guide& guide, int32_t stepIndex) {
  for (const auto& step : guide.Steps) {
    if (step->StepIndex == stepIndex) return step;
  }
  return nullptr;
}

Shared<GuideStep> GuideModel::NextStep(const Guide& guide, const GuideStep& step) {
  // A next number that no step has also gives an empty result, and so ends the guide just as -1
  // does.
  return step.NextStepIndex == -1 ? nullptr : GetStep(guide, step.NextStepIndex);
}

}  // namespace models
