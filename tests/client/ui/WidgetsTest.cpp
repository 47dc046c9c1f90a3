/*
 * Exercises the shared interface widgets from outside. A test builds a small layout or
 * instantiates a ready view, feeds it clicks, drags, keys and frames through the driver, and reads
 * back what the scene shows. Events a widget raises are written as single marks into one string,
 * so one comparison checks both their number and their order. Waiting goes through the driver too,
 * at 60 frames to the second, which lets the expected values be worked out by hand.
 */
#include "client/ui/effects/SpriteAnimPlayer.h"
#include "client/ui/input/GameInputEventController.h"
#include "client/ui/input/IntInputField.h"
#include "client/ui/input/MouseEvent.h"
#include "client/ui/input/UILongPressButton.h"
#include "client/ui/menus/SliderControl.h"
#include "client/ui/menus/TurnRoundRoot.h"
#include "client/ui/menus/UIScrollMenu.h"
#include "client/ui/menus/UITabPage.h"
#include "client/ui/text/WriterEffect.h"
#include "client/widgets/Gauges.h"
#include "client/widgets/TimerWrapper.h"
#include "engine/Ui.h"
#include "engine/scene/Frame.h"
#include "support/client/ViewTest.h"

namespace client {
namespace {

using testing::ElementsAre;
using testing::FloatNear;

class WidgetsTest : public support::ViewTest {
 protected:
  template <class T>
  T& Build(std::string_view layout) {
    // The layout must hold a T, since the result is dereferenced at once.
    return *driver.Build(layout).GetComponentInChildren<T>();
  }
  // The fixture is the event's owner here, and the mark is captured by value because the handler
  // outlives this call.
  void Note(Event<>& event, char mark) {
    event.Add(this, [this, mark] { heard += mark; });
  }

  // Grows over the whole test and is not cleared between steps, so an expected string covers
  // everything since the start.
  std::string heard;
};

TEST_F(WidgetsTest, ANumberFieldKeepsItsBounds) {
  auto& field = *Instantiate("Views/Common/IntInputField")->GetComponent<IntInputField>();
  // Lower bound, upper bound, value: one step down from 2 reaches 1, where the minus button goes
  // away, and a typed 99 is cut to 5.
  field.Init(1, 5, 2);
  driver.Click("m_btnDec");
  EXPECT_EQ(field.GetValue(), 1);
  EXPECT_FALSE(driver.Find("m_btnDec"));
  driver.Type("m_edtInput", "99");
  EXPECT_EQ(driver.Get<TextField>("m_edtInput").Text(), "5");

  // At the largest int32_t a step up must leave the value alone, as adding one would overflow.
  field.Init(0, INT32_MAX, INT32_MAX);
  driver.Click("m_btnInc");
  EXPECT_EQ(field.GetValue(), INT32_MAX);
}

TEST_F(WidgetsTest, ALongPressIsNoClick) {
  auto& button = Build<UILongPressButton>(R"(Button { Script { type: "UILongPressButton" } })");
  Note(button.m_onClick, 'c');
  Note(button.m_onLongPress, '(');
  Note(button.m_LongPressEnd, ')');
  // The limit lies between 0.4 and 1.2 seconds: each short press gives a c, while the long one
  // gives its start and end marks and no c on release.
  for (const double seconds : {0.4, 1.2, 0.1}) {
    driver.Press(button.GetNode().Position());
    driver.Advance(seconds);
    driver.Release();
  }
  EXPECT_EQ(heard, "c()c");
}

TEST_F(WidgetsTest, TwoQuickPressesAreADoubleClick) {
  auto& mouse = Build<MouseEvent>(R"(Item { Script { type: "MouseEvent" } })");
  Note(mouse.OnClickEvent, 'c');
  Note(mouse.OnDoubleClickEvent, 'D');
  // Each pause follows its click. The second click comes 0.35 seconds after the first, too late
  // for a pair; the third comes 0.1 after the second and adds D to its own c. The fourth is just
  // as quick but gives only c, because the third already closed a pair.
  for (const double pause : {0.35, 0.1, 0.1, 0.0}) {
    driver.ClickAt({});
    driver.Advance(pause);
  }
  EXPECT_EQ(heard, "cccDc");
}

TEST_F(WidgetsTest, ACountdownLocksItsButton) {
  auto& button = Build<Button>(R"(Button { text: "Send"; Script { type: "CountdownButton"; set: ({ _time: 3 }) } })");
  driver.Click(button);
  // Of three seconds 1.5 remain, shown as 2s. Another 1.6 pass the end at 3.1, and the button has
  // its own text back and can be pressed.
  driver.Advance(1.5);
  EXPECT_TRUE(driver.Shows("2s"));
  EXPECT_FALSE(button.IsInteractable());
  driver.Advance(1.6);
  EXPECT_TRUE(driver.Shows("Send"));
  EXPECT_TRUE(button.IsInteractable());
}

TEST_F(WidgetsTest, HotKeysRunTheirCommandsWhileTheOwnerLives) {
  // An owner apart from the fixture, so that its command can end while the test goes on.
  Subscriptions panel;
  auto& keys = GameInputEventController::Instance();
  keys.RegisterCmd(GameOperationType::UseProps2, &panel, [this] { heard += '2'; });
  keys.RegisterCmd(GameOperationType::SwitchSubfieldTo2, this, [this] { heard += 'e'; });
  // Digit2 and E reach the two commands; Digit1 and Space add nothing. The Digit2 after the clear
  // is silent as well, hence 2e and not 2e2.
  for (const Key key : {Key::Digit2, Key::Digit1, Key::E, Key::Space}) driver.PressKey(key);
  panel.Clear();
  driver.PressKey(Key::Digit2);
  EXPECT_EQ(heard, "2e");
}

TEST_F(WidgetsTest, ATabIsFoundByNameEvenInAFoldedGroup) {
  auto& tabs = Build<UITabPage>(R"(Tabs {
    Script { type: "UITabPage" }
    Tab { id: togScore; checked: true }
    Tab { id: togRace; action: "onChangeValue"; Script { type: "ActiveSwitch" } }
    Tabs { id: m_Target; visible: false; Tab { id: togWhole } Tab { id: togSingle } }
  })");
  // togSingle lies in the hidden group that belongs to togRace, so asking for it opens togRace,
  // the name the page then reports, and switches togSingle on inside the group.
  tabs.ActivePage("togSingle");
  EXPECT_EQ(tabs.GetCurrentPageName(), "togRace");
  EXPECT_TRUE(driver.Get<Toggle>("togSingle").IsOn());
  EXPECT_FALSE(driver.Get<Toggle>("togWhole").IsOn());
  tabs.ActivePage(0);
  EXPECT_EQ(tabs.GetCurrentPageName(), "togScore");
  EXPECT_FALSE(driver.Find("togSingle"));
  // An unknown name leaves no page current; togScore does not stay chosen.
  tabs.ActivePage("togNone");
  EXPECT_EQ(tabs.GetCurrentPageName(), "");
}

TEST_F(WidgetsTest, TheCarouselTurnsTheShorterWay) {
  auto& carousel = Build<TurnRoundRoot>(R"(Item { width: 600; height: 100
    Script { type: "TurnRoundRoot"; set: ({ _transforms: [a, b, c, d], _textUI: null }) }
    Item { id: a; Script { type: "TurnRoundItem" } }  Item { id: b; Script { type: "TurnRoundItem" } }
    Item { id: c; Script { type: "TurnRoundItem" } }  Item { id: d; Script { type: "TurnRoundItem" } }
  })");
  carousel._onOpenMode.Add(this, [this](TurnRoundItem& item) { heard += item.GetNode().Name(); });
  // In a ring of four, index 3 is one step back from 0 but three steps forward. The way forward
  // would lead past b and c, and neither is heard.
  for (const int index : {3, 3, 0}) {
    driver.Step();
    carousel.OnClickItem(index);
    driver.Advance(3);
  }
  EXPECT_EQ(heard, "adda");
  EXPECT_NEAR(driver.Get("a").Scale().x, 1.25, 0.01);
}

TEST_F(WidgetsTest, TheWheelMirrorsTheEntryInItsMiddle) {
  driver.Build(R"(Item { anchors.centerIn: parent; width: 200; height: 300
    Script { type: "UIScrollMenu"; set: ({ _items: [a, b, c] }) }
    Sprite { id: a; sprite: "🍓"; Script { type: "UIScrollMenuItem"; set: ({ _id: 1 }) } }
    Sprite { id: b; sprite: "🍋"; Script { type: "UIScrollMenuItem"; set: ({ _id: 2 }) } }
    Sprite { id: c; sprite: "🍉"; Script { type: "UIScrollMenuItem"; set: ({ _id: 3 }) } }
    Sprite { id: _curItem; Script { type: "UIScrollMenuItem" } }
  })");
  // The drag covers 100 units, a third of the ring, and the entry then mirrored is b with id 2.
  driver.Drag({0, 50}, {0, -50});
  EXPECT_EQ(driver.Get<UIScrollMenuItem>("_curItem").Id(), 2);
}

// Let go while moving, the wheel runs on at the drag's mean speed, 200 units over half a second, and slows by a tenth
// each frame.
TEST_F(WidgetsTest, TheWheelRunsOnAtTheSpeedOfTheDragAndSlows) {
  driver.Build(R"(Item { anchors.centerIn: parent; width: 200; height: 300
    Script { type: "UIScrollMenu"; set: ({ _items: [a, b, c], _curItem: null }) }
    Sprite { id: a; sprite: "🍓"; Script { type: "UIScrollMenuItem" } }
    Sprite { id: b; sprite: "🍋"; Script { type: "UIScrollMenuItem" } }
    Sprite { id: c; sprite: "🍉"; Script { type: "UIScrollMenuItem" } }
  })");
  const Node& entry = driver.Get("b");
  float last = 0;
  const auto moved = [&] {  // since the last look, along the ring of 300
    const float now = entry.LocalPosition().y;
    // An entry leaving one end comes back at the other, 300 away. The remainder takes that jump
    // out: from 145 to -148 the difference is -293, which counts as 7.
    return std::remainder(now - std::exchange(last, now), 300.0F);
  };
  driver.Press({0, -100});
  constexpr int Frames = 30;  // from the drag's first move to the release
  // The first move goes to -90 and the last, at 29/29, to 110: 200 units in 30 frames.
  for (int frame = 0; frame < Frames; ++frame) driver.MoveTo({0, -90 + 200.0F * float(frame) / (Frames - 1)});
  moved();  // counted from the release
  driver.Release();

  // The release has already moved the wheel by one undiminished step, about 6.67 units, so three
  // more frames complete the four.
  std::vector<float> steps{moved()};
  for (int frame = 0; frame < 3; ++frame) {
    driver.Step();
    steps.push_back(moved());
  }
  const float first = 400.0F / 60;
  EXPECT_THAT(steps, ElementsAre(FloatNear(first, 0.05), FloatNear(first * 0.9F, 0.05), FloatNear(first * 0.81F, 0.05),
                                 FloatNear(first * 0.729F, 0.05)));
  driver.Advance(3);
  const float rest = moved();
  // The steps left form a geometric series: 6.67 * 0.9^4 / (1 - 0.9) is about 43.7, which with the
  // 22.9 already run makes 66.7. It stays below 150, half the ring, so the remainder cannot
  // mistake its direction.
  EXPECT_NEAR(rest, first * 0.6561F / 0.1F, 0.5) << "the rest of a run of 66.7";
  driver.Step();
  EXPECT_EQ(moved(), 0) << "at rest";
}

TEST_F(WidgetsTest, APagedViewComesToRestOnAPage) {
  auto& pages = Build<SliderControl>(R"(ScrollView { anchors.centerIn: parent; width: 400; height: 200; horizontal: true
    Script { type: "SliderControl"; set: ({ m_PageCount: 5 }) }
    Item { width: 2000; height: 200 }
  })");
  pages.m_OnPageChanged.Add(this, [this](int page) { heard += ToText(page); });
  // Pages are 400 wide, so a drag of 300 ends nearer to page 1 than to page 0 and settles at
  // offset 400.
  driver.Drag({150, 0}, {-150, 0});
  driver.Advance(1);
  EXPECT_EQ(pages.GetComponent<ScrollView>()->ScrollOffset().x, 400);
  // 7 lies past the last page, so the view stops at 4, counted from 0.
  pages.OnButtonClick(7);
  driver.Advance(1);
  EXPECT_EQ(heard, "14");
}

TEST_F(WidgetsTest, GaugesShareOutAndMarkTheirValues) {
  auto& hearts = Build<SliderGroup>(R"(Item { width: 400
    Script { type: "SliderGroup" }
    Row { id: sliders; ProgressBar {} ProgressBar {} ProgressBar {} }
    Item { id: mark; width: 40; Script { type: "UISilderHandle" } }
  })");
  // Three bars share 6, so each holds 2 and they fill in order: 3.5 becomes 2, 1.5 and 0.
  hearts.SetMaxValue(6);
  hearts.SetValue(3.5f);
  std::vector<float> values;
  for (const auto& bar : hearts.GetComponentsInChildren<Slider>()) values.push_back(bar->Value());
  EXPECT_THAT(values, ElementsAre(2, 1.5f, 0));
  // Positions count from the bar's middle: (0.25 - 0.5) * 400 is -100, and at width 800 it is
  // -200.
  driver.Get<UISilderHandle>("mark").SetValue(0.25f);
  EXPECT_EQ(driver.Get("mark").LocalPosition().x, -100);
  // A bar that gets its width later takes its mark along, and the frame loop sleeps meanwhile.
  driver.Get("mark").Parent()->Set("width", 800);
  driver.Step(2);
  EXPECT_EQ(driver.Get("mark").LocalPosition().x, -200);
  EXPECT_TRUE(engine::Frame::IsStill());
}

TEST_F(WidgetsTest, ADraggedPanelSnapsBackInside) {
  driver.Build(R"(Item { anchors.centerIn: parent; width: 400; height: 300
    Item { id: panel; x: 150; y: 125; width: 100; height: 50; Script { type: "DragableRectTransform" } }
  })");
  // The panel starts centred. Half its size must stay inside the parent's half, so x ends at 200 -
  // 50 and y at -(150 - 25).
  driver.Drag({0, 0}, {300, -200});
  EXPECT_EQ(driver.Get("panel").Position(), (Vec2{150, -125}));
}

TEST_F(WidgetsTest, TheWriterSplitsNoCharacterAndFinishesOnce) {
  // charsPerSecond acts as the seconds each unit takes: at 0.095, every look six frames apart
  // finds one unit more.
  auto& writer = Build<WriterEffect>(R"(Label { Script { type: "WriterEffect"; set: ({ charsPerSecond: 0.095 }) } })");
  Note(writer.OnFishEvent, '.');
  writer.StartEffect("é🍓!");
  for (int i = 0; i < 5; ++i) {
    driver.Step(6);
    heard += writer.GetComponent<Label>()->Text() + '|';
  }
  // The strawberry takes two units, as in UTF-16, so the second look still shows only the first
  // letter instead of half a character. The end is marked once, before the fourth look.
  EXPECT_EQ(heard, "é|é|é🍓|.é🍓!|é🍓!|");
  driver.Step(2);
  EXPECT_TRUE(engine::Frame::IsStill()) << "a finished text looks at no frame";
}

TEST_F(WidgetsTest, ASpriteAnimationHoldsItsFirstSpriteTwiceAsLong) {
  auto& animation =
      Build<SpriteAnimPlayer>(R"(Sprite { Script { type: "SpriteAnimPlayer"; set: ({ m_sprites: ["🍓", "🍋"] }) } })");
  Note(animation.OnPlayEndEvent, '.');
  animation.Play();
  for (int i = 0; i < 4; ++i) {
    driver.Step(6);
    heard += animation.GetComponent<Image>()->Sprite().Name;
  }
  // The end is heard between the second and third looks, and the last sprite then stays.
  EXPECT_EQ(heard, "🍓🍋.🍋🍋");
  EXPECT_TRUE(engine::Frame::IsStill()) << "a finished animation looks at no frame";
}

TEST_F(WidgetsTest, AWrappedTimerRestsWhileItIsHidden) {
  auto& timer =
      Build<TimerWrapper>(R"(Item { Script { type: "TimerWrapper"; set: ({ m_OnlyActiveWhenEnable: true }) } })");
  Note(timer.m_OnTick, 't');
  for (const bool active : {true, false, true}) {
    timer.SetActive(active);
    driver.Advance(1.5);
  }
  // One tick for each of the two shown stretches, none for the hidden one between them.
  EXPECT_EQ(heard, "tt");
}

TEST_F(WidgetsTest, MotionsAreWhereTheyBelongAfterASecond) {
  driver.Build(R"(Item {
    Item { id: moon; Script { type: "UIWhirlTweened"; set: ({ m_Distance: 100, m_Speed: 90 }) } }
    Rectangle { id: tint; Script { type: "AniColor"; set: ({ m_Colors: ["#ff0000", "#00ff00"], m_TimeKeys: [0, 2] }) } }
    Item { id: late; Script { type: "Delay"; set: ({ delayTime: 1.5 }) } }
    Item { Script { type: "UIAniDot"; set: ({ m_Interval: 0.7 }) } Row { id: m_Images; Item {} Item { id: two } Item { id: three } } }
    ScrollView { id: news; width: 100; horizontal: true; Script { type: "TextScroll" } Item { width: 1100 } }
  })");
  // After one second the moon has turned 90 degrees, so its whole distance lies along y; the tint
  // is halfway to its key at 2; one interval of 0.7 has passed, so the second dot shows but not
  // the third, due at 1.4.
  driver.Step(60);
  EXPECT_NEAR(driver.Get("moon").AnchoredPosition().y, 100, 0.1);
  EXPECT_NEAR(driver.Get("tint").Get("color").AsColor().g, 0.5, 0.02);
  EXPECT_TRUE(driver.Find("two") && !driver.Find("three") && !driver.Find("late"));
  EXPECT_NEAR(driver.Get<ScrollView>("news").ScrollOffset().x, 150, 3);
  driver.Step(60);
  EXPECT_TRUE(driver.Find("late"));
}

}  // namespace
}  // namespace client
