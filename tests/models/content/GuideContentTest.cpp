/*
 * Checks that the guides can be played through as the tables stand. The guides that code refers to
 * by a constant must exist, and so must the missions, guides and pictures that a guide names. Then
 * each guide is walked from its first step along the step numbers until it reaches -1. The ASSERT
 * checks guard pointers that are used right after them, so a failure there ends the test before
 * the remaining guides are seen.
 */
#include "models/content/ContentCheck.h"
#include "models/data/Guide.h"
#include "models/data/MapManager.h"
#include "models/progression/Mission.h"

namespace models {
namespace {

TEST_F(Content, EveryGuideRunsFromItsFirstStepToItsLast) {
  const GuideModel& guides = GuideModel::Instance();
  // Shown by name only: a reported step 0 would start one at once, wherever its marker stands.
  for (const std::string_view name : {GuideModel::GuideFight0, GuideModel::GuideFight1, GuideModel::GuideFightOvertime,
                                      GuideModel::DefaultDisguise0, GuideModel::DefaultDisguise1}) {
    const auto guide = guides.GetGuide(std::string(name));
    ASSERT_TRUE(guide) << name;
    EXPECT_FALSE(GuideModel::GetStep(*guide, 0)) << name;
  }
  ExpectDefine<MissionDefine>(std::string(GuideModel::GuideFightMission));
  EXPECT_TRUE(MapManager::Instance().GetMapByName(std::string(GuideModel::GuideFightMap)));

  for (const auto& [name, guide] : guides.Guides()) {
    SCOPED_TRACE(name);
    ExpectDefine<MissionDefine>(guide->MissionName);
    // Either name may be empty, which means that no other guide is tied to this one.
    for (const std::string& other : {guide->PreGuideName, guide->ShowGuideName})
      EXPECT_TRUE(other.empty() || guides.GetGuide(other)) << other;
    for (const auto& step : guide->Steps) {
      EXPECT_TRUE(step->Type == GuideStepItemType::HintText || step->Type == GuideStepItemType::ClickButton);
      // A passive step handles no click itself, so it must let them through.
      if (step->DelaySecond < 0) {
        EXPECT_TRUE(step->AllowClickOtherUI) << step->StepIndex;
      }
      if (!step->Speaker.empty()) ExpectSprite(step->SpeakerAtlas, step->Speaker);
      if (!step->BgpName.empty()) ExpectSprite(step->BgpAtlas, step->BgpName);
    }
    // Counts the moves made, not the steps seen: a guide of one step ends with 0.
    int32_t taken = 0;
    auto step = GuideModel::FirstStep(*guide);
    ASSERT_TRUE(step);
    // The bound stops a chain that never reaches -1. Three steps need at most two moves, so a
    // circle of three leaves the loop with 4 and fails the check below.
    for (; step->NextStepIndex != -1 && taken <= guide->Steps.Count(); ++taken) {
      const auto next = GuideModel::NextStep(*guide, *step);
      ASSERT_TRUE(next) << step->NextStepIndex;
      // The links must agree in both directions: if step 1 leads to step 2, step 2 must name 1 as
      // the step before it.
      EXPECT_EQ(next->LastStepIndex, step->StepIndex);
      step = next;
    }
    EXPECT_LT(taken, guide->Steps.Count()) << "a circle";
  }
}

}  // namespace
}  // namespace models
