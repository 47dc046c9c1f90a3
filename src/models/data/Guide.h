#pragma once

#include <string>
#include <string_view>

#include "common/core/Namespaces.h"
#include "common/core/Singleton.h"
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

// Whether the tutorial offers a button that passes a step over, or passes it over instead of showing it.
enum class SkipGuideType : int32_t { Manual, Auto };

// The table of guides, "Guide.json", in the order of the file.
class GuideModel : public Singleton<GuideModel> {
 public:
  // Guides that the guide fight and the choice of a role show.
  static constexpr std::string_view GuideFight0 = "Guide_Fight0";  // as the fight begins
  static constexpr std::string_view GuideFight1 = "Guide_Fight1";  // at the first link
  static constexpr std::string_view GuideFightOvertime = "Guide_Fight_Overtime";
  static constexpr std::string_view DefaultDisguise0 = "Default_Disguise0";  // after the fight
  static constexpr std::string_view DefaultDisguise1 = "Default_Disguise1";  // with the roles
  static constexpr std::string_view GuideFightMission = "Guide_M_0";
  static constexpr std::string_view GuideFightMap = "Map_Guide_Props";

  void Start();
  void Stop() { m_guides.clear(); }

  const OrderedMap<std::string, Shared<Guide>>& Guides() const { return m_guides; }
  // Empty for an unknown name.
  Shared<Guide> GetGuide(const std::string& name) const { return m_guides.GetOrDefault(name); }

  // The step that the guide begins with; empty when it has none, and then it never begins.
  static Shared<GuideStep> FirstStep(const Guide& guide);
  // The first step of that number; empty when there is none.
  static Shared<GuideStep> GetStep(const Guide& guide, int32_t stepIndex);
  // Its next step; empty after the last, which completes the guide.
  static Shared<GuideStep> NextStep(const Guide& guide, const GuideStep& step);

 private:
  OrderedMap<std::string, Shared<Guide>> m_guides;
};

}  // namespace models
