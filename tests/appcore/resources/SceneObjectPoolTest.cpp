/*
 * Steps a scene by hand to check how pooled nodes are built ahead, handed out, given back and
 * reused, both directly and through callbacks. Templates come from a bundle that the fixture
 * mounts. The later tests cover users of the pool: scripts that free their own node after a wait,
 * and entities that rent nodes and components. The pools are reached by static calls and outlive a
 * test, so the fixture's destructor empties them.
 */
#include "appcore/resources/pools/SceneObjectPool.h"

#include "appcore/resources/pools/AsyncResourcePool.h"
#include "appcore/resources/pools/AutoFreeResource.h"
#include "appcore/resources/pools/CustomEntity.h"
#include "appcore/shell/InternalTimerFactory.h"
#include "common/config/Define.h"
#include "engine/scene/Scenes.h"
#include "support/engine/SceneTest.h"
#include "support/engine/TestBundle.h"

namespace appcore {
namespace {

using testing::ElementsAre;

class SceneObjectPoolTest : public support::SceneTest {
 protected:
  SceneObjectPoolTest() { TimerFactory::Install(&InternalTimerFactory::Instance()); }
  // This body runs before bundle is destroyed, so the templates are still mounted while the pools
  // are emptied.
  ~SceneObjectPoolTest() override {
    SceneObjectPool::Clear();
    AsyncResourcePool::Clear();
    TimerFactory::Install(nullptr);
  }

  std::unique_ptr<Bundle> bundle = support::MountTestBundle({
      {"Scenes/TestEmpty.qml", "import Kit\nItem {}"},
      {"Test/Plain.qml", "import Kit\nItem {}"},
      {"Test/Late.qml", "import Kit\nItem {}"},
      {"Test/Spark.qml", R"(import Kit
         Item { Script { type: "AutoFreeResource"; set: ({ WaitSeconds: 1.5 }) } })"},
      {"Test/Step.qml", R"(import Kit
         Item { Script { type: "AutoFreeResouce"; set: ({ ResName: "Test/Step" }) } })"},
  });
};

// Nodes built ahead wait, inactive, among those kept across scenes, and are handed out before any is built; no more are
// built than are asked for.
TEST_F(SceneObjectPoolTest, ReservedNodesAreHandedOutBeforeAnyIsBuilt) {
  Node& root = Scenes::KeptRoot();
  const auto holder = Node::Create("holder");
  const int before = root.ChildCount();
  SceneObjectPool::Reserve("Test/Plain", 2);
  EXPECT_EQ(root.ChildCount(), before + 2);
  const Ref<Node> reserved = root.Child(root.ChildCount() - 1);
  EXPECT_FALSE(reserved->ActiveSelf());

  EXPECT_EQ(SceneObjectPool::Allocate("Test/Plain", holder), reserved);
  // Allocation moved the node under holder, so one of the two reserved nodes is left below the
  // root.
  EXPECT_EQ(root.ChildCount(), before + 1);
  SceneObjectPool::Reserve("Test/Plain", 1);  // one is free still
  EXPECT_EQ(root.ChildCount(), before + 1);

  SceneObjectPool::Reserve("Test/Absent", 3);
  EXPECT_EQ(root.ChildCount(), before + 1);
  log.Clear();  // of the missing template
}

TEST_F(SceneObjectPoolTest, AFreedNodeOutlivesTheSceneAndComesBackReset) {
  const auto node = SceneObjectPool::Allocate("Test/Plain", Node::Create("first"));
  node->SetPosition({5, 5});
  node->SetRotation(30);
  SceneObjectPool::Free(node);
  // The second Free finds the node free already and adds just a warning, the first of the two
  // checked at the end.
  SceneObjectPool::Free(node);
  EXPECT_FALSE(node->ActiveSelf());
  Scenes::Load("TestEmpty");
  driver.Step();

  const auto parent = Node::Create("second");
  parent->SetPosition({100, 0});
  EXPECT_EQ(SceneObjectPool::Allocate("Test/Plain", parent), node);
  EXPECT_TRUE(node->ActiveInHierarchy() && node->Parent() == parent);
  EXPECT_EQ(node->Position(), Vec2{});
  EXPECT_EQ(node->Rotation(), 0);
  EXPECT_NE(SceneObjectPool::Allocate("Test/Plain"), node);

  EXPECT_FALSE(SceneObjectPool::Allocate("Test/Absent"));
  EXPECT_THAT(log.Warnings(),
              ElementsAre("Free resource game object is not allocated", "Resource load is null: Test/Absent"));
}

TEST_F(SceneObjectPoolTest, AsynchronousCallersAreAnsweredInOrderAlsoAfterAPlainAllocation) {
  std::vector<std::string> answers;
  const auto ask = [&](const std::string& path, const std::string& tag) {
    // tag is copied because the callback may run in a later step, when the parameters of ask are
    // gone; answers outlives them and is taken by reference.
    SceneObjectPool::AllocateAsync(path, {},
                                   [&, tag](Ref<Node> node) { answers.push_back(tag + (node ? "" : " none")); });
  };
  ask("Test/Late", "a");
  ask("Test/Late", "b");
  ask("Test/Absent", "c");
  SceneObjectPool::Allocate("Test/Plain");
  // The plain allocation has loaded this template, so d overtakes a, b and c, which wait for their
  // loads. By the time e asks, Test/Late is loaded too and the answer comes without another step.
  ask("Test/Plain", "d");
  driver.Step();
  ask("Test/Late", "e");
  EXPECT_THAT(answers, ElementsAre("d", "a", "b", "c none", "e"));
}

TEST_F(SceneObjectPoolTest, AnEffectFreesItselfOnceWhenItsTimeIsUpOrTheFightEnds) {
  const auto effect = SceneObjectPool::Allocate<AutoFreeResource>("Test/Spark");
  int freed = 0;
  effect->onFree.Add(this, [&] { ++freed; });
  // The expected values put 60 steps in a second: 1.5 s is 90 steps, so after 89 the effect is
  // still active and the next one ends it.
  driver.Step(89);
  EXPECT_TRUE(effect->ActiveSelf());
  driver.Step();
  effect->Free();
  EXPECT_EQ(freed, 1);

  SceneObjectPool::Allocate("Test/Spark");
  const auto lasting = SceneObjectPool::Allocate<AutoFreeResource>("Test/Spark");
  lasting->FreeOnFightStop = false;
  AutoFreeResource::BeforeNotifyQuitFight();
  EXPECT_TRUE(lasting->ActiveSelf());
  driver.Advance(2);
  // The first node was handed out again with its listener still attached, which gives the second
  // count. lasting is another node without a listener, so its release adds nothing.
  EXPECT_EQ(freed, 2);
  EXPECT_THAT(log.Warnings(), ElementsAre());
}

TEST_F(SceneObjectPoolTest, AWaitFromActivationBelongsToOneUse) {
  const auto step = SceneObjectPool::Allocate<AutoFreeResouce>("Test/Step");
  driver.Advance(2);
  SceneObjectPool::Free(step);
  SceneObjectPool::Allocate("Test/Step");
  driver.Advance(2);
  // Had the wait run on from the first use, 2 + 2 would have passed its end, which lies after 2
  // and no later than 3.
  EXPECT_TRUE(step->ActiveSelf());
  driver.Advance(1);
  EXPECT_FALSE(step->ActiveSelf());

  SceneObjectPool::Allocate("Test/Step");
  step->SetEnableAutoFree(false);
  driver.Advance(4);
  EXPECT_TRUE(step->ActiveSelf());
}

class Critter : public CustomEntity<Critter, Define> {};

std::vector<std::string> steps;

template <char Letter>
struct Organ : EntityComponent<Critter> {
  void Init(Critter&) override { steps.push_back({'+', Letter}); }
  void Destroy() override { steps.push_back({'-', Letter}); }
};
struct Wing : Organ<'w'> {
  static bool CheckValid(const Critter& critter) { return critter.Id() == 1; }
};
// The number sets the order, not the place of registration: Organ<'h'> with 1 comes before Wing
// with 2, in Init and in Destroy alike.
ENTITY_COMPONENT(Wing, 2);
ENTITY_COMPONENT(Organ<'h'>, 1);

TEST_F(SceneObjectPoolTest, AnEntityGetsItsComponentsInOrderAndGivesItsNodesBack) {
  EntityComponentTypes::Start();
  const auto define = New<Define>();
  define->Name = "Moth";
  define->EntityPrefab = "Test/Plain";
  steps.clear();
  std::vector<Ref<Node>> holders;
  for (const int64_t id : {1, 2}) {
    const auto critter = ObjectPool::Instance().Rent<Critter>(define, id);
    holders.push_back(critter->Body()->Parent());
    critter->Destroy();
  }
  // Id 1 passes Wing's CheckValid and gets both components; id 2 gets just Organ<'h'>, hence the
  // shorter tail.
  EXPECT_THAT(steps, ElementsAre("+h", "+w", "-h", "-w", "+h", "-h"));
  EXPECT_EQ(holders[0], holders[1]);
  EXPECT_EQ(holders[0]->GetComponents<Component>().size(), 2u);
}

}  // namespace
}  // namespace appcore
