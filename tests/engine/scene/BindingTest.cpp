/*
 * Checks how a layout is tied to C++ components: ids and set values fill the fields, names of
 * actions find the handlers, and text keys pass through a resolver. The components record their
 * calls in a list, which shows the handler that ran and its argument. The resolver is shared by
 * all texts, so the tests that replace it put it back at their end.
 */
#include "engine/scene/Binding.h"

#include "engine/scene/Texts.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "support/engine/SceneTest.h"

namespace engine {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

enum class Mood { Calm, Wild };
ENUM_NAMES(Mood, Calm, Wild);

class BaseCard : public Component {
 public:
  // Filled with the label of the item whose id is title. A layout without such an item is at fault
  // unless it sets the field to null.
  Ref<Label> Title;
  std::vector<std::string> Calls;

 private:
  void OnPick(int index) { Calls.push_back("pick " + std::to_string(index)); }
  void OnClickClose() { Calls.push_back("base close"); }
};
COMPONENT(BaseCard, Title, OnPick, OnClickClose);

class Card : public BaseCard {
 public:
  std::vector<Ref<Image>> m_stars;
  Ref<Node> m_effect;
  Template m_line;
  int m_interval = 1000;
  float m_speed = 2;
  Mood m_mood{};
  std::vector<Color> m_colors;
  Vec2 m_offset;
  Event<int> m_onTick;

 private:
  // Takes the place of the base's handler of the same name, so a click on close records "close"
  // and not "base close".
  void OnClickClose() { Calls.push_back("close"); }
};
COMPONENT(Card, m_stars, m_effect, m_line, m_interval, m_speed, m_mood, m_colors, m_offset, m_onTick, OnClickClose);

using BindingTest = support::SceneTest;

TEST_F(BindingTest, FieldsAndHandlersOfAClassAndItsBasesAreBound) {
  // The null spares m_effect an item of its own, and m_speed is left out to show that it keeps its
  // 2.
  Node& root = driver.Build(R"(Dialog {
    Script { type: "Card"; set: ({ m_effect: null, m_interval: 500, m_mood: "Wild", m_colors: ["#ff000080", Theme.ink],
                                   m_offset: [3, 4], m_onTick: "OnPick" }) }
    Label { id: title; text: "Hello" }
    HBox { id: m_stars; Repeater { model: 3; Sprite { sprite: "⭐" } } }
    Button { id: second; action: "OnPick"; argument: 2 }
    Component { id: m_line; Button { text: "Line"; action: "OnPick"; argument: 9 } } })");
  const auto card = root.GetComponent<Card>();
  EXPECT_EQ(card->Title->Text(), "Hello");
  // The id belongs to the box, and the list takes the sprites that the repeater made in it.
  EXPECT_EQ(card->m_stars.size(), 3u);
  EXPECT_EQ(std::tuple(card->m_interval, card->m_speed, card->m_mood), std::tuple(500, 2.0f, Mood::Wild));
  // The last two digits of the colour are its opacity: 80 in hexadecimal is 128.
  EXPECT_THAT(card->m_colors, ElementsAre(Color::FromBytes(255, 0, 0, 128), Color::FromRgb(0x43304f)));
  EXPECT_EQ(card->m_offset, (Vec2{3, 4}));

  driver.Click("second");
  driver.Click("close");
  card->m_onTick(7);
  // A copy of the template's instance must still carry the action and its argument.
  driver.Click(card->m_line.Instantiate(root)->Copy(root));
  EXPECT_THAT(card->Calls, ElementsAre("pick 2", "close", "pick 7", "pick 9"));
}

TEST_F(BindingTest, EveryFaultOfALayoutNamesItsFileAndLine) {
  // With a resolver that knows no key, the textKey below becomes a fault.
  Texts::SetResolver([](std::string_view) { return std::nullopt; });
  const std::pair<std::string, std::string> faults[] = {
      {R"(Script { type: "Nobody" })", "Nobody"},
      {R"(Script { type: "BaseCard" })", "BaseCard::Title: no item has this id"},
      {R"(Script { type: "BaseCard" } Item { id: title })", "the item has no Label"},
      {R"(Script { type: "BaseCard"; set: ({ Title: 5 }) })", "an item is expected"},
      {R"(Script { type: "BaseCard"; set: ({ Title: null, m_typo: 1 }) })", "no field m_typo"},
      {R"(Button { action: "OnNothing" })", "OnNothing"},
      {R"(Button { textKey: "Unheard" })", "Unheard: there is no such text key"},
      {R"(Pill { icon: "SpriteAtlas/None/Ghost" })", "Ghost: there is no such sprite"},
      {R"(Item { width: nowhere.width })", "nowhere is not defined"},
  };
  for (const auto& [layout, message] : faults) {
    // The layout begins on the second line, after the wrapping item's first, hence Test.qml:2.
    // TakeErrors empties the list each time, so exactly one error is expected of each layout.
    driver.Build("Item {\n" + layout + "}").Destroy();
    EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("Test.qml:2"), HasSubstr(message)))) << layout;
  }
  Texts::SetResolver(nullptr);
}

TEST_F(BindingTest, KeyedTextsFollowTheLanguageUntilTheCodeSetsThem) {
  driver.Build(R"(Item { Label { textKey: "One" } Label { id: second; textKey: "Two" } })");
  // A text set by code cuts the label loose from its key, so the resolver that comes next changes
  // only the first label.
  driver.Get<Label>("second").SetText("<b>mine</b>");
  Texts::SetResolver([](std::string_view key) { return std::string(key) + "!"; });
  EXPECT_THAT(driver.Texts(), ElementsAre("One!", "<b>mine</b>"));
  driver.Get<Label>("second").SetTextKey("Three");
  // Without a resolver a key is shown as it is.
  Texts::SetResolver(nullptr);
  EXPECT_THAT(driver.Texts(), ElementsAre("One", "Three"));
}

}  // namespace
}  // namespace engine
