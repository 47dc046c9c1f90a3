/*
 * Runs tweens, animator clips and looping effects on scene nodes and checks them between simulated
 * frames. The fixture mounts three small markup documents, the tests instantiate them by path, and
 * the inherited driver moves time on, Step by frames and Advance by seconds. Callbacks append to
 * local lists, so the tests can compare the order of events and notice one that should not have
 * come.
 */
#include "engine/tween/NodeTweens.h"

#include "engine/scene/Binding.h"
#include "engine/tween/Animator.h"
#include "engine/tween/UITweenedCtrler.h"
#include "support/engine/SceneTest.h"
#include "support/engine/TestBundle.h"

namespace engine {

class TestCannon : public Component {
 public:
  int Shots = 0;
  void OnFired() { ++Shots; }
};
// The markup below names both by string, the class in Script's type and the method in the clip's
// action, so a rename has to reach those strings too.
COMPONENT(TestCannon, OnFired);

namespace {

using testing::ElementsAre;

class NodeTweensTest : public support::SceneTest {
 protected:
  // Mounted while the fixture is built, so a test body can already instantiate "Test/Ask", the
  // path without its .qml ending. As a member of the derived class it is released before the
  // members of SceneTest.
  std::unique_ptr<Bundle> bundle = support::MountTestBundle({
      {"Test/Ask.qml", R"(import Kit
         Dialog { closeAction: ""; Label { text: "Sure?" } })"},
      {"Test/Cannon.qml", R"(import Kit
         Animator {
           id: cannon
           initial: "Idle"
           Script { type: "TestCannon" }
           Clip { name: "Idle"; times: 0; NumberAnimation { target: cannon; property: "z"; from: 0; to: 1; duration: 100 } }
           Clip { name: "Fire"; action: "OnFired"; NumberAnimation { target: cannon; property: "z"; from: 0; to: 9; duration: 500 } }
         })"},
      {"Test/Effects.qml", R"(import Kit
         Rectangle {
           anchors.fill: parent
           color: Theme.board
           Row {
             id: effects
             anchors.centerIn: parent
             spacing: 60
             Pop { width: 200; height: 200 }
             Sparkle { width: 200; height: 200 }
             Glow { rays: true; Sprite { anchors.centerIn: parent; size: 80; sprite: "🎁" } }
             Glow {}
             Flight { y: 80 }
             Glow { objectName: "hint"; visible: false; settles: false }
           }
         })"},
  });
};

TEST_F(NodeTweensTest, MovesFliesAndTurnsTheShorterWay) {
  const auto node = Node::Create("node");
  node->SetRotation(350);
  Sequence(this)
      .Append(Tweens::Fly(node, {-400, 0}, 1))
      .Join(Tweens::Rotate(node, 10, 1).SetEase(Ease::Linear))
      .Append(Tweens::MoveBy(node, {0, 30}, 1));
  // Thirty frames are half a second, the middle of the first part. The flight is then halfway
  // across and 100 up its arc, and the turn from 350 to 10 has reached 360. Turning the longer way
  // it would stand at 180.
  driver.Step(30);
  EXPECT_NEAR(node->Position().x, -200, 0.1);
  EXPECT_NEAR(node->Position().y, 100, 0.1);
  EXPECT_NEAR(std::remainder(node->Rotation(), 360), 0, 0.1);
  driver.Advance(2);
  // MoveBy counts from where the flight ended, so its 30 is added to (-400, 0).
  EXPECT_NEAR((node->Position() - Vec2{-400, 30}).Length(), 0, 0.01);
}

TEST_F(NodeTweensTest, ShakesAndPunchesLeaveNoTraceEvenWhenKilled) {
  const auto node = Node::Create("node");
  node->SetScale(2);
  for (const bool kill : {false, true}) {
    Tweens::ShakePosition(node, 0.5f, {20, 20});
    Tweens::PunchScale(node, {1, 1}, 0.5f);
    driver.Step(6);
    EXPECT_GT(node->Position().Length(), 10);
    EXPECT_GT(node->Scale().x, 2.5);
    // A second shake starts while the first still holds the node off its place. It must come to
    // rest at the true origin, not at the shaken position it found.
    Tweens::ShakePosition(node, 0.5f, {20, 20});
    driver.Step(3);
    // One pass stops everything midway, the other outlasts both half-second effects. Either way
    // the node must be back at its start, which is also what the next pass relies on.
    kill ? Tweens::KillAllOf(node.Get()) : driver.Advance(1);
    EXPECT_NEAR(node->Position().Length(), 0, 0.01);
    EXPECT_EQ(node->Scale(), (Vec2{2, 2}));
  }
}

TEST_F(NodeTweensTest, ADialogClosedWhileItOpensGoesBackFromWhereItIsAndFreesTheInput) {
  const auto dialog = Instantiate("Test/Ask");
  const auto opening = dialog->GetComponent<UITweenedCtrler>();
  bool frozen = false;
  UITweenedCtrler::OnFreeze().Add(this, [&](bool freeze) { frozen = freeze; });
  std::vector<std::string> notes;
  const auto note = [&](const char* what) { return [&notes, what] { notes.push_back(what); }; };

  opening->Play(true, note("opening"), note("open"));
  // Opening hides the dialog at once, before any frame, while the first note waits for a frame to
  // run.
  EXPECT_EQ(dialog->Alpha(), 0);
  EXPECT_THAT(notes, ElementsAre());
  driver.Step(2);
  EXPECT_TRUE(frozen);
  const float alpha = dialog->Alpha();
  opening->Play(false, note("closing"), note("closed"));
  driver.Step();
  // Closing starts from the alpha reached so far. Had it started from a fully open dialog, alpha
  // would have risen here.
  EXPECT_LT(dialog->Alpha(), alpha);
  driver.Advance(1);
  // "open" is missing because the opening was cut off, and an interrupted run does not report its
  // end.
  EXPECT_THAT(notes, ElementsAre("opening", "closing", "closed"));
  EXPECT_FALSE(frozen);

  opening->Play(true);
  driver.Step();
  dialog->SetActive(false);
  // No frame runs between switching the dialog off and this check, so the input has to be freed
  // within SetActive itself.
  EXPECT_FALSE(frozen);

  opening->Play(true);
  dialog->Destroy();
  driver.Step();
  EXPECT_FALSE(frozen);
}

TEST_F(NodeTweensTest, AClipAnnouncesOnlyItsTrueEnd) {
  const auto cannon = Instantiate("Test/Cannon");
  const auto animator = cannon->GetComponent<Animator>();
  std::vector<std::string> ended;
  animator->OnComplete.Add(this, [&](const std::string& name) { ended.push_back(name); });
  driver.Advance(1);
  EXPECT_EQ(animator->Current(), "Idle");

  // Fire lasts 0.5 seconds and is started again after 0.4. Together the two runs pass 0.5, yet
  // neither has reached its end, so nothing is announced until the second has run 0.4 + 0.3.
  for (int restart = 0; restart < 2; ++restart) {
    animator->Play("Fire");
    driver.Advance(0.4);
  }
  EXPECT_THAT(ended, ElementsAre());
  driver.Advance(0.3);
  EXPECT_THAT(ended, ElementsAre("Fire"));

  animator->Play("Fire");
  cannon->SetActive(false);
  driver.Advance(1);
  // Of three plays one was restarted, one finished and one was cut off by the switch to inactive.
  // Only the finished one ran the action.
  EXPECT_EQ(cannon->GetComponent<TestCannon>()->Shots, 1);
  EXPECT_THROW(animator->Play("Misfire"), std::invalid_argument);
}

TEST_F(NodeTweensTest, EffectsMoveOnlyWhileTheyAreVisible) {
  const auto sheet = Instantiate("Test/Effects");
  driver.Advance(0.15);
  driver.Photograph("KitEffects");
  EXPECT_GT(driver.CountDrawnFrames(10), 0);
  sheet->Find("effects")->SetActive(false);
  // These three frames are drawn off uncounted, so that a last redraw caused by the hiding does
  // not spoil the zero below.
  driver.CountDrawnFrames(3);
  EXPECT_EQ(driver.CountDrawnFrames(10), 0);
}

TEST_F(NodeTweensTest, EffectsSettleWhenLeftAloneAndStirOnInputButAHintKeepsMoving) {
  const auto sheet = Instantiate("Test/Effects");
  // Five seconds without input give the effects time to settle, and three more frames are let go
  // before thirty are counted.
  const auto drawnWhenLeftAlone = [&] {
    driver.Advance(5);
    driver.CountDrawnFrames(3);
    return driver.CountDrawnFrames(30);
  };
  EXPECT_EQ(drawnWhenLeftAlone(), 0);
  driver.MoveTo({0, 0});
  EXPECT_GT(driver.CountDrawnFrames(30), 20);
  EXPECT_EQ(drawnWhenLeftAlone(), 0);

  // The hint is invisible until now, so it could not disturb the zeros above. With settles: false
  // it goes on moving through the same five quiet seconds.
  sheet->Find("hint")->SetActive(true);
  EXPECT_GT(drawnWhenLeftAlone(), 20);
}

}  // namespace
}  // namespace engine
