#include "models/data/Guide.h"

#include "common/records/Describe.h"

namespace models {

JSON_RECORD(GuideStep, StepIndex, LastStepIndex, NextStepIndex, Type, AllowClickOtherUI, MaskingAlpha, DelaySecond,
            SpeakerAtlas, Speaker, BgpAtlas, BgpName, Text);
JSON_RECORD(Guide, Description, IsTrigger, MissionName, PreGuideName, ShowGuideName, OpenViewOnMissionFinish,
            CloseViewsOnMissionFinish, RestoreView, CompleteAtInit, CompleteAtStart, CompleteOnMissionFinish,
            OldHandSkip, Steps);

}  // namespace models
