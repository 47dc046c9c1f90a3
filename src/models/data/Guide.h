#pragma once

#include <string>

#include "common/core/Namespaces.h"
#include "common/records/Record.h"

namespace models {

// How the player leaves a step: by a tap anywhere, or by clicking the control that it points at.
enum class GuideStepItemType : int32_t { HintText, ClickButton };

struct GuideStep {
  int32_t StepIndex{};
  int32_t LastStepIndex{};  // -1 for a first step
  int32_t NextStepIndex{};  // -1 for the last
  GuideStepItemType Type{};
  bool AllowClickOtherUI{};
  float MaskingAlpha{};
  float DelaySecond{};  // negative for a passive step, which the next one ends
  std::string SpeakerAtlas;
  std::string Speaker;
  std::string BgpAtlas;
  std::string BgpName;
  std::string Text;
};

// One lesson of the tutorial. Its name is its key in the table.
struct Guide {
  std::string Description;
  bool IsTrigger{};  // its steps are tracked, but never shown
  std::string MissionName;
  std::string PreGuideName;
  std::string ShowGuideName;  // when its mission finishes
  std::string OpenViewOnMissionFinish;
  List<std::string> CloseViewsOnMissionFinish;
  std::string RestoreView;
  bool CompleteAtInit{};
  bool CompleteAtStart{};
  bool CompleteOnMissionFinish{};
  bool OldHandSkip{};
  List<Shared<GuideStep>> Steps;  // in any order
};

}  // namespace models
