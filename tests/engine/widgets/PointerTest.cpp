/*
 * Sends clicks, touches, drags, wheel turns and keys through the driver and checks which node
 * hears of them and in what order. Most tests call Watch on named nodes, which makes each write to
 * the shared events list, then act and compare. TakeEvents empties that list, so an expectation
 * after it sees only what has happened since.
 */
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/ScrollView.h"
#include "support/engine/SceneTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PointerTest : public support::SceneTest {
 protected:
  void Watch(const std::string& path) {
    Pointer& pointer = driver.Get(path).GetPointer();
    // The path is copied into each listener, because the argument is gone by the time an event
    // arrives. The list is reached through the fixture.
    pointer.OnDown.Add(this, [=, this] { events.push_back(path + " down"); });
    pointer.OnUp.Add(this, [=, this] { events.push_back(path + " up"); });
    pointer.OnClick.Add(this, [=, this] { events.push_back(path + " click"); });
  }

  std::vector<std::string> TakeEvents() { return std::exchange(events, {}); }

  std::vector<std::string> events;
};

TEST_F(PointerTest, AClickIsAPressAndAReleaseOnTheSameInteractableButton) {
  driver.Build("Button { id: b; anchors.centerIn: parent }");
  Watch("b");
  driver.ClickAt({});
  driver.ClickAt({});
  EXPECT_THAT(TakeEvents(), ElementsAre("b down", "b up", "b click", "b down", "b up", "b click"));
  driver.Touch({});
  EXPECT_THAT(TakeEvents(), ElementsAre("b down", "b up", "b click"));
  driver.Drag({}, {300, 0});
  // Released 300 to the side, the button still gets the "up" for its "down", but no click.
  EXPECT_THAT(TakeEvents(), ElementsAre("b down", "b up"));
  driver.Get<Button>("b").SetInteractable(false);
  driver.ClickAt({});
  EXPECT_THAT(events, IsEmpty());
}

// Whatever the click builds, the press is drawn before it, so that the player sees at once that the click was taken.
TEST_F(PointerTest, AClickHandedOverInOneFrameShowsItsPressBeforeItIsTaken) {
  driver.Build("Button { id: b; anchors.centerIn: parent }");
  Watch("b");
  driver.ClickInOneFrame({});
  EXPECT_THAT(TakeEvents(), ElementsAre("b down"));
  // The release was handed over in the same frame and is still held back, so the button reads as
  // pressed.
  EXPECT_TRUE(driver.Get("b").Get("pressed").AsBool());
  driver.Advance(0.1);  // a headless window draws nothing, and the click is taken all the same
  EXPECT_THAT(TakeEvents(), ElementsAre("b up", "b click"));
  EXPECT_FALSE(driver.Get("b").Get("pressed").AsBool());
}

TEST_F(PointerTest, AMaskHidesAButtonButCanHandItTheClick) {
  driver.Build(R"(Item { anchors.fill: parent
    Button { id: b; anchors.centerIn: parent; PointerArea { id: deaf; anchors.fill: parent } }
    Item { id: mask; anchors.fill: parent } })");
  Watch("b");
  Watch("mask");
  // Click by name refuses a node that something else covers, whereas ClickAt presses whatever lies
  // on top.
  EXPECT_THROW(driver.Click("b"), InvalidOperationError);
  driver.ClickAt({});
  EXPECT_THAT(TakeEvents(), ElementsAre("mask down", "mask up", "mask click"));

  const auto hits = Pointer::HitTest({});
  // Hits run from front to back, and a child stands before its parent.
  ASSERT_THAT(hits, ElementsAre(driver.Find("mask"), driver.Find("deaf"), driver.Find("b")));
  // The click is sent to the area inside the button, which has no listener of its own, and reaches
  // the button around it. Sending a click brings no "down" or "up" with it.
  EXPECT_TRUE(Pointer::Send(hits[1], PointerAction::Click, {}));
  EXPECT_THAT(TakeEvents(), ElementsAre("b click"));

  driver.Get("mask").SetTakesInput(false);
  // A node that takes no input drops out of the hit test, and what lay beneath it comes first.
  EXPECT_EQ(Pointer::HitTest({}).front(), hits[1]);
}

TEST_F(PointerTest, AButtonShapedByItsPictureLetsPressesOnClearPixelsThrough) {
  driver.Build(R"(Item { anchors.fill: parent
    Button { id: below; anchors.centerIn: parent; width: 200; height: 200 }
    Button { id: round; anchors.centerIn: parent; width: 200; height: 200
      Sprite { id: face; anchors.fill: parent; sprite: "Art/Heads/Disc.svg" } } })");
  Watch("below");
  Watch("round");
  // Inside the 200 by 200 square but about 127 from its middle, past the radius of 100 that a disc
  // filling the square can have.
  const Vec2 corner{90, 90};
  driver.ClickAt(corner);
  // Without a threshold the whole rectangle counts, clear pixels included.
  EXPECT_THAT(TakeEvents(), ElementsAre("round down", "round up", "round click"));

  driver.Get<Image>("face").SetAlphaHitThreshold(0.1f);
  driver.ClickAt(corner);
  EXPECT_THAT(TakeEvents(), ElementsAre("below down", "below up", "below click"));
  // The middle of the disc is opaque, so the threshold changes nothing there.
  driver.ClickAt({});
  EXPECT_THAT(TakeEvents(), ElementsAre("round down", "round up", "round click"));
}

TEST_F(PointerTest, ADragOnAButtonMovesThePanelAroundItAndClicksNothing) {
  Node& panel = driver.Build(
      "Item { anchors.centerIn: parent; width: 300; height: 300; Button { id: b; anchors.centerIn: parent } }");
  // The panel moves by what each event adds, so the sum of the deltas has to match the pointer's
  // whole way, including the stretch before the drag was recognised.
  panel.GetPointer().OnDrag.Add(this,
                                [&](const PointerEvent& event) { panel.SetPosition(panel.Position() + event.Delta); });
  Watch("b");
  driver.Drag({}, {240, 120});
  EXPECT_LT((panel.Position() - Vec2{240, 120}).Length(), 1);
  // The button travels with its panel and is still under the pointer at the release. It is the
  // drag that prevents the click here, not leaving the button.
  EXPECT_THAT(events, ElementsAre("b down", "b up"));
}

TEST_F(PointerTest, AScrollViewTakesDragsAndTheWheelFromItsButtons) {
  driver.Build(R"(ScrollView { id: view; anchors.centerIn: parent; width: 300; height: 300
    Column { Button { id: b; width: 300; height: 900 } Button { id: last } } })");
  auto& view = driver.Get<ScrollView>("view");
  Watch("b");
  Watch("last");
  driver.Drag({0, -100}, {0, 100});
  const float dragged = view.ScrollOffset().y;
  // The content follows the pointer's 200 upwards. The margin of 40 leaves room for what
  // recognising the drag may take.
  EXPECT_NEAR(dragged, 200, 40);
  EXPECT_THAT(TakeEvents(), ElementsAre("b down", "b up"));

  driver.Wheel({}, -1);
  // The wheel may scroll over several frames, so the offset is read after a second.
  driver.Advance(1);
  EXPECT_GT(view.ScrollOffset().y, dragged + 30);
  driver.Click("last");
  EXPECT_THAT(events, testing::Contains("last click"));
  // The last button lies below 900 of content, and 0 is the bottom end of the scroll range.
  EXPECT_FLOAT_EQ(view.NormalizedPosition().y, 0);
}

TEST_F(PointerTest, HoverAndKeysAreReported) {
  Pointer& pointer = driver.Build("Button { anchors.centerIn: parent }").GetPointer();
  pointer.OnEnter.Add(this, [&] { events.push_back("enter"); });
  pointer.OnExit.Add(this, [&] { events.push_back("exit"); });
  Input::OnKeyUp().Add(this, [&](Key key) { events.push_back(key == Key::Q ? "q" : "other"); });
  driver.MoveTo({});
  driver.MoveTo({300, 0});
  driver.PressKey(Key::Q);
  EXPECT_THAT(events, ElementsAre("enter", "exit", "q"));
}

}  // namespace
}  // namespace engine
