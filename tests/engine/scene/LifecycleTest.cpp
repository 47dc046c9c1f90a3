/*
 * Follows components, routines and delayed calls through their lives by having them write to one
 * list of calls, which the tests compare in order. Frames are stepped by the driver at 60 a
 * second, so waits are counted in steps rather than in real time. Later tests look at when the
 * loop may sleep, what outlives a scene, how the clock moves and how quitting is refused.
 */
#include "common/core/time/Clock.h"
#include "engine/scene/Binding.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Scenes.h"
#include "support/engine/SceneTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Outside the components, because it is read after they are destroyed.
std::vector<std::string> calls;

std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }

class Witness : public Component {
 public:
  // Waits a second after each number, the last one too, so counting to n takes n seconds.
  Routine Count(int to) {
    for (int i = 1; i <= to; ++i) {
      Note(std::to_string(i));
      co_await Seconds(1);
    }
  }

  Routine CountTwiceAndFail() {
    co_await Count(1);
    co_await Count(2);
    throw std::runtime_error("out of numbers");
  }

 private:
  // Records before it throws, so that a failing hook is seen to have run.
  void Note(const std::string& what) {
    calls.push_back(GetNode().Name() + " " + what);
    if (what == m_failsIn) throw std::runtime_error("failed in " + what);
  }

  void OnCreated() override { Note("created"); }
  void OnEnabled() override { Note("enabled"); }
  void OnStarted() override { Note("started"); }
  void OnUpdate() override {
    if (m_notesFrames) Note("update");
  }
  void OnLateUpdate() override {
    if (m_notesFrames) Note("late");
  }
  void OnDisabled() override { Note("disabled"); }
  void OnDestroyed() override { Note("destroyed"); }

  // Off by default, or the hooks of every frame would crowd the list.
  bool m_notesFrames = false;
  std::string m_failsIn;
};
COMPONENT(Witness, m_notesFrames, m_failsIn);

// Has no hook of its own at every frame.
class Quiet : public Component {
  void OnEnabled() override { calls.push_back("quiet"); }
};
COMPONENT(Quiet);

class LifecycleTest : public support::SceneTest {
 protected:
  void SetUp() override { calls.clear(); }

  Ref<Witness> StartedWitness() {
    auto witness = Node::Create("w")->AddComponent<Witness>();
    // OnStarted waits for a frame. Its note is cleared with the others, so a test sees only what
    // comes after.
    driver.Step();
    calls.clear();
    return witness;
  }
};

TEST_F(LifecycleTest, HooksFollowActivityThroughTheHierarchy) {
  const Ref<Node> outer = &driver.Build(R"(Item { id: outer
    Script { type: "Witness"; set: ({ m_notesFrames: true }) }
    Item { id: inner; visible: false; Script { type: "Witness" } } })");
  const auto inner = outer->Find("inner");
  driver.Step();
  // Nothing is heard of the inner witness, not even its creation, until it is first active in the
  // hierarchy.
  EXPECT_THAT(TakeCalls(),
              ElementsAre("outer created", "outer enabled", "outer started", "outer update", "outer late"));

  outer->SetActive(false);
  inner->SetActive(true);
  driver.Step();
  EXPECT_TRUE(inner->ActiveSelf());
  EXPECT_FALSE(inner->ActiveInHierarchy());
  EXPECT_THAT(TakeCalls(), ElementsAre("outer disabled"));

  inner->SetParent(nullptr);
  // Out from under its inactive parent it comes to life at once, without waiting for a frame.
  EXPECT_THAT(TakeCalls(), ElementsAre("inner created", "inner enabled"));
  inner->SetParent(outer);
  outer->SetActive(true);
  // Created is not noted a second time, and the child is enabled before its parent's own
  // component.
  EXPECT_THAT(TakeCalls(), ElementsAre("inner disabled", "inner enabled", "outer enabled"));

  const auto component = inner->GetComponent<Witness>();
  outer->Destroy();
  EXPECT_TRUE(component) << "it lives to the end of the frame";
  driver.Step();
  // The inner witness is never started, as no frame passed while it was active.
  EXPECT_THAT(TakeCalls(), ElementsAre("inner disabled", "outer disabled", "outer destroyed", "inner destroyed"));
  EXPECT_FALSE(outer || inner || component);
}

TEST_F(LifecycleTest, AFailingHookIsLoggedAndTheFrameGoesOn) {
  driver.Build(R"(Item {
    Item { id: a; Script { type: "Witness"; set: ({ m_notesFrames: true, m_failsIn: "update" }) } }
    Item { id: b; Script { type: "Witness"; set: ({ m_notesFrames: true }) } } })");
  driver.Step();
  // The failure costs the first witness only the rest of that hook: its late update and its
  // neighbour's update still run in the same frame.
  EXPECT_THAT(calls, testing::IsSupersetOf({"b update", "a late"}));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("failed in update")));
}

TEST_F(LifecycleTest, RoutinesWaitNestAndReportFailures) {
  const auto witness = StartedWitness();
  const auto running = witness->StartRoutine(witness->CountTwiceAndFail());
  // The first count notes 1 and ends after a second. The second notes 1 at frame 60 and 2 at frame
  // 120, and the exception follows at frame 180.
  driver.Step(59);
  EXPECT_THAT(TakeCalls(), ElementsAre("w 1"));
  driver.Step(61);
  EXPECT_THAT(TakeCalls(), ElementsAre("w 1", "w 2"));
  EXPECT_TRUE(running);
  driver.Advance(1);
  EXPECT_FALSE(running);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("out of numbers")));
}

TEST_F(LifecycleTest, HidingEndsRoutinesButOnlyDestructionEndsDelayedCalls) {
  const auto witness = StartedWitness();
  witness->StartRoutine(witness->Count(5));
  witness->CallAfter(1, [] { calls.push_back("early"); });
  witness->CallAfter(3, [] { calls.push_back("late"); });
  witness->SetActive(false);
  driver.Advance(2);
  witness->GetNode().Destroy();
  driver.Advance(2);
  // Hiding ends the count after its first number, yet the call due at 1 second comes. The node is
  // destroyed at 2 seconds, so the call due at 3 does not.
  EXPECT_THAT(calls, ElementsAre("w 1", "w disabled", "early", "w destroyed"));
}

// The loop may sleep after a frame that nothing woke: not while a component updates itself at every frame or a routine
// waits.
TEST_F(LifecycleTest, OnlyWhatNeedsTheNextFrameKeepsTheLoopAwake) {
  const auto quiet = Node::Create("q")->AddComponent<Quiet>();
  driver.Step();
  EXPECT_TRUE(Frame::IsStill()) << "the frame that started it had all it needed";

  const auto witness = StartedWitness();
  driver.Step();
  EXPECT_FALSE(Frame::IsStill()) << "its own update";
  witness->SetActive(false);
  driver.Step(2);
  EXPECT_TRUE(Frame::IsStill());

  // A routine that waits for a time lets the loop sleep until then; one that looks at every frame does not.
  quiet->CallAfter(0.5, [] { calls.push_back("called"); });
  // The quiet component runs the witness's routine, so the hidden witness does not end it, though
  // the notes still bear its name.
  const auto counting = quiet->StartRoutine(witness->Count(2));
  driver.Step();
  EXPECT_TRUE(Frame::IsStill());
  // The nearer of the two waits counts: the call after 0.5 seconds, less the frame just stepped.
  EXPECT_NEAR(Frame::StillUntil() - Frame::Time(), 0.5 - 1 / 60.0, 1e-3);
  driver.Step(40);
  // After 41 frames the call is done, and what is left is the rest of the count's first second.
  EXPECT_NEAR(Frame::StillUntil() - Frame::Time(), 1 - 41 / 60.0, 1e-3) << "the count's next number";
  const auto looking = quiet->StartRoutine([]() -> Routine { co_await Until([] { return false; }); }());
  driver.Step();
  EXPECT_FALSE(Frame::IsStill());
  looking->Stop();
  counting->Stop();
  driver.Step();
  EXPECT_TRUE(Frame::IsStill());
  // With both routines stopped there is no time left to wake for.
  EXPECT_EQ(Frame::StillUntil(), std::numeric_limits<double>::infinity());

  EXPECT_THAT(TakeCalls(), ElementsAre("w disabled", "w 1", "called"));
}

TEST_F(LifecycleTest, OnlyKeptNodesSurviveASceneChange) {
  const auto plain = Node::Create("plain");
  const auto kept = Node::Create("kept");
  kept->KeepAcrossScenes();
  // The change waits for the next frame, so the plain node is still there after this line. It goes
  // even though the scene cannot be found.
  Scenes::Load("Nowhere");
  EXPECT_TRUE(plain);
  driver.Step();
  EXPECT_FALSE(plain);
  EXPECT_TRUE(kept);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Scenes/Nowhere")));
}

TEST_F(LifecycleTest, SteppingMovesTheClockAndTheAnimationsOfLayouts) {
  Node& node = driver.Build("Item { NumberAnimation on opacity { from: 0; to: 1; duration: 2000 } }");
  const Stopwatch watch;
  driver.Advance(1);
  // The stopwatch reads the stepped clock, which is why the time can be exact.
  EXPECT_EQ(watch.ElapsedMilliseconds(), 1000);
  EXPECT_NEAR(node.Alpha(), 0.5, 0.03);
}

TEST_F(LifecycleTest, TheQuitQueryMayRefuseToCloseTheWindow) {
  bool mayQuit = false;
  Application::SetQuitQuery(*this, [&] { return mayQuit; });
  driver.CloseWindow();
  EXPECT_FALSE(Application::IsQuitting());
  mayQuit = true;
  driver.CloseWindow();
  EXPECT_TRUE(Application::IsQuitting());
}

}  // namespace
}  // namespace engine
