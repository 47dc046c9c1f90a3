/*
 * Checks the parts that sit on a figure in the scene, namely footstep sounds, attack effects and
 * the target mark, and the rule that accepts a navigation path. The scene tests build a small node
 * tree from text, step once so that the scripts are ready, and then call the component directly.
 * The path test needs no scene, as it calls a plain function.
 */
#include <gmock/gmock.h>

#include "client/screens/avatar/AvatarScene.h"
#include "support/engine/SceneTest.h"

namespace client {
namespace {

using AvatarSceneTest = support::SceneTest;

TEST_F(AvatarSceneTest, StepsTakeTheDryClipsInTurnAndTheWetOneOfTheSameNumber) {
  Node& root = driver.Build(R"(Item {
    Item { id: left }
    Item { id: right }
    Script { type: "Spoor"; set: ({ m_Feet: [left, right], m_StepSounds: ["Art/Sound/Coin", "Art/Sound/Go"],
      m_WaterStepSounds: ["Art/Sound/Hit", "Art/Sound/Flip", "Art/Sound/Hint"], m_Role: null }) }
  })");
  driver.Step();
  Spoor& spoor = *root.GetComponent<Spoor>();
  std::vector<bool> changes;
  spoor.OnInWaterChange.Add(&spoor, [&](bool inWater) { changes.push_back(inWater); });

  std::vector<int32_t> played;
  for (const size_t foot : {0u, 1u, 5u, 0u}) {  // a foot that it lacks still counts
    spoor.Step(foot);
    played.push_back(spoor.CurrentStepSound());
  }
  // Four steps over two dry clips give 0, 1, 0, 1. The third step names foot 5 of two and still
  // moves the turn on.
  EXPECT_THAT(played, testing::ElementsAre(0, 1, 0, 1));
  spoor.SetInWater(true);
  // The second call changes nothing, so the listener must hear of the water once.
  spoor.SetInWater(true);
  spoor.Step(1);
  // This is the fifth step, whose dry clip would be 4 % 2 = 0, so wet clip 0 plays. Counting over
  // the three wet clips would have given 4 % 3 = 1.
  EXPECT_EQ(spoor.CurrentStepSound(), 0);
  EXPECT_THAT(changes, testing::ElementsAre(true));

  root.SetActive(false);  // leaving the scene leaves the water too
  EXPECT_FALSE(spoor.InWater());
  // -1 stands for no step sound, as 0 is already the first clip.
  EXPECT_EQ(spoor.CurrentStepSound(), -1);
}

TEST_F(AvatarSceneTest, AnEffectShowsOnlyWhileItsClipSaysSoAndTheTrailIsAllowed) {
  Node& root = driver.Build(R"(Item {
    Item { id: swing; visible: false }
    Script { type: "playEvent"; set: ({ Attack1: swing, Attack2: null, Attack3: null, Skill2: null }) }
  })");
  driver.Step();
  playEvent& events = *root.GetComponent<playEvent>();
  Node& swing = *root.Find("swing");
  events.playAttack1On();
  EXPECT_TRUE(swing.ActiveSelf());
  events.playAttack2On();  // nothing is set for it
  events.playAttack1Off();
  EXPECT_FALSE(swing.ActiveSelf());
  events.playAttack1On();
  // An attack that is cut short never reaches its Off event, so disabling must hide the effect
  // that is still on.
  events.onDisable();
  EXPECT_FALSE(swing.ActiveSelf());
}

TEST_F(AvatarSceneTest, TheTargetMarkShowsForItsTimeThenGoes) {
  Node& root = driver.Build(
      R"(Item { Item { id: mark; Script { type: "TargetPoint"; set: ({ m_LiveTime: 0.5, m_Point: null }) } } })");
  driver.Step();
  TargetPoint::Show({40, 20});
  driver.Step();
  Node& mark = *root.Find("mark");
  EXPECT_TRUE(mark.ActiveSelf());
  EXPECT_EQ(mark.Position().x, 40);
  // 0.7 is past the m_LiveTime of 0.5, so the mark has to be gone.
  driver.Advance(0.7);
  EXPECT_FALSE(mark.ActiveSelf());
}

TEST(PathAgentExpand, APathCountsWhenItEndsNearTheTargetWithinItsLength) {
  using PathAgentExpand::CheckNavPathDistance;
  // The path is 3 + 4 = 7 long and its end may lie 0.5 from the target. {3, 4.2} is 0.2 away and a
  // limit of exactly 7 still passes. The direction is the last leg seen backwards: {3, 0} - {3, 4}
  // = {0, -4}.
  const PathAgentExpand::Path path{{{0, 0}, {3, 0}, {3, 4}}, 0.5f};
  Vec2 direction;
  EXPECT_TRUE(CheckNavPathDistance(path, {3, 4.2f}, 7, direction));
  EXPECT_EQ(direction.x, 0);
  EXPECT_EQ(direction.y, -4);
  EXPECT_FALSE(CheckNavPathDistance(path, {3, 4.2f}, 6.9f, direction));   // too long
  EXPECT_FALSE(CheckNavPathDistance(path, {3, 5}, 100, direction));       // ends too far from the target
  EXPECT_TRUE(CheckNavPathDistance(path, {30, 50}, 1, direction, true));  // unless told to ignore both
  // An empty path fails even when both limits are ignored, and the direction left by the call
  // before is cleared to zero.
  EXPECT_FALSE(CheckNavPathDistance({}, {0, 0}, 100, direction, true));
  EXPECT_EQ(direction.Length(), 0);
}

}  // namespace
}  // namespace client
