/*
 * Checks where nodes stand after they are moved, scaled, turned, anchored, given another parent or
 * laid out in a row. The canvas is at first 1280 by 720 with its origin in the centre and y
 * upwards, while layouts measure from the top left with y downwards; the expected numbers follow
 * from turning one into the other.
 */
#include "support/engine/SceneTest.h"

namespace engine {
namespace {

// Allows for rounding, and writes the actual point into the failure message.
MATCHER_P2(IsAt, x, y, "") {
  *result_listener << arg.x << ", " << arg.y;
  return std::abs(arg.x - x) < 0.01 && std::abs(arg.y - y) < 0.01;
}

using NodeTest = support::SceneTest;

TEST_F(NodeTest, TheWorldHasItsOriginInTheCentreAndYUp) {
  Node& node = driver.Build("Rectangle { x: 40; y: 20; width: 100; height: 60; color: 'red' }");
  // The canvas begins at -640, 360 and the node's position is its middle: -640 + 40 + 50 = -550
  // and 360 - 20 - 30 = 310.
  EXPECT_THAT(node.Position(), IsAt(-550, 310));
  node.SetPosition({200, -100});
  driver.Resize(2560, 1080);
  EXPECT_THAT(node.Position(), IsAt(200, -100));
  // The right edge is at 200 + 50 = 250, between the two points.
  EXPECT_EQ(driver.ColorAt({245, -125}), Color::FromRgb(0xff0000));
  EXPECT_NE(driver.ColorAt({255, -125}), Color::FromRgb(0xff0000));
}

TEST_F(NodeTest, PositionsPassThroughScaleAndRotation) {
  const auto parent = Node::Create("parent");
  const auto child = Node::Create("child", parent);
  parent->SetSize({200, 100});
  parent->SetPosition({100, 0});
  parent->SetScale({2, 3});
  parent->SetRotation(90);
  child->SetLocalPosition({10, 10});
  // Scale comes first and makes 20, 30 of the point; the quarter turn makes it -30, 20; the
  // parent's place adds 100.
  EXPECT_THAT(child->Position(), IsAt(70, 20));

  // With true the child keeps its place in the world. Without it, below, the local numbers stay
  // and the place changes.
  child->SetParent(nullptr, true);
  EXPECT_THAT(child->Position(), IsAt(70, 20));
  EXPECT_THAT(child->Scale(), IsAt(2, 3));
  child->SetParent(parent);
  EXPECT_THAT(child->LocalPosition(), IsAt(70, 20));
  // A node cannot go under its own child, which would close a ring.
  EXPECT_THROW(parent->SetParent(child), InvalidOperationError);
}

TEST_F(NodeTest, AnchorsInsetsAndPivotsHoldWhileTheParentIsResized) {
  Node& parent = driver.Build("Item { width: 400; height: 200; Item { id: child; anchors.centerIn: parent } }");
  const auto child = parent.Find("child");
  child->SetInsetAndSize(Edge::Left, 30, 100);
  child->SetInsetAndSize(Edge::Top, 10, 50);
  parent.SetSize({600, 400});
  // The parent now spans -300 to 300 by -200 to 200, so the corner is at -300 + 30 = -270 and 200
  // - 10 - 50 = 140.
  EXPECT_THAT(child->RectIn(parent).Min, IsAt(-270, 140));
  EXPECT_THAT(child->Size(), IsAt(100, 50));

  child->SetPivot({0, 0});
  child->SetAnchors({0.25f, 0}, {0.25f, 0});
  child->SetAnchoredPosition({});
  // A quarter of the 600 from the left edge is -150, and the pivot puts the child's lower left
  // corner there.
  EXPECT_THAT(child->RectIn(parent).Min, IsAt(-150, -200));

  child->FillParent();
  parent.SetSize({300, 100});
  EXPECT_EQ(child->WorldRect(), parent.WorldRect());
}

TEST_F(NodeTest, AnItemThatItsLayoutAnchorsMovesRelativeToThatPlace) {
  Node& panel = driver.Build("Item { width: 100; height: 100; anchors.right: parent.right }");
  panel.SetAnchoredPosition({-40, 0});
  // Against the right edge its middle is at 640 - 50 = 590, and the anchored position counts from
  // there: 590 - 40 = 550.
  EXPECT_THAT(panel.Position(), IsAt(550, 310));
  panel.SetPosition({0, 0});
  EXPECT_THAT(panel.Position(), IsAt(0, 0));
}

TEST_F(NodeTest, RowsAreLaidOutAtOnceAfterEveryChange) {
  Node& row = driver.Build(R"(HBox { spacing: 0
    Item { id: a; implicitWidth: 100; implicitHeight: 20 }
    Item { id: b; implicitWidth: 60; implicitHeight: 20 } })");
  const auto a = row.Find("a");
  const auto b = row.Find("b");
  row.GetPointer();  // its area must take no room, and be no child
  // The row takes the child back to its slot at once: after 100 units of the first, its middle is
  // at -640 + 100 + 30 = -510.
  b->SetLocalPosition({});
  EXPECT_THAT(b->Position(), IsAt(-510, 350));

  b->SetAsFirstSibling();
  EXPECT_EQ(row.Children(), (std::vector{b, a}));
  EXPECT_THAT(a->Position(), IsAt(-530, 350));
  b->SetActive(false);
  EXPECT_THAT(a->Position(), IsAt(-590, 350));
}

}  // namespace
}  // namespace engine
